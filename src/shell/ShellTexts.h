// The window's own texts, in UTF-8; an ampersand marks a menu item's access key.
#pragma once

#include <string_view>

namespace brusko::texts {

inline constexpr std::string_view Title = "Morvane - Brusko";
inline constexpr std::string_view MenuGame = "&Игра";
inline constexpr std::string_view MenuNew = "&Новая";
inline constexpr std::string_view MenuExit = "Вы&ход";
inline constexpr std::string_view MenuHelp = "&Справка";
inline constexpr std::string_view MenuAbout = "&О программе";

inline constexpr std::string_view AboutCaption = "О программе";
inline constexpr std::string_view AboutButton = "ОК";  // Cyrillic О and К

// What assistive technology calls a drawn caption's buttons, which show a cross and two bars.
inline constexpr std::string_view CloseBoxSpoken = "Закрыть";
inline constexpr std::string_view PauseBoxSpoken = "Пауза";

}  // namespace brusko::texts
