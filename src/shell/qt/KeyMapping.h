// Translates Qt's key codes into the keys the game answers to.
#pragma once

#include "shell/Key.h"

namespace brusko {

// qtKey is a Qt::Key value, as QKeyEvent::key() reports it.
Key KeyFromQt(int qtKey);

}  // namespace brusko
