// The main window's zoom, size and place on a Windows screen, from the density, the work
// area, the system's frame and the menu bar height the user's settings keep.
#pragma once

#include <optional>
#include <string_view>

#include "painting/Geometry.h"
#include "shell/Layout.h"

namespace brusko {

// The menu bar's height in pixels on a screen of dpi, from the string value "MenuHeight" as
// the user's window metrics keep it, or nothing where it is missing or of another type.
// Windows keeps it in negative twips, 1/1440 inch ("-270": 18 pixels at 96 DPI, 27 at 144),
// the quotient truncated toward zero, but takes a positive value as pixels at 96 DPI ("18",
// as 64-bit Wine stores it). Where the value is empty, no decimal integer, zero or beyond
// MaxMenuBarHeight designed pixels either way, systemMenuBarHeight (at dpi) is used.
int MenuBarHeight(std::optional<std::string_view> value, int dpi, int systemMenuBarHeight);

// Anything taller is a broken setting, not a menu bar.
inline constexpr int MaxMenuBarHeight = 200;

// The main window on a screen of dpi pixels per inch whose work area is workArea.
struct MainWindowOnScreen {
  int zoom = 1;  // lowered while the window would not fit the work area
  Box frame;     // outer, at its zoomed designed place moved into view
};
// system: the system's border, caption and single-line menu bar at that density. The client
// area is the designed one times the zoom, in the system's frame. Only at the design's own
// density is the menu bar as tall as menuHeightValue says (the system's where it says
// nothing), so that in the classic frame the window has the designed outer size, 261 ×
// (347 + that height). The value is the height of the bar's items, and Windows draws a line
// under them (its single-line bar is one pixel taller), so there the client area comes out a
// pixel shorter than designed, as it always did.
MainWindowOnScreen PlaceMainWindow(int dpi, Box workArea,
                                   std::optional<std::string_view> menuHeightValue,
                                   FrameSizes system);

}  // namespace brusko
