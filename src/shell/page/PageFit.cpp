// Fits the page's main window to the viewport.
#include "shell/page/PageFit.h"

#include <algorithm>
#include <cmath>

#include "shell/Design.h"
#include "shell/Zoom.h"

namespace brusko {

MainWindowOnPage FitMainWindow(PageMetrics metrics, PageScreen screen) {
  const Size room{static_cast<int>(metrics.viewportWidth * metrics.devicePixelRatio),
                  static_cast<int>(metrics.viewportHeight * metrics.devicePixelRatio)};
  const Box viewport{0, 0, room.width, room.height};
  const auto outerAt = [](int zoom) { return Zoomed(PageMainWindowOuter, zoom); };
  if (screen == PageScreen::Touch) {
    const int zoom = std::max(1, std::min(room.width / PageMainWindowOuter.width,
                                          room.height / PageMainWindowOuter.height));
    const Size outer = outerAt(zoom);
    const Point centred{(room.width - outer.width) / 2, (room.height - outer.height) / 2};
    return {room, zoom, PlaceOnScreen(centred, outer, viewport)};
  }
  const int dpi = static_cast<int>(std::lround(metrics.devicePixelRatio * DesignedDpi));
  const int zoom = FittingZoom(ZoomForDpi(dpi), room, outerAt);
  return {room, zoom, PlaceOnScreen(Zoomed(MainWindowScreenPlace, zoom), outerAt(zoom), viewport)};
}

}  // namespace brusko
