// A surface's pixels as whole zoom × zoom blocks, laid out as Windows' top-down bitmaps.
#pragma once

#include <algorithm>
#include <vector>

#include "painting/Geometry.h"
#include "painting/Surface.h"
#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"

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

// Hands show(rows, to) the pixels of surface that area touches, shown at place as zoom × zoom
// blocks, a band of rows at a time, with to where the band goes in the window: so that the
// zoomed pixels stay few and in the cache however much is shown.
template <typename Show>
void ForEachZoomedBand(const Surface& surface, Box area, Box place, int zoom,
                       std::vector<Surface::Pixel>& scratch, Show show) {
  constexpr int BandRows = 32;
  const Box shown = SurfacePixelsUnder(area, place, zoom, {surface.Width(), surface.Height()});
  for (int top = shown.top; shown.width > 0 && top < shown.Bottom(); top += BandRows) {
    const Box band{shown.left, top, shown.width, std::min(BandRows, shown.Bottom() - top)};
    show(ZoomedPixels(surface, band, zoom, scratch), PlaceInside(place, Zoomed(band, zoom)));
  }
}

}  // namespace brusko
