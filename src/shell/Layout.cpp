// Where windows go on a screen.
#include "shell/Layout.h"

#include <algorithm>

#include "shell/Zoom.h"

namespace brusko {

std::array<PaintedCanvas, 2> PaintedCanvases(Box image1, Box image2) {
  return {{{IndexOfCanvas(MainWindowElements, ImageId::Image1), image1},
           {IndexOfCanvas(MainWindowElements, ImageId::Image2), image2}}};
}

Size InSameFrame(Size client, Box outer, Box inner) {
  return {client.width + outer.width - inner.width, client.height + outer.height - inner.height};
}

Point CentreOnMainWindow(Box mainWindowOuter, Size aboutBoxOuter) {
  return {std::max(mainWindowOuter.left + (mainWindowOuter.width - aboutBoxOuter.width) / 2, 0),
          std::max(mainWindowOuter.top + (mainWindowOuter.height - aboutBoxOuter.height) / 2, 0)};
}

Point PlaceOnScreen(Point designed, Size window, Box screen) {
  const auto fit = [](int place, int length, int start, int room) {
    return std::max(std::min(place, start + room - length), start);
  };
  return {fit(designed.x, window.width, screen.left, screen.width),
          fit(designed.y, window.height, screen.top, screen.height)};
}

AboutBoxOnScreen PlaceAboutBox(int zoom, Box workArea, Point place,
                               const std::function<Size(int zoom)>& outerAt) {
  const int fitting = FittingZoom(zoom, {workArea.width, workArea.height}, outerAt);
  const Size outer = outerAt(fitting);
  const Point placed = PlaceOnScreen(place, outer, workArea);
  return {fitting, {placed.x, placed.y, outer.width, outer.height}};
}

}  // namespace brusko
