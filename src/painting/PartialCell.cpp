// A block cut by the surface's edge, painted a pixel at a time from the block's lines.
#include "painting/PartialCell.h"

#include <cstddef>

#include "painting/BlockPixels.h"

namespace brusko {

namespace {

using namespace block;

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

void DrawPartOfCell(Box cell, TColor color, Surface& surface) {
  const Box part = surface.Clip(cell);
  if (part.Empty()) {
    return;
  }
  const CellLine face = FaceLine(Surface::ToPixel(color));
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

}  // namespace brusko
