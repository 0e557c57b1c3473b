// Where the page's main window stands in the viewport, and at what zoom.
#pragma once

#include "painting/Geometry.h"
#include "shell/Layout.h"
#include "shell/page/EntryChecks.h"
#include "shell/page/PageRecords.h"

namespace brusko {

// The frame a page draws around its windows: the classic one (DrawnFrame) with the classic
// menu bar, as a page has no system setting to read either from. The boxes wear it without
// the menu bar.
inline constexpr FrameSizes PageFrame{ClassicFrame.border, ClassicFrame.caption, ClassicMenuBar};
inline constexpr FrameSizes PageBoxFrame{PageFrame.border, PageFrame.caption, 0};
inline constexpr Size PageMainWindowOuter = OuterSize(MainWindowClientSize, PageFrame);

// The viewport in device pixels, the main window's zoom and its outer top-left corner there.
struct MainWindowOnPage {
  Size room;
  int zoom = 1;
  Point place;
};

// On a desktop, the window stands at the largest whole zoom up to the screen's that shows it
// whole, at its designed place, moved the least distance into view. A touch screen has no
// designed place and no pixel to spare: the window stands at the largest whole zoom that
// shows it whole, centred, whichever way the screen is turned.
MainWindowOnPage FitMainWindow(PageMetrics metrics, PageScreen screen);

}  // namespace brusko
