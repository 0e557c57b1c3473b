// The exact pixels of a block and of an empty cell, as lines of a cell's width. A block is an
// 11 × 11 face framed by a silver-and-white light edge and a black shadow.
#pragma once

#include <array>

#include "painting/CellPainting.h"

namespace brusko::block {

using Pixel = Surface::Pixel;
using CellLine = std::array<Pixel, CellSize>;

inline constexpr Pixel Silver = Surface::ToPixel(clSilver);
inline constexpr Pixel White = Surface::ToPixel(clWhite);
inline constexpr Pixel Black = Surface::ToPixel(clBlack);
inline constexpr Pixel Background = Surface::ToPixel(BackgroundColor);

// No pixel is ever 0, since every pixel's top byte is FF: 0 marks the two pixels a block
// leaves as they were, (13, 1) and (1, 13).
inline constexpr Pixel Keep = 0;

// Lines 0, 1, 13 and 14 of every block, whatever its colour.
inline constexpr CellLine TopLine{Silver, Silver, Silver, Silver, Silver, Silver, Silver, Silver,
                                  Silver, Silver, Silver, Silver, Silver, Silver, Silver};
inline constexpr CellLine LightLine{Silver, White, White, White, White, White, White, White,
                                    White,  White, White, White, White, Keep,  Black};
inline constexpr CellLine ShadowLine{Silver, Keep,  Black, Black, Black, Black, Black, Black,
                                     Black,  Black, Black, Black, Black, Black, Black};
inline constexpr CellLine BottomLine{Silver, Black, Black, Black, Black, Black, Black, Black,
                                     Black,  Black, Black, Black, Black, Black, Black};
inline constexpr CellLine BackgroundLine{
    Background, Background, Background, Background, Background, Background, Background, Background,
    Background, Background, Background, Background, Background, Background, Background};

// Lines 2..12: the light edge, the face in the block's colour, the shadow.
constexpr CellLine FaceLine(Pixel face) {
  CellLine line{};
  line.fill(face);
  line[0] = Silver;
  line[1] = White;
  line[13] = Black;
  line[14] = Black;
  return line;
}

}  // namespace brusko::block
