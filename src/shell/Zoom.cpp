// The zoom rule and the bevels at a zoom.
#include "shell/Zoom.h"

namespace brusko {

int ZoomForDpi(int dpi) {
  const int zoom = (dpi + DesignedDpi / 2) / DesignedDpi;
  return zoom < 1 ? 1 : zoom;
}

BevelStrokes ZoomedPanelBevels(Size designedPanel, BevelCut outer, BevelCut inner, int zoom) {
  BevelStrokes strokes = PanelBevels(designedPanel, outer, inner);
  for (std::size_t i = 0; i < strokes.count; ++i) {
    strokes.strokes[i].box = Zoomed(strokes.strokes[i].box, zoom);
  }
  return strokes;
}

std::array<BevelStroke, 2> ZoomedEtchedLine(Size designedBox, int zoom) {
  std::array<BevelStroke, 2> strokes = EtchedLine(designedBox);
  for (BevelStroke& stroke : strokes) {
    stroke.box = Zoomed(stroke.box, zoom);
  }
  return strokes;
}

}  // namespace brusko
