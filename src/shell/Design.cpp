// The bevel rule: which one-pixel strokes make a raised or lowered edge.
#include "shell/Design.h"

namespace brusko {

namespace {

// Adds one bevel around box, then shrinks box inside it.
void AddBevel(BevelStrokes& out, Box& box, BevelCut cut) {
  if (cut == BevelCut::None || box.width <= 0 || box.height <= 0) {
    return;
  }
  const std::uint32_t lit = cut == BevelCut::Raised       ? BevelHighlight
                            : cut == BevelCut::WindowEdge ? DialogFace
                            : cut == BevelCut::Pushed     ? BevelDarkShadow
                                                          : BevelShadow;
  const std::uint32_t dark = cut == BevelCut::Raised       ? BevelShadow
                             : cut == BevelCut::WindowEdge ? BevelDarkShadow
                                                           : BevelHighlight;
  const auto add = [&out](Box stroke, std::uint32_t color) {
    out.strokes[out.count++] = {stroke, color};
  };
  add({box.left, box.top, box.width - 1, 1}, lit);
  add({box.left, box.top, 1, box.height - 1}, lit);
  add({box.Right() - 1, box.top, 1, box.height}, dark);
  add({box.left, box.Bottom() - 1, box.width, 1}, dark);
  box = {box.left + 1, box.top + 1, box.width - 2, box.height - 2};
}

}  // namespace

BevelStrokes PanelBevels(Size panel, BevelCut outer, BevelCut inner) {
  BevelStrokes out;
  Box box{0, 0, panel.width, panel.height};
  AddBevel(out, box, outer);
  AddBevel(out, box, inner);
  return out;
}

std::array<BevelStroke, 2> EtchedLine(Size box) {
  return {{{{0, 0, box.width, 1}, BevelShadow}, {{0, 1, box.width, 1}, BevelHighlight}}};
}

}  // namespace brusko
