// Where a designed element lies in its window's client area, for toolkits that put every
// element straight into the window instead of nesting panels.
#pragma once

#include <span>

#include "shell/Design.h"

namespace brusko {

// child, placed in parent, moved to where it lies in parent's own parent.
Box PlaceInside(const Box& parent, const Box& child);

// element's box moved by the places of all its parents; elements lists the window's
// elements, and a parent that is none of them is the window itself.
Box BoxInWindow(std::span<const ElementDesign> elements, const ElementDesign& element);

// The index in elements of element's parent; elements.size() where the parent is the
// window itself.
std::size_t ParentIndex(std::span<const ElementDesign> elements, const ElementDesign& element);

// How wide label's text may be set: its own box, or for a label that takes the size of its
// text, what its parent leaves it short of the parent's right bevel line.
int TextRoom(std::span<const ElementDesign> elements, const ElementDesign& label);

}  // namespace brusko
