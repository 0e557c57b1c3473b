// The cell grid of the well and the preview, and the exact pixels of a block and a gap.
#pragma once

#include "painting/Color.h"
#include "painting/Surface.h"

namespace brusko {

inline constexpr int CellSize = 15;
inline constexpr int WellColumns = 10;
inline constexpr int WellRows = 20;
inline constexpr int WellWidth = WellColumns * CellSize;  // 150
inline constexpr int WellHeight = WellRows * CellSize;    // 300
inline constexpr int PreviewCells = 4;
inline constexpr int PreviewSize = PreviewCells * CellSize;  // 60
inline constexpr TColor BackgroundColor = clGray;

// The pixels of cell (row, col). Rows and columns count from 1 at the surface's top-left;
// rows 0 and above it lie outside the surface.
constexpr Box CellBox(int row, int col) {
  return {(col - 1) * CellSize, (row - 1) * CellSize, CellSize, CellSize};
}

// Paints a block, clipped to the surface: cells above it change nothing.
void DrawCell(int row, int col, TColor color, Surface& surface);
// Paints the cell in the background colour, all 225 pixels of it.
void EraseCell(int row, int col, Surface& well);
// Moves the cells of rows top..bottom, pixels as they are, `rows` rows down the well.
void LowerCellRows(int top, int bottom, int rows, Surface& well);
// Erases every cell of rows top..bottom.
void EraseCellRows(int top, int bottom, Surface& well);
// One fill of the background colour over the whole surface.
void ClearSurface(Surface& surface);

}  // namespace brusko
