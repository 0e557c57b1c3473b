// Adds up the places of an element's parents.
#include "shell/WindowPlaces.h"

#include <algorithm>

namespace brusko {

Box PlaceInside(const Box& parent, const Box& child) {
  return {parent.left + child.left, parent.top + child.top, child.width, child.height};
}

std::size_t ParentIndex(std::span<const ElementDesign> elements, const ElementDesign& element) {
  return static_cast<std::size_t>(
      std::find_if(elements.begin(), elements.end(),
                   [&element](const ElementDesign& e) { return e.name == element.parent; }) -
      elements.begin());
}

int TextRoom(std::span<const ElementDesign> elements, const ElementDesign& label) {
  const auto parent =
      std::find_if(elements.begin(), elements.end(),
                   [&label](const ElementDesign& e) { return e.name == label.parent; });
  if (!label.autoSize || parent == elements.end()) {
    return label.box.width;
  }
  return parent->box.width - 1 - label.box.left;
}

Box BoxInWindow(std::span<const ElementDesign> elements, const ElementDesign& element) {
  Box box = element.box;
  for (std::string_view parent = element.parent;;) {
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [parent](const ElementDesign& e) { return e.name == parent; });
    if (found == elements.end()) {
      return box;
    }
    box = PlaceInside(found->box, box);
    parent = found->parent;
  }
}

}  // namespace brusko
