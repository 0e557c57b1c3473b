// Maps the virtual-key codes of WM_KEYDOWN onto the game's keys and the menu's shortcuts.
#include "shell/windows/VirtualKeys.h"

#include "shell/MainWindowCore.h"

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

std::optional<Command> ShortcutOfVirtualKey(std::uintptr_t code) {
  constexpr std::uintptr_t F1 = 112;
  for (const MenuDesign& menu : MainMenu) {
    for (const MenuItemDesign& item : menu.items) {
      if (item.functionKey != 0 && code == F1 - 1 + static_cast<std::uintptr_t>(item.functionKey)) {
        return item.command;
      }
    }
  }
  return std::nullopt;
}

bool VirtualKeyDown(MainWindowCore& core, std::uintptr_t code) {
  if (const std::optional<Command> command = ShortcutOfVirtualKey(code)) {
    core.MenuCommand(*command);
    return true;
  }
  const Key key = KeyFromVirtualKey(code);
  core.FormKeyDown(key);
  return key != Key::Other;
}

}  // namespace brusko
