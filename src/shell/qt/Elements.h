// The builder that makes a window's widgets from its table of designed elements.
#pragma once

#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "shell/Design.h"

namespace brusko {

class MainWindowCore;

// The same rectangle on either side of the toolkit.
inline constexpr auto BoxOf = [](QRect r) { return Box{r.x(), r.y(), r.width(), r.height()}; };
inline constexpr auto RectOf = [](const Box& b) { return QRect(b.left, b.top, b.width, b.height); };

// The elements of a window's table where the placement rule puts them, each named as in the
// table for tools that inspect widgets, and nested in its parent; those whose parent is the
// window itself go into client, inside its contents margins, or from origin where given: a
// window's outer corner for the frame it draws itself.
// Returns the widgets built, one for each element, in the table's order: what a window finds
// its elements by.
std::vector<QWidget*> BuildElements(QWidget& client, std::span<const ElementDesign> elements,
                                    const MainWindowCore* core = nullptr,
                                    std::optional<QPoint> origin = {});

// What Qt has no widget for, painted from the element's look: a panel in the window colour
// framed by its bevels (a caption in its shade and its title, a close box with its cross, a
// button that closes the window), the etched line over the parent's background, and a canvas
// showing core's surface of its image one to one, without copying a pixel; core must outlive
// the widget.
QWidget* NewDrawnElement(const ElementDesign& design, const MainWindowCore* core, QWidget& parent);

}  // namespace brusko
