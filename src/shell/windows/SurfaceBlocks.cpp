// Writes a surface's pixels as whole blocks, four at a time at the zoom most screens take.
#include "shell/windows/SurfaceBlocks.h"

#include <algorithm>
#include <cstring>

namespace brusko {

namespace {

// Writes each of count pixels times times in a row, and returns where it stopped.
Surface::Pixel* WriteEach(const Surface::Pixel* in, int count, int times, Surface::Pixel* out) {
  for (int x = 0; x < count; ++x) {
    out = std::fill_n(out, times, in[x]);
  }
  return out;
}

// The same for the zoom most screens take, four pixels at a time: twice as fast as one at
// a time, as fast as copying what it writes.
Surface::Pixel* WriteEachTwice(const Surface::Pixel* in, int count, Surface::Pixel* out) {
  using Four = Surface::Pixel __attribute__((vector_size(4 * sizeof(Surface::Pixel))));
  int x = 0;
  for (; x + 4 <= count; x += 4, out += 8) {
    Four four;
    std::memcpy(&four, in + x, sizeof four);
    const Four low = __builtin_shufflevector(four, four, 0, 0, 1, 1);
    const Four high = __builtin_shufflevector(four, four, 2, 2, 3, 3);
    std::memcpy(out, &low, sizeof low);
    std::memcpy(out + 4, &high, sizeof high);
  }
  return WriteEach(in + x, count - x, 2, out);
}

}  // namespace

Box SurfacePixelsUnder(Box area, Box place, int zoom, Size surface) {
  // Partly covered pixels count whole; the division rounds toward zero, so what lies before
  // the surface's origin is cut first.
  const int left = std::max(area.left - place.left, 0) / zoom;
  const int top = std::max(area.top - place.top, 0) / zoom;
  const int right =
      std::min(std::max(area.Right() - place.left + zoom - 1, 0) / zoom, surface.width);
  const int bottom =
      std::min(std::max(area.Bottom() - place.top + zoom - 1, 0) / zoom, surface.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

PixelRows ZoomedPixels(const Surface& surface, Box area, int zoom,
                       std::vector<Surface::Pixel>& scratch) {
  const Surface::Pixel* const rows =
      surface.Bits() + static_cast<std::ptrdiff_t>(area.top) * surface.Width();
  if (zoom == 1) {
    return {rows, surface.Width(), area.left};
  }
  const int rowLength = area.width * zoom;
  scratch.resize(static_cast<std::size_t>(rowLength) *
                 static_cast<std::size_t>(area.height * zoom));
  Surface::Pixel* out = scratch.data();
  for (int y = 0; y < area.height; ++y) {
    const Surface::Pixel* const in = rows + static_cast<std::ptrdiff_t>(y) * surface.Width();
    const Surface::Pixel* const row = out;
    out = zoom == 2 ? WriteEachTwice(in + area.left, area.width, out)
                    : WriteEach(in + area.left, area.width, zoom, out);
    // The row's other copies are whole-row copies of the first, which is still in the cache.
    for (int copy = 1; copy < zoom; ++copy) {
      out = std::copy_n(row, rowLength, out);
    }
  }
  return {scratch.data(), rowLength, 0};
}

}  // namespace brusko
