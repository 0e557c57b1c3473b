// Reads the menu bar height as Windows keeps it, and fits and places the main window.
#include "shell/windows/MainWindowPlacement.h"

#include <charconv>

#include "shell/Design.h"
#include "shell/Zoom.h"

namespace brusko {

namespace {
constexpr int TwipsPerInch = 1440;
}  // namespace

int MenuBarHeight(std::optional<std::string_view> value, int dpi, int systemMenuBarHeight) {
  int number = 0;
  if (value) {
    const char* const end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    if (error != std::errc{} || stop != end) {
      number = 0;
    }
  }
  if (number > MaxMenuBarHeight || number < -MaxMenuBarHeight * TwipsPerInch / DesignedDpi) {
    return systemMenuBarHeight;
  }
  // C++ division truncates toward zero, so -290 twips at 96 DPI are 19 pixels, not 20.
  const int pixels = number < 0 ? -number * dpi / TwipsPerInch : number * dpi / DesignedDpi;
  return pixels > 0 ? pixels : systemMenuBarHeight;
}

MainWindowOnScreen PlaceMainWindow(int dpi, Box workArea,
                                   std::optional<std::string_view> menuHeightValue,
                                   FrameSizes system) {
  FrameSizes frame = system;
  if (dpi == DesignedDpi) {
    frame.menuBar = MenuBarHeight(menuHeightValue, dpi, system.menuBar);
  }
  const auto outerAt = [&frame](int zoom) {
    return OuterSize(Zoomed(MainWindowClientSize, zoom), frame);
  };
  MainWindowOnScreen window;
  window.zoom = FittingZoom(ZoomForDpi(dpi), {workArea.width, workArea.height}, outerAt);
  const Size outer = outerAt(window.zoom);
  const Point place = PlaceOnScreen(Zoomed(MainWindowScreenPlace, window.zoom), outer, workArea);
  window.frame = {place.x, place.y, outer.width, outer.height};
  return window;
}

}  // namespace brusko
