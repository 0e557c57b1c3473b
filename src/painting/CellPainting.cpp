// A block is an 11 × 11 fill framed by a silver-and-white light edge and a black shadow.
#include "painting/CellPainting.h"

namespace brusko {

void DrawCell(int row, int col, TColor color, Surface& surface) {
  const int x0 = (col - 1) * CellSize;
  const int y0 = (row - 1) * CellSize;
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

void EraseCell(int row, int col, Surface& well) {
  const int x0 = (col - 1) * CellSize;
  const int y0 = (row - 1) * CellSize;
  well.FillRect({x0, y0, x0 + CellSize, y0 + CellSize}, BackgroundColor);
}

void ClearSurface(Surface& surface) {
  surface.FillRect({0, 0, surface.Width(), surface.Height()}, BackgroundColor);
}

}  // namespace brusko
