// Hands the page its windows, elements and menus, one record a call (PageRecords.h), and
// reads back where a window stands.
#pragma once

#include <span>

#include "painting/Geometry.h"
#include "shell/DrawnFrame.h"
#include "shell/page/PageRecords.h"

namespace brusko {

// The main window in its frame, with the look the page draws its menus, buttons and boxes
// in, at zoom with its outer corner at place; a touch screen's caption holds a pause box.
void AddMainWindow(Point place, int zoom, PageScreen screen);
// The main window's menu bar, built once.
void AddMenuBar();
// A box: its record, then the parts of the frame the page draws around it, then, where it
// has any, its own elements, which its table names.
void AddBox(PageWindow window, const DrawnFrame& frame, Point place, int zoom,
            std::span<const ElementDesign> elements = {});
// A window's outer left, top, width and height as the page has it.
Box PageWindowFrame(PageWindow window);

}  // namespace brusko
