// The main window's layout arithmetic, each value computed from the ones before it.
#include "shell/Layout.h"

#include <algorithm>
#include <charconv>

#include "painting/CellPainting.h"

namespace brusko {

namespace {
constexpr int FrameBorder = 3;
constexpr int CaptionHeight = 19;
constexpr int TwipsPerPixel = 15;
}  // namespace

MainWindowLayout LayOutMainWindow(int menuHeight) {
  MainWindowLayout l;
  l.Image1 = {2, 2, WellWidth, WellHeight};
  l.Panel1 = {5, 5, l.Image1.width + 4, l.Image1.height + 4};
  l.Image2 = {2, 2, PreviewSize, PreviewSize};
  l.Panel2 = {l.Panel1.Right() + 10, 5, l.Image2.width + 4, l.Image2.width + 4};
  const int labelLeft = l.Panel2.left;
  l.Label1 = {labelLeft, l.Panel2.Bottom() + 10, Label1Size.width, Label1Size.height};
  l.Label2 = {labelLeft, l.Label1.Bottom() + 10, Label2Size.width, Label2Size.height};
  l.Label3 = {labelLeft, l.Label2.Bottom() + 10, Label3Size.width, Label3Size.height};
  l.Outer = {l.Panel2.Right() + 28, l.Panel1.height + l.Panel1.top - menuHeight + 38};
  return l;
}

std::array<ElementDesign, 7> MainWindowElements(const MainWindowLayout& layout) {
  const auto panel = [](std::string_view name, const Box& box) {
    return ElementDesign{.name = name,
                         .kind = ElementKind::Panel,
                         .parent = MainWindowName,
                         .box = box,
                         .outerBevel = MainPanelOuterBevel,
                         .innerBevel = MainPanelInnerBevel};
  };
  const auto canvas = [](std::string_view name, std::string_view parent, const Box& box) {
    return ElementDesign{.name = name, .kind = ElementKind::Canvas, .parent = parent, .box = box};
  };
  const auto label = [](std::string_view name, const Box& box) {
    return ElementDesign{
        .name = name, .kind = ElementKind::Label, .parent = MainWindowName, .box = box};
  };
  return {{panel("Panel1", layout.Panel1), canvas("Image1", "Panel1", layout.Image1),
           panel("Panel2", layout.Panel2), canvas("Image2", "Panel2", layout.Image2),
           label(LabelNames[0], layout.Label1), label(LabelNames[1], layout.Label2),
           label(LabelNames[2], layout.Label3)}};
}

int ReadMenuHeight(std::optional<std::string_view> value, int systemMenuBarHeight) {
  int number = 0;
  if (value) {
    const char* const end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    if (error != std::errc{} || stop != end) {
      number = 0;
    }
  }
  // C++ division truncates toward zero, so -290 twips are 19 pixels, not 20.
  const int menuHeight = number < 0 ? number / TwipsPerPixel : -number;
  if (menuHeight == 0 || menuHeight < -MaxMenuBarHeight) {
    return -systemMenuBarHeight;
  }
  return menuHeight;
}

Size ClientSize(const MainWindowLayout& layout, int menuHeight) {
  return {layout.Outer.width - 2 * FrameBorder,
          layout.Outer.height - 2 * FrameBorder - CaptionHeight + menuHeight};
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
