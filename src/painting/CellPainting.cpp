// Whole blocks and empty cells, and the well's rows as a clearing moves and frees them.
#include "painting/CellPainting.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "painting/BlockPixels.h"
#include "painting/PartialCell.h"

namespace brusko {

namespace {

using namespace block;

void PutPixels(Pixel* to, const Pixel* from, std::size_t count) {
  std::memcpy(to, from, count * sizeof(Pixel));
}

}  // namespace

void DrawCell(int row, int col, TColor color, Surface& surface) {
  const Box cell = CellBox(row, col);
  if (!surface.Holds(cell)) {
    DrawPartOfCell(cell, color, surface);
    return;
  }
  const Pixel face = Surface::ToPixel(color);
  surface.PaintBlock(cell, [face](Pixel* line, std::ptrdiff_t stride) {
    PutPixels(line, TopLine.data(), CellSize);
    line += stride;
    PutPixels(line, LightLine.data(), 13);
    line[14] = Black;
    // Stored pixel by pixel rather than copied from a face line built in memory just
    // before, which its copies would read while its stores were still on their way.
    for (int y = 2; y <= 12; ++y) {
      line += stride;
      line[0] = Silver;
      line[1] = White;
      std::fill_n(line + 2, 11, face);
      line[13] = Black;
      line[14] = Black;
    }
    line += stride;
    line[0] = Silver;
    PutPixels(line + 2, ShadowLine.data() + 2, 13);
    line += stride;
    PutPixels(line, BottomLine.data(), CellSize);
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
