// Keeps a box's place against the page's main window while the page is laid out again.
#pragma once

#include "painting/Geometry.h"

namespace brusko {

// Where the main window stood, and at what zoom: what a box's place is taken against.
struct PageAnchor {
  Point mainWindow;
  int zoom = 1;
};

// place, taken when the main window stood at was, where it stands against the main window
// at now: as far from its corner, in designed pixels, at now's zoom.
Point KeptAgainst(Point place, PageAnchor was, PageAnchor now);

}  // namespace brusko
