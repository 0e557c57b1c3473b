// Maps the virtual-key codes of WM_KEYDOWN onto the game's keys.
#include "shell/windows/VirtualKeys.h"

namespace brusko {

Key KeyFromVirtualKey(std::uintptr_t code) {
  switch (code) {
    case 19:
      return Key::Pause;
    case 32:
      return Key::Space;
    case 37:
      return Key::Left;
    case 38:
      return Key::Up;
    case 39:
      return Key::Right;
    case 40:
      return Key::Down;
    default:
      return Key::Other;
  }
}

}  // namespace brusko
