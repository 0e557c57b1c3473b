// The modal message box the game asks for through its display.
#pragma once

#include <string_view>

#include "game/Display.h"

class QWidget;

namespace brusko {

// Texts are UTF-8; the buttons carry Qt's captions in the desktop's language. A Yes/No
// question has Yes as its default button and can only be answered: Escape and the close
// box do nothing.
MessageResult ShowMessageBox(QWidget* parent, std::string_view text, std::string_view caption,
                             MessageIcon icon, MessageButtons buttons);

}  // namespace brusko
