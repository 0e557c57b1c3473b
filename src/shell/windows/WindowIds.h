// How the program, and whatever looks at its windows, finds them and their parts: the
// windows' classes, the controls' and the menu commands' ids, and Timer1's.
#pragma once

#include <cstdint>
#include <optional>

#include "game/Display.h"
#include "shell/Layout.h"
#include "shell/MainMenu.h"

namespace brusko {

inline constexpr const wchar_t* MainWindowClass = L"TForm1";
inline constexpr const wchar_t* AboutBoxClass = L"TForm2";

// A control's id is its element's index in its window's table, after the ids dialogs keep
// for their own buttons (IDOK 1, IDCANCEL 2, ...): unique in the window, and found from
// the element's role.
inline constexpr int FirstControlId = 100;
constexpr int ControlId(std::size_t element) {
  return FirstControlId + static_cast<int>(element);
}
// The main window's label the game writes to.
constexpr int ControlId(LabelId label) {
  return ControlId(IndexOfLabel(MainWindowElements, label));
}
// The about box's Button1: neither IDOK nor IDCANCEL, so Escape does not press it.
inline constexpr int Button1Id = ControlId(IndexOfRole(AboutBoxElements, ElementRole::CloseButton));

// The WM_COMMAND id of the menu items, and the shortcuts, that raise command; a WORD.
constexpr std::uint16_t CommandId(Command command) {
  return static_cast<std::uint16_t>(1 + static_cast<int>(command));
}
// The command of the menu item whose id this is; nothing for an id no item has, whatever
// sent it.
inline std::optional<Command> CommandOf(std::uint16_t id) {
  for (const MenuDesign& menu : MainMenu) {
    for (const MenuItemDesign& item : menu.items) {
      if (!item.IsSeparator() && CommandId(item.command) == id) {
        return item.command;
      }
    }
  }
  return std::nullopt;
}

// A UINT_PTR, as wide as a pointer.
inline constexpr std::uintptr_t Timer1Id = 1;

}  // namespace brusko
