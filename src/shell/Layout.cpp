// Where windows go on a screen.
#include "shell/Layout.h"

#include <algorithm>

namespace brusko {

std::array<PaintedCanvas, 2> PaintedCanvases(Box image1, Box image2) {
  std::array<PaintedCanvas, 2> canvases{};
  std::size_t count = 0;
  for (const ElementDesign& element : MainWindowElements) {
    if (element.kind == ElementKind::Canvas) {
      canvases.at(count++) = {element.name, element.image == ImageId::Image1 ? image1 : image2};
    }
  }
  return canvases;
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

}  // namespace brusko
