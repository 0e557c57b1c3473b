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

// No pixel is ever 0, since every pixel's top byte is FF: 0 marks the two pixels a block
// leaves as they were, (13, 1) and (1, 13).
constexpr Pixel Keep = 0;

// Lines 0, 1, 13 and 14 of every block, whatever its colour.
constexpr CellLine TopLine{Silver, Silver, Silver, Silver, Silver, Silver, Silver, Silver,
                           Silver, Silver, Silver, Silver, Silver, Silver, Silver};
constexpr CellLine LightLine{Silver, White, White, White, White, White, White, White,
                             White,  White, White, White, White, Keep,  Black};
constexpr CellLine ShadowLine{Silver, Keep,  Black, Black, Black, Black, Black, Black,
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

// Line y of the block, top down.
const CellLine& BlockLine(int y, const CellLine& face) {
  switch (y) {
    case 0:
      return TopLine;
    case 1:
      return LightLine;
    case CellSize - 2:
      return ShadowLine;
    case CellSize - 1:
      return BottomLine;
    default:
      return face;
  }
}

}  // namespace

void DrawCell(int row, int col, TColor color, Surface& surface) {
  const Box cell = CellBox(row, col);
  if (surface.Holds(cell)) {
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
    return;
  }
  // Figures enter above the well, so cells wholly off the surface are common; a cell
  // partly on it paints the lines and columns that are.
  const Box part = surface.Clip(cell);
  if (part.Empty()) {
    return;
  }
  const CellLine face = FaceLine(color);
  surface.PaintBlock(part, [&](Pixel* line, std::ptrdiff_t stride) {
    const int left = part.left - cell.left;
    for (int y = part.top - cell.top; y < part.Bottom() - cell.top; ++y, line += stride) {
      const CellLine& from = BlockLine(y, face);
      for (int x = 0; x < part.width; ++x) {
        if (const Pixel pixel = from[static_cast<std::size_t>(left + x)]; pixel != Keep) {
          line[x] = pixel;
        }
      }
    }
  });
}

void EraseCell(int row, int col, Surface& well) {
  const Box cell = CellBox(row, col);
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
  well.FillRect({0, (top - 1) * CellSize, well.Width(), (bottom - top + 1) * CellSize},
                BackgroundColor);
}

void ClearSurface(Surface& surface) {
  surface.FillRect({0, 0, surface.Width(), surface.Height()}, BackgroundColor);
}

}  // namespace brusko
