// The cell painting in its plainest form, a fill and eight lines per block and clears that
// erase and repaint cell by cell: the oracle the fast painting is held to, pixel for pixel.
#pragma once

#include <cassert>

#include "game/Field.h"
#include "game/Figures.h"
#include "painting/CellPainting.h"
#include "support/FieldScan.h"

namespace brusko::reference {

// Every call below names this namespace: the surface would otherwise bring in the fast
// functions of the same names as well.

// A pen's one-pixel line from (x0, y0) towards (x1, y1), leaving out the end point. Every
// line of a block runs straight across or down.
inline void Line(Surface& surface, int x0, int y0, int x1, int y1, TColor color) {
  assert(x0 == x1 || y0 == y1);
  if (y0 == y1) {
    surface.FillRect(x0 <= x1 ? Box{x0, y0, x1 - x0, 1} : Box{x1 + 1, y0, x0 - x1, 1}, color);
  } else {
    surface.FillRect(y0 <= y1 ? Box{x0, y0, 1, y1 - y0} : Box{x0, y1 + 1, 1, y0 - y1}, color);
  }
}

// A fill and eight lines, each clipped on its own.
inline void DrawCell(int row, int col, TColor color, Surface& surface) {
  const Box cell = CellBox(row, col);
  const int x0 = cell.left;
  const int y0 = cell.top;
  surface.FillRect({x0 + 2, y0 + 2, 11, 11}, color);
  reference::Line(surface, x0, y0, x0 + CellSize, y0, clSilver);
  reference::Line(surface, x0, y0, x0, y0 + CellSize, clSilver);
  reference::Line(surface, x0 + 1, y0 + 1, x0 + 13, y0 + 1, clWhite);
  reference::Line(surface, x0 + 1, y0 + 1, x0 + 1, y0 + 13, clWhite);
  reference::Line(surface, x0 + 14, y0 + 14, x0, y0 + 14, clBlack);
  reference::Line(surface, x0 + 14, y0 + 14, x0 + 14, y0, clBlack);
  reference::Line(surface, x0 + 13, y0 + 13, x0 + 1, y0 + 13, clBlack);
  reference::Line(surface, x0 + 13, y0 + 13, x0 + 13, y0 + 1, clBlack);
}

inline void EraseCell(int row, int col, Surface& well) {
  well.FillRect(CellBox(row, col), BackgroundColor);
}

inline void ClearSurface(Surface& surface) {
  surface.FillRect({0, 0, surface.Width(), surface.Height()}, BackgroundColor);
}

// The falling figure's blocks with its box at (posX, posY), in the order the game paints.
inline void DrawFigure(const TFigureCells& cells, int posX, int posY, TColor color, Surface& well) {
  ForEachBlock(cells,
               [&](int i, int j) { reference::DrawCell(posY + i - 1, posX + j - 1, color, well); });
}

inline void EraseFigure(const TFigureCells& cells, int posX, int posY, Surface& well) {
  ForEachBlock(cells,
               [&](int i, int j) { reference::EraseCell(posY + i - 1, posX + j - 1, well); });
}

// A cleared preview with the next figure in its 4 × 4 box.
inline void ShowNextFigure(const TFigureCells& cells, TColor color, Surface& preview) {
  reference::ClearSurface(preview);
  ForEachBlock(cells, [&](int i, int j) { reference::DrawCell(i, j, color, preview); });
}

// Removes the full rows top down: erases each, then moves every row above it down by one,
// cell by cell, repainting each block in its new place and erasing its old one. The hidden
// rows −3..0 stay. Returns the number of rows removed.
inline int ClearFullLines(FieldMatrix& field, Surface& well) {
  int lines = 0;
  for (int i = 1; i <= FieldBottomRow; ++i) {
    if (!testing::RowFull(field, i)) {
      continue;
    }
    ++lines;
    for (int col = 1; col <= FieldColumns; ++col) {
      reference::EraseCell(i, col, well);
    }
    for (int s = i - 1; s >= 1; --s) {
      for (int col = 1; col <= FieldColumns; ++col) {
        const TColor value = field.At(s, col);
        field.At(s + 1, col) = value;
        if (value > 0) {
          reference::DrawCell(s + 1, col, value, well);
        }
        field.At(s, col) = 0;
        reference::EraseCell(s, col, well);
      }
    }
    if (i == 1) {
      for (int col = 1; col <= FieldColumns; ++col) {
        field.At(1, col) = 0;
      }
    }
  }
  return lines;
}

}  // namespace brusko::reference
