// Painting a block that the surface's edge cuts: figures come in from above the well.
#pragma once

#include "painting/Color.h"
#include "painting/Geometry.h"
#include "painting/Surface.h"

namespace brusko {

// Paints the lines and columns of the block in box `cell` that lie on the surface, and
// nothing where none do. Kept apart from the whole block's painting, which every move
// repeats, so that this one's loops cost that painting nothing.
void DrawPartOfCell(Box cell, TColor color, Surface& surface);

}  // namespace brusko
