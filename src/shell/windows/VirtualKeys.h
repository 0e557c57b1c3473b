// The Windows virtual-key codes of the keys the game answers to, which browsers report as
// their keyCode too, and what a key down of one does to the main window.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/Key.h"
#include "shell/MainMenu.h"

namespace brusko {

class MainWindowCore;

// Pause is 19, Space 32, and Left, Up, Right and Down 37 to 40. A code travels in a
// WPARAM, which is as wide as a pointer.
Key KeyFromVirtualKey(std::uintptr_t code);

// The command of the menu item whose shortcut is the key of this code (F2, 113, for New),
// or nothing.
std::optional<Command> ShortcutOfVirtualKey(std::uintptr_t code);

// Hands a key down of this code to core: a menu's shortcut as its command, any other key to
// FormKeyDown. Says whether the program took it, as a shortcut or as a key of the game.
bool VirtualKeyDown(MainWindowCore& core, std::uintptr_t code);

}  // namespace brusko
