// The main window's menu bar as data: its menus, their items, access keys, shortcuts and
// separators, and the command each item raises. Every front end builds its bar from this.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/ShellTexts.h"

namespace brusko {

// What a menu item, or its shortcut, asks of the main window.
enum class Command : std::uint8_t { New, Exit, About };

struct MenuItemDesign {
  std::string_view name{};  // the item's own name; a separator has one too
  std::string_view text{};  // an ampersand marks the access key; a separator has none
  Command command = Command::New;
  int functionKey = 0;  // the shortcut: 2 for F2; 0 for none

  bool IsSeparator() const { return text.empty(); }
  // The shortcut as menus show it and toolkits read it: "F2"; empty for none.
  std::string ShortcutText() const {
    // Appended rather than "F" + ..., which GCC 12 at -O3 takes for an overlapping copy.
    return functionKey > 0 ? std::string("F").append(std::to_string(functionKey)) : "";
  }
};

struct MenuDesign {
  std::string_view name{};
  std::string_view text{};
  std::span<const MenuItemDesign> items{};
  // Stands at the right end of the bar, apart from the menus before it.
  bool atRightEnd = false;
};

inline constexpr std::array<MenuItemDesign, 3> GameMenuItems{{
    {.name = "mnuNew", .text = texts::MenuNew, .command = Command::New, .functionKey = 2},
    {.name = "mnuS1"},
    {.name = "mnuExit", .text = texts::MenuExit, .command = Command::Exit},
}};

inline constexpr std::array<MenuItemDesign, 1> HelpMenuItems{{
    {.name = "mnuAbout", .text = texts::MenuAbout, .command = Command::About},
}};

// Left to right.
inline constexpr std::array<MenuDesign, 2> MainMenu{{
    {.name = "mnuGame", .text = texts::MenuGame, .items = GameMenuItems},
    {.name = "mnuHelp", .text = texts::MenuHelp, .items = HelpMenuItems, .atRightEnd = true},
}};

}  // namespace brusko
