// A block is an 11 × 11 fill framed by a silver-and-white light edge and a black shadow.
#include "painting/CellPainting.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace brusko {

namespace {

using Pixel = Surface::Pixel;
using CellLine = std::array<Pixel, CellSize>;

constexpr Pixel Silver = Surface::ToPixel(clSilver);
constexpr Pixel White = Surface::ToPixel(clWhite);
constexpr Pixel Black = Surface::ToPixel(clBlack);
constexpr Pixel Background = Surface::ToPixel(BackgroundColor);

// Lines 0, 1, 13 and 14 of every block, whatever its colour. The block leaves (13, 1) and
// (1, 13) as they were, so those two entries are never copied.
constexpr CellLine TopLine{Silver, Silver, Silver, Silver, Silver, Silver, Silver, Silver,
                           Silver, Silver, Silver, Silver, Silver, Silver, Silver};
constexpr CellLine LightLine{Silver, White, White, White, White, White, White, White,
                             White,  White, White, White, White, 0,     Black};
constexpr CellLine ShadowLine{Silver, 0,     Black, Black, Black, Black, Black, Black,
                              Black,  Black, Black, Black, Black, Black, Black};
constexpr CellLine BottomLine{Silver, Black, Black, Black, Black, Black, Black, Black,
                              Black,  Black, Black, Black, Black, Black, Black};
constexpr CellLine BackgroundLine{Background, Background, Background, Background, Background,
                                  Background, Background, Background, Background, Background,
                                  Background, Background, Background, Background, Background};

// Lines 2..12: the light edge, the face in the block's colour, the shadow.
CellLine FaceLine(TColor color) {
  CellLine line;
  line.fill(Surface::ToPixel(color));
  line[0] = Silver;
  line[1] = White;
  line[13] = Black;
  line[14] = Black;
  return line;
}

void PutPixels(Pixel* to, const Pixel* from, std::size_t count) {
  std::memcpy(to, from, count * sizeof(Pixel));
}

Rect CellRect(int row, int col) {
  const int x0 = (col - 1) * CellSize;
  const int y0 = (row - 1) * CellSize;
  return {x0, y0, x0 + CellSize, y0 + CellSize};
}

// The block as a fill and eight lines, each clipped on its own: for cells that lie only
// partly on the surface.
void DrawClippedCell(Rect cell, TColor color, Surface& surface) {
  const int x0 = cell.left;
  const int y0 = cell.top;
  surface.FillRect({x0 + 2, y0 + 2, x0 + 13, y0 + 13}, color);
  surface.Line(x0, y0, x0 + 15, y0, clSilver);
  surface.Line(x0, y0, x0, y0 + 15, clSilver);
  surface.Line(x0 + 1, y0 + 1, x0 + 13, y0 + 1, clWhite);
  surface.Line(x0 + 1, y0 + 1, x0 + 1, y0 + 13, clWhite);
  surface.Line(x0 + 14, y0 + 14, x0, y0 + 14, clBlack);
  surface.Line(x0 + 14, y0 + 14, x0 + 14, y0, clBlack);
  surface.Line(x0 + 13, y0 + 13, x0 + 1, y0 + 13, clBlack);
  surface.Line(x0 + 13, y0 + 13, x0 + 13, y0 + 1, clBlack);
}

}  // namespace

void DrawCell(int row, int col, TColor color, Surface& surface) {
  const Rect cell = CellRect(row, col);
  if (!surface.Holds(cell)) {
    // Figures enter above the well, so cells wholly off the surface are common.
    if (surface.Touches(cell)) {
      DrawClippedCell(cell, color, surface);
    }
    return;
  }
  const CellLine face = FaceLine(color);
  surface.PaintBlock(cell, [&](Pixel* line, std::ptrdiff_t stride) {
    PutPixels(line, TopLine.data(), CellSize);
    line += stride;
    PutPixels(line, LightLine.data(), 13);
    line[14] = Black;
    for (int y = 2; y <= 12; ++y) {
      line += stride;
      PutPixels(line, face.data(), CellSize);
    }
    line += stride;
    line[0] = Silver;
    PutPixels(line + 2, ShadowLine.data() + 2, 13);
    line += stride;
    PutPixels(line, BottomLine.data(), CellSize);
  });
}

void EraseCell(int row, int col, Surface& well) {
  const Rect cell = CellRect(row, col);
  if (!well.Holds(cell)) {
    well.FillRect(cell, BackgroundColor);
    return;
  }
  well.PaintBlock(cell, [](Pixel* line, std::ptrdiff_t stride) {
    for (int y = 0; y < CellSize; ++y, line += stride) {
      PutPixels(line, BackgroundLine.data(), CellSize);
    }
  });
}

void LowerCellRows(int top, int bottom, int rows, Surface& well) {
  well.MoveRows((top - 1) * CellSize, bottom * CellSize, rows * CellSize);
}

void EraseCellRows(int top, int bottom, Surface& well) {
  well.FillRect({0, (top - 1) * CellSize, well.Width(), bottom * CellSize}, BackgroundColor);
}

void ClearSurface(Surface& surface) {
  surface.FillRect({0, 0, surface.Width(), surface.Height()}, BackgroundColor);
}

}  // namespace brusko
