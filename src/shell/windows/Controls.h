// What the designed elements and the message boxes become in Win32, in Windows' own numbers:
// the control each label and button is made as, a box's type and what its answer means.
#pragma once

#include <cstdint>
#include <optional>

#include "game/Display.h"
#include "shell/Design.h"

namespace brusko {

struct ControlClass {
  const wchar_t* windowClass = nullptr;
  std::uint32_t style = 0;  // beside WS_CHILD and WS_VISIBLE
};
// A label is a static control that shows its text as it stands, a centred one wrapping its
// words; a button a push button that Tab reaches. The other elements are painted.
std::optional<ControlClass> ControlOf(const ElementDesign& element);

// MessageBoxW's type for a box with this icon and these buttons, and what the button it
// returns means: IDYES and IDNO their answers, anything else OK.
std::uint32_t MessageBoxType(MessageIcon icon, MessageButtons buttons);
MessageResult MessageResultOf(int pressed);

}  // namespace brusko
