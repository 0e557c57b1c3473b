// Maps the virtual-key codes of WM_KEYDOWN onto the game's keys and the menu's shortcuts.
#include "shell/windows/VirtualKeys.h"

#include <utility>

#include "shell/MainWindowCore.h"

namespace brusko {

Key KeyFromVirtualKey(std::uintptr_t code) {
  static constexpr std::pair<std::uintptr_t, Key> Keys[] = {{19, Key::Pause}, {32, Key::Space},
                                                            {37, Key::Left},  {38, Key::Up},
                                                            {39, Key::Right}, {40, Key::Down}};
  return KeyOf(Keys, code);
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
