// How the program, and whatever looks at its windows, finds them and their parts: the
// windows' classes, the controls' and the menu commands' ids, and Timer1's.
#pragma once

#include <cstdint>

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
inline constexpr int Button1Id =
    ControlId(IndexOfRole(AboutBoxElements, ElementRole::CloseButton));

// The WM_COMMAND id of the menu items, and the shortcuts, that raise command, and back; a
// WORD.
constexpr std::uint16_t CommandId(Command command) {
  return static_cast<std::uint16_t>(1 + static_cast<int>(command));
}
constexpr Command CommandOf(std::uint16_t id) {
  return static_cast<Command>(id - 1);
}

// A UINT_PTR, as wide as a pointer.
inline constexpr std::uintptr_t Timer1Id = 1;

}  // namespace brusko
