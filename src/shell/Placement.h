// The one rule that puts a designed element on a screen: its box, its font and its bevels
// at a zoom. Every front end places every element of every window through it.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "painting/Geometry.h"
#include "shell/Design.h"

namespace brusko {

// The width and height of text's one line set in font, in the screen's pixels.
using MeasureText = std::function<Size(const FontDesign& font, std::string_view text)>;

struct PlacedElement {
  Box box{};               // in the window's client area, in the screen's pixels
  Box inParent{};          // the same, from its parent's top-left corner
  FontDesign font{};       // the face and the pixel height its text is set in there
  BevelStrokes strokes{};  // what it draws of bevels, in its own box, in painting order
};

// element of the window whose table is window, on a screen where each designed pixel is
// zoom × zoom pixels:
// - its box is its place in the client area, through all its parents, times zoom, so the
//   client area is the design times zoom;
// - its text is its designed pixel height times zoom; a label that takes the size of its
//   text is set in the largest size up to that which keeps it within its room (TextRoom),
//   as measure finds it, and is as large as that one line;
// - its bevel lines are zoom pixels wide.
PlacedElement PlaceElement(std::span<const ElementDesign> window, const ElementDesign& element,
                           int zoom, const MeasureText& measure);

// A panel's bevels for its designed size, each stroke zoom pixels wide.
BevelStrokes ZoomedPanelBevels(Size designedPanel, BevelCut outer, BevelCut inner, int zoom);
// What a designed element draws of bevels at zoom, in its own zoomed box: a panel's bevels,
// an etched line's two rows, nothing for the other kinds.
BevelStrokes ZoomedStrokes(const ElementDesign& element, int zoom);

}  // namespace brusko
