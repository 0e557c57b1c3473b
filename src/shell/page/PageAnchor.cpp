// A box's place against the page's main window, across layouts.
#include "shell/page/PageAnchor.h"

namespace brusko {

Point KeptAgainst(Point place, PageAnchor was, PageAnchor now) {
  return {now.mainWindow.x + (place.x - was.mainWindow.x) * now.zoom / was.zoom,
          now.mainWindow.y + (place.y - was.mainWindow.y) * now.zoom / was.zoom};
}

}  // namespace brusko
