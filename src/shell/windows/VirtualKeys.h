// The Windows virtual-key codes of the keys the game answers to, which browsers report as
// their keyCode too.
#pragma once

#include <cstdint>

#include "shell/Key.h"

namespace brusko {

// Pause is 19, Space 32, and Left, Up, Right and Down 37 to 40. A code travels in a
// WPARAM, which is as wide as a pointer.
Key KeyFromVirtualKey(std::uintptr_t code);

}  // namespace brusko
