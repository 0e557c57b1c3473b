// Hands the page's canvases what was painted, in their bytes.
#include "shell/web/CanvasPixels.h"

#include <cstddef>

#include "painting/Color.h"
#include "shell/web/PageCalls.h"

namespace brusko {

// Turned here, compiled, rather than pixel by pixel in the page's script, which the start-up
// would wait for while the browser is still interpreting it.
void CanvasPixels::Show(ImageId image, const Surface& surface, Box painted) {
  const int width = surface.Width();
  std::vector<std::uint32_t>& rgba = rgba_.at(static_cast<std::size_t>(image));
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(surface.Height()));
  const Surface::Pixel* const bits = surface.Bits();
  for (int y = painted.top; y < painted.top + painted.height; ++y) {
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = painted.left; x < painted.left + painted.width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x);
      // A colour 0x00BBGGRR is the bytes R, G, B and 0 in WebAssembly's little-endian memory:
      // the canvas's RGBA once it is opaque.
      rgba[at] = 0xFF000000u | static_cast<std::uint32_t>(Surface::ToColor(bits[at]));
    }
  }
  const std::array<int, 4> box{painted.left, painted.top, painted.width, painted.height};
  page::page_show(static_cast<int>(image), rgba.data(), width, surface.Height(), box.data());
}

}  // namespace brusko
