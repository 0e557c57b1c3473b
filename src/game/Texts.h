// The texts the rules show, in UTF-8.
#pragma once

#include <string_view>

namespace brusko::texts {

inline constexpr std::string_view Caption = "Бруско";
inline constexpr std::string_view ScorePrefix = "Очки: ";
inline constexpr std::string_view SpeedPrefix = "Скорость: ";
inline constexpr std::string_view Paused = "Пауза!";
inline constexpr std::string_view GameOver = "Game Over!";
inline constexpr std::string_view NewGameQuestion = "Вы действительно хотите начать новую игру?";

}  // namespace brusko::texts
