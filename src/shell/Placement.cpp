// Places an element by its table, the zoom and its text, and zooms its bevels.
#include "shell/Placement.h"

#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"

namespace brusko {

PlacedElement PlaceElement(std::span<const ElementDesign> window, const ElementDesign& element,
                           int zoom, const MeasureText& measure) {
  PlacedElement placed{.box = Zoomed(BoxInWindow(window, element), zoom),
                       .font = element.font,
                       .strokes = ZoomedStrokes(element, zoom)};
  placed.font.pixelHeight *= zoom;
  if (element.kind == ElementKind::Label && element.autoSize) {
    // Faces that stand in for a designed one often set a text a few pixels wider than the
    // box it was designed for.
    const int room = Zoomed(TextRoom(window, element), zoom);
    FontDesign font = placed.font;
    placed.font.pixelHeight = LargestFittingSize(placed.font.pixelHeight, room, [&](int size) {
      font.pixelHeight = size;
      return measure(font, element.text).width;
    });
    const Size line = measure(placed.font, element.text);
    placed.box.width = line.width;
    placed.box.height = line.height;
  }
  placed.inParent = {Zoomed(element.box.left, zoom), Zoomed(element.box.top, zoom),
                     placed.box.width, placed.box.height};
  return placed;
}

BevelStrokes ZoomedPanelBevels(Size designedPanel, BevelCut outer, BevelCut inner, int zoom) {
  BevelStrokes strokes = PanelBevels(designedPanel, outer, inner);
  for (std::size_t i = 0; i < strokes.count; ++i) {
    strokes.strokes[i].box = Zoomed(strokes.strokes[i].box, zoom);
  }
  return strokes;
}

BevelStrokes ZoomedStrokes(const ElementDesign& element, int zoom) {
  const Size size{element.box.width, element.box.height};
  if (element.kind == ElementKind::Panel) {
    return ZoomedPanelBevels(size, element.outerBevel, element.innerBevel, zoom);
  }
  BevelStrokes strokes;
  if (element.kind == ElementKind::EtchedLine) {
    for (BevelStroke stroke : EtchedLine(size)) {
      stroke.box = Zoomed(stroke.box, zoom);
      strokes.strokes[strokes.count++] = stroke;
    }
  }
  return strokes;
}

}  // namespace brusko
