// The surfaces' pixels as the page's canvases take them: RGBA bytes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Display.h"
#include "painting/Geometry.h"
#include "painting/Surface.h"

namespace brusko {

class CanvasPixels {
 public:
  // Turns the painted rectangle of image's surface into the canvas's bytes and puts it on
  // the canvas.
  void Show(ImageId image, const Surface& surface, Box painted);

 private:
  // Each canvas's whole image, kept between calls; only the painted part is turned.
  std::array<std::vector<std::uint32_t>, 2> rgba_;
};

}  // namespace brusko
