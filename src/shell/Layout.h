// Where the main window's elements go, and how big the window is, in device pixels.
#pragma once

#include <array>
#include <optional>
#include <string_view>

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
  // Outer size on the Windows desktop: frame, caption and menu bar included.
  Size Outer;
};

// The labels' designed sizes; the layout moves them but keeps their size.
inline constexpr Size Label1Size{68, 17};
inline constexpr Size Label2Size{79, 17};
inline constexpr Size Label3Size{79, 17};

// menuHeight is the "MenuHeight" value already divided by 15: minus the menu bar's
// height in pixels, as Windows keeps it (−18 for an 18-pixel bar).
MainWindowLayout LayOutMainWindow(int menuHeight);

// The main window, Form1: the panels around the well and the preview and the three labels,
// in the dialog font.
inline constexpr std::string_view MainWindowName = "Form1";

// The main window's elements where the layout puts them: Panel1 and Panel2 with their
// bevels, Image1 and Image2 inside them, and Label1 to Label3, whose texts the game sets.
// Parents come before their children.
std::array<ElementDesign, 7> MainWindowElements(const MainWindowLayout& layout);

// The names of the labels the game writes to, by LabelId.
inline constexpr std::array<std::string_view, 3> LabelNames{"Label1", "Label2", "Label3"};

// The menuHeight for LayOutMainWindow from the string value "MenuHeight", or nothing where
// it is missing or of another type. Windows keeps it in negative twips ("-270"), divided
// by 15 with the quotient truncated toward zero, but takes a positive value as pixels
// ("18", as 64-bit Wine stores it). Where the value is empty, no decimal integer, zero or
// beyond MaxMenuBarHeight pixels either way, systemMenuBarHeight (in pixels) is used.
int ReadMenuHeight(std::optional<std::string_view> value, int systemMenuBarHeight);

// Anything taller is a broken setting, not a menu bar.
inline constexpr int MaxMenuBarHeight = 200;

// The client area that the outer size leaves inside a classic single-border frame
// (3-pixel border, 19-pixel caption) under the menu bar. Toolkits that size a window by
// its client area use this, so the window looks the same there as on Windows.
Size ClientSize(const MainWindowLayout& layout, int menuHeight);

// Where the about box goes the first time it is shown: centred on the main window,
// halves truncated toward zero, never left of or above the screen's origin.
Point CentreOnMainWindow(Box mainWindowOuter, Size aboutBoxOuter);

// Where a window of this outer size goes on a screen whose free area is screen: at its
// designed place where the whole window fits there, otherwise moved the least distance that
// brings it into view (its top-left corner first, where the screen is smaller than the
// window, so that the caption and the menu stay reachable).
Point PlaceOnScreen(Point designed, Size window, Box screen);

}  // namespace brusko
