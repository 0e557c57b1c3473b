// The page's own words: the captions of its message boxes' buttons and its closing notice.
#pragma once

#include <string_view>

namespace brusko::texts {

inline constexpr std::string_view ButtonYes = "Да";
inline constexpr std::string_view ButtonNo = "Нет";
inline constexpr std::string_view ButtonOk = "ОК";  // Cyrillic О and К

// A page cannot close its own tab, so Выход leaves this in place of the window.
inline constexpr std::string_view ClosedNotice = "Игра закрыта.";
inline constexpr std::string_view StartAgain = "Начать новую игру";

}  // namespace brusko::texts
