// The whole-number zoom for dense screens: one designed pixel becomes zoom × zoom screen
// pixels, so nothing designed to the pixel is ever split or blended.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "painting/Geometry.h"
#include "painting/Surface.h"
#include "shell/Design.h"
#include "shell/Layout.h"

namespace brusko {

// The designed places and sizes are for a screen of this many pixels per inch.
inline constexpr int DesignedDpi = 96;

// The nearest whole multiple of the designed density, a half rounded up (144 DPI, 150 %,
// gives 2), never below 1.
int ZoomForDpi(int dpi);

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
constexpr FontDesign Zoomed(FontDesign font, int zoom) {
  font.pixelHeight *= zoom;
  return font;
}
constexpr ElementDesign Zoomed(ElementDesign element, int zoom) {
  element.box = Zoomed(element.box, zoom);
  element.font = Zoomed(element.font, zoom);
  return element;
}

// A font for a screen of dpi pixels per inch: text is drawn at the screen's real density,
// which the whole-number zoom only approaches; a half pixel rounds up.
constexpr FontDesign AtDpi(FontDesign font, int dpi) {
  font.pixelHeight = (font.pixelHeight * dpi + DesignedDpi / 2) / DesignedDpi;
  return font;
}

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

// The main window on a screen of dpi pixels per inch whose work area is workArea.
struct MainWindowOnScreen {
  int zoom = 1;             // lowered while the window would not fit the work area
  MainWindowLayout layout;  // designed, built around the menu bar as it is at the design's density
  Box frame;                // outer, at its zoomed designed place moved into view
};
// menuHeightValue and systemMenuBarHeight as ReadMenuHeight takes them, the system's bar in
// the screen's pixels: at the design's density it is as tall divided by the zoom, rounded up.
MainWindowOnScreen PlaceMainWindow(int dpi, Box workArea,
                                   std::optional<std::string_view> menuHeightValue,
                                   int systemMenuBarHeight);

// A panel's bevels for its designed size, each stroke zoom pixels wide.
BevelStrokes ZoomedPanelBevels(Size designedPanel, BevelCut outer, BevelCut inner, int zoom);
std::array<BevelStroke, 2> ZoomedEtchedLine(Size designedBox, int zoom);
// What a designed element draws of bevels at zoom, in its own zoomed box: a panel's bevels,
// an etched line's two rows, nothing for the other kinds.
BevelStrokes ZoomedStrokes(const ElementDesign& element, int zoom);

}  // namespace brusko
