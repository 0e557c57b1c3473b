// The shape table and the colour table every figure is drawn from.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "painting/Color.h"

namespace brusko {

inline constexpr int ShapeCount = 11;
inline constexpr int RotationCount = 4;
inline constexpr int ColorCount = 12;

// A figure's 4 × 4 box: 1 for a block, 0 for none. Indexed [box row − 1][box column − 1].
using TFigureCells = std::array<std::array<std::uint8_t, 4>, 4>;

// Calls visit(i, j) for every block, box rows 1 to 4 and within each row box columns
// 1 to 4: the order in which blocks are painted and tested.
template <typename Visit>
constexpr void ForEachBlock(const TFigureCells& cells, Visit&& visit) {
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      if (cells[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] == 1) {
        visit(i, j);
      }
    }
  }
}

namespace detail {
// Reads "XX.. / .XX. / .... / ....": four box rows top to bottom, X a block.
constexpr TFigureCells ParseCells(std::string_view picture) {
  TFigureCells cells{};
  std::size_t row = 0;
  std::size_t col = 0;
  for (const char c : picture) {
    if (c == '/') {
      ++row;
      col = 0;
    } else if (c == 'X' || c == '.') {
      cells[row][col++] = c == 'X' ? 1 : 0;
    }
  }
  return cells;
}

using ShapeRow = std::array<TFigureCells, RotationCount>;
constexpr ShapeRow Shape(std::string_view r1, std::string_view r2, std::string_view r3,
                         std::string_view r4) {
  return {ParseCells(r1), ParseCells(r2), ParseCells(r3), ParseCells(r4)};
}
}  // namespace detail

// Orientations are stored, never computed: turning takes the next entry of a row.
inline constexpr std::array<detail::ShapeRow, ShapeCount> FigureTable{{
    detail::Shape("XX.. / .XX. / .... / ....", ".X.. / XX.. / X... / ....",
                  "XX.. / .XX. / .... / ....", ".X.. / XX.. / X... / ...."),
    detail::Shape(".XX. / XX.. / .... / ....", "X... / XX.. / .X.. / ....",
                  ".XX. / XX.. / .... / ....", "X... / XX.. / .X.. / ...."),
    detail::Shape(".X.. / XXX. / .... / ....", ".X.. / .XX. / .X.. / ....",
                  ".... / XXX. / .X.. / ....", ".X.. / XX.. / .X.. / ...."),
    detail::Shape(".... / XXXX / .... / ....", ".X.. / .X.. / .X.. / .X..",
                  ".... / XXXX / .... / ....", ".X.. / .X.. / .X.. / .X.."),
    detail::Shape("XX.. / XX.. / .... / ....", "XX.. / XX.. / .... / ....",
                  "XX.. / XX.. / .... / ....", "XX.. / XX.. / .... / ...."),
    detail::Shape("XX.. / .X.. / .X.. / ....", "..X. / XXX. / .... / ....",
                  "X... / X... / XX.. / ....", "XXX. / X... / .... / ...."),
    detail::Shape("XX.. / X... / X... / ....", "XXX. / ..X. / .... / ....",
                  ".X.. / .X.. / XX.. / ....", "X... / XXX. / .... / ...."),
    detail::Shape(".X.. / XXX. / .X.. / ....", ".X.. / XXX. / .X.. / ....",
                  ".X.. / XXX. / .X.. / ....", ".X.. / XXX. / .X.. / ...."),
    detail::Shape("XXX. / X.X. / .... / ....", "XX.. / .X.. / XX.. / ....",
                  "X.X. / XXX. / .... / ....", "XX.. / X... / XX.. / ...."),
    detail::Shape("X... / .... / .... / ....", "X... / .... / .... / ....",
                  "X... / .... / .... / ....", "X... / .... / .... / ...."),
    detail::Shape("X... / X... / .... / ....", "XX.. / .... / .... / ....",
                  "X... / X... / .... / ....", "XX.. / .... / .... / ...."),
}};

// Figures(shape 1..11, rotation 1..4).
constexpr const TFigureCells& Figures(int shape, int rotation) {
  return FigureTable[static_cast<std::size_t>(shape - 1)][static_cast<std::size_t>(rotation - 1)];
}

// The orientation a turn leads to: always forward, 4 wrapping to 1.
constexpr int NextRotationAfter(int rotation) {
  return rotation < RotationCount ? rotation + 1 : 1;
}

inline constexpr std::array<TColor, ColorCount> FigureColors{
    clAqua, clBlue,  clFuchsia, clGreen, clLime, clMaroon,
    clNavy, clOlive, clPurple,  clRed,   clTeal, clYellow,
};

}  // namespace brusko
