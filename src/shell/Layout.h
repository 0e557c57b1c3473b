// The main window as designed: where its elements go, its client area and its outer size.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "painting/CellPainting.h"
#include "painting/Geometry.h"
#include "shell/Design.h"

namespace brusko {

struct MainWindowLayout {
  Box Image1;  // inside Panel1
  Box Panel1;
  Box Image2;  // inside Panel2
  Box Panel2;
  Box Label1;
  Box Label2;
  Box Label3;
};

// The labels' designed sizes; the layout moves them but keeps their size.
inline constexpr Size Label1Size{68, 17};
inline constexpr Size Label2Size{79, 17};
inline constexpr Size Label3Size{79, 17};

// Each value computed from the ones before it, as the window's creation lays it out.
constexpr MainWindowLayout LayOutMainWindow() {
  MainWindowLayout l;
  l.Image1 = {2, 2, WellWidth, WellHeight};
  l.Panel1 = {5, 5, l.Image1.width + 4, l.Image1.height + 4};
  l.Image2 = {2, 2, PreviewSize, PreviewSize};
  l.Panel2.top = 5;
  l.Panel2.left = l.Panel1.left + l.Panel1.width + 10;
  l.Panel2.width = l.Image2.width + 4;
  l.Panel2.height = l.Panel2.width;
  const int labelLeft = l.Panel2.left;
  l.Label1 = {labelLeft, l.Panel2.Bottom() + 10, Label1Size.width, Label1Size.height};
  l.Label2 = {labelLeft, l.Label1.Bottom() + 10, Label2Size.width, Label2Size.height};
  l.Label3 = {labelLeft, l.Label2.Bottom() + 10, Label3Size.width, Label3Size.height};
  return l;
}
inline constexpr MainWindowLayout MainWindowPlaces = LayOutMainWindow();

// A window's frame around its client area: the border on each side, the caption and the
// menu bar, in the pixels of the screen it is on.
struct FrameSizes {
  int border = 0;
  int caption = 0;
  int menuBar = 0;
};
constexpr Size OuterSize(Size client, FrameSizes frame) {
  return {client.width + 2 * frame.border,
          client.height + 2 * frame.border + frame.caption + frame.menuBar};
}

// The classic single-border frame the window was designed in, at 96 pixels per inch.
inline constexpr FrameSizes ClassicFrame{.border = 3, .caption = 19};
// The classic menu bar's height at 96 pixels per inch: the one the window was designed with,
// and the page's, which has no system setting to read it from.
inline constexpr int ClassicMenuBar = 18;

// The outer size on the Windows desktop at 96 pixels per inch, frame, caption and a menu
// bar of menuBarHeight pixels included: 261 wide and 347 + menuBarHeight high.
constexpr Size MainWindowOuterSize(int menuBarHeight) {
  return {MainWindowPlaces.Panel2.left + MainWindowPlaces.Panel2.width + 28,
          MainWindowPlaces.Panel1.height + MainWindowPlaces.Panel1.top + menuBarHeight + 38};
}

// The client area the designed outer size leaves inside the classic frame, whatever the
// menu bar: what every front end shows, times its zoom, inside a frame of its platform's.
inline constexpr Size MainWindowClientSize = [] {
  constexpr FrameSizes frame{ClassicFrame.border, ClassicFrame.caption, ClassicMenuBar};
  constexpr Size outer = MainWindowOuterSize(frame.menuBar);
  return Size{outer.width - 2 * frame.border,
              outer.height - 2 * frame.border - frame.caption - frame.menuBar};
}();

// The main window, Form1: the panels around the well and the preview and the three labels,
// in the dialog font.
inline constexpr std::string_view MainWindowName = "Form1";

// The names of the labels the game writes to, by LabelId.
inline constexpr std::array<std::string_view, 3> LabelNames{"Label1", "Label2", "Label3"};

// The main window's elements where the layout puts them: Panel1 and Panel2 with their
// bevels, Image1 and Image2 inside them, and Label1 to Label3, whose texts the game sets.
// Parents come before their children.
inline constexpr std::array<ElementDesign, 7> MainWindowElements = [] {
  constexpr auto panel = [](std::string_view name, const Box& box) {
    return ElementDesign{.name = name,
                         .kind = ElementKind::Panel,
                         .parent = MainWindowName,
                         .box = box,
                         .outerBevel = MainPanelOuterBevel,
                         .innerBevel = MainPanelInnerBevel};
  };
  constexpr auto canvas = [](std::string_view name, std::string_view parent, const Box& box,
                             ImageId image) {
    return ElementDesign{.name = name,
                         .kind = ElementKind::Canvas,
                         .role = ElementRole::Canvas,
                         .parent = parent,
                         .box = box,
                         .image = image};
  };
  constexpr auto label = [](LabelId id, const Box& box) {
    return ElementDesign{.name = LabelNames.at(static_cast<std::size_t>(id)),
                         .kind = ElementKind::Label,
                         .role = ElementRole::GameLabel,
                         .parent = MainWindowName,
                         .box = box,
                         .label = id};
  };
  const MainWindowLayout& l = MainWindowPlaces;
  return std::array<ElementDesign, 7>{
      {panel("Panel1", l.Panel1), canvas("Image1", "Panel1", l.Image1, ImageId::Image1),
       panel("Panel2", l.Panel2), canvas("Image2", "Panel2", l.Image2, ImageId::Image2),
       label(LabelId::Label1, l.Label1), label(LabelId::Label2, l.Label2),
       label(LabelId::Label3, l.Label3)}};
}();

// The main window's canvases, each by its index in MainWindowElements, with what it shows
// again of its surface, given the rectangles painted on Image1's and Image2's: what a front
// end hands its canvases after each event.
struct PaintedCanvas {
  std::size_t element = 0;
  Box painted;
};
std::array<PaintedCanvas, 2> PaintedCanvases(Box image1, Box image2);

// The outer size of a window with this client area in the frame of a window whose outer and
// inner rectangles are outer and inner: the best guess at a frame not yet shown.
Size InSameFrame(Size client, Box outer, Box inner);

// Where the about box goes the first time it is shown: centred on the main window,
// halves truncated toward zero, never left of or above the screen's origin.
Point CentreOnMainWindow(Box mainWindowOuter, Size aboutBoxOuter);

// The about box on a screen: its zoom and its outer rectangle.
struct AboutBoxOnScreen {
  int zoom = 1;
  Box frame;
};
// The about box opened, or moved to a screen of another density, with its outer top-left
// corner asked for at place (where it last closed, or centred on the main window) on a
// screen whose free area is workArea: at zoom, lowered while its outer size at a zoom z,
// outerAt(z), would not fit there, and moved the least distance into view.
AboutBoxOnScreen PlaceAboutBox(int zoom, Box workArea, Point place,
                               const std::function<Size(int zoom)>& outerAt);

// Where a window of this outer size goes on a screen whose free area is screen: at its
// designed place where the whole window fits there, otherwise moved the least distance that
// brings it into view (its top-left corner first, where the screen is smaller than the
// window, so that the caption and the menu stay reachable).
Point PlaceOnScreen(Point designed, Size window, Box screen);

}  // namespace brusko
