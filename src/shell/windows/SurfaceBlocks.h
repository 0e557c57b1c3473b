// A surface's pixels as whole zoom × zoom blocks, laid out as Windows' top-down bitmaps.
#pragma once

#include <vector>

#include "painting/Geometry.h"
#include "painting/Surface.h"

namespace brusko {

// The pixels of a surface of this size, shown at place with each pixel a zoom × zoom
// block, that a window's area touches, in the surface's own pixels; empty where none.
Box SurfacePixelsUnder(Box area, Box place, int zoom, Size surface);

// Pixels laid out as a top-down bitmap: rows of rowLength pixels from first, the ones
// wanted starting at column left.
struct PixelRows {
  const Surface::Pixel* first = nullptr;
  int rowLength = 0;
  int left = 0;
};
// A surface's pixels in area, in its own pixels, with each pixel a zoom × zoom block: at
// zoom 1 the surface's own rows, at a larger zoom the blocks written into scratch, which
// keeps its room for the next time.
PixelRows ZoomedPixels(const Surface& surface, Box area, int zoom,
                       std::vector<Surface::Pixel>& scratch);

}  // namespace brusko
