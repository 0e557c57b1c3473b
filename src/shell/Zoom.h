// The whole-number zoom for dense screens: one designed pixel becomes zoom × zoom screen
// pixels, so nothing designed to the pixel is ever split or blended.
#pragma once

#include "painting/Geometry.h"

namespace brusko {

// The designed places and sizes are for a screen of this many pixels per inch.
inline constexpr int DesignedDpi = 96;

// The nearest whole multiple of the designed density, a half rounded up (144 DPI, 150 %,
// gives 2), never below 1.
constexpr int ZoomForDpi(int dpi) {
  const int zoom = (dpi + DesignedDpi / 2) / DesignedDpi;
  return zoom < 1 ? 1 : zoom;
}

// zoom, lowered while a window whose outer size at a zoom z is outerAt(z) would not fit a
// work area of this size; never below 1, where the window is placed to keep its caption
// in view instead.
template <typename OuterAt>
int FittingZoom(int zoom, Size workArea, OuterAt outerAt) {
  while (zoom > 1) {
    const Size outer = outerAt(zoom);
    if (outer.width <= workArea.width && outer.height <= workArea.height) {
      break;
    }
    --zoom;
  }
  return zoom < 1 ? 1 : zoom;
}

// Designed values at a zoom: every length and place times zoom, so a one-pixel line
// becomes zoom pixels wide.
constexpr int Zoomed(int length, int zoom) {
  return length * zoom;
}
constexpr Point Zoomed(Point p, int zoom) {
  return {p.x * zoom, p.y * zoom};
}
constexpr Size Zoomed(Size s, int zoom) {
  return {s.width * zoom, s.height * zoom};
}
constexpr Box Zoomed(Box b, int zoom) {
  return {b.left * zoom, b.top * zoom, b.width * zoom, b.height * zoom};
}

}  // namespace brusko
