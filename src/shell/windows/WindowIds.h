// How the program, and whatever looks at its windows, finds them and their parts: the
// windows' classes, the controls' and the menu commands' ids, and Timer1's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "game/Display.h"
#include "shell/Layout.h"
#include "shell/MainMenu.h"

namespace brusko {

inline constexpr const wchar_t* MainWindowClass = L"TForm1";
inline constexpr const wchar_t* AboutBoxClass = L"TForm2";

// The about box's Button1: neither IDOK (1) nor IDCANCEL (2), so Escape does not press it.
inline constexpr int Button1Id = 100;

// The control made from a label or a button, by the element's name in either window: the
// main window's Label1 to Label3 by LabelId, and Button1. Other controls have no id.
constexpr int ControlId(std::string_view name) {
  const auto label = std::find(LabelNames.begin(), LabelNames.end(), name);
  return label != LabelNames.end() ? Button1Id + 1 + static_cast<int>(label - LabelNames.begin())
         : name == "Button1"       ? Button1Id
                                   : -1;
}
constexpr int ControlId(LabelId label) {
  return ControlId(LabelNames[static_cast<std::size_t>(label)]);
}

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
