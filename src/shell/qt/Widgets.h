// What the Qt windows share: the builder that makes a window's elements from its table, the
// opening of a modal box, and the game's keys and the designed fonts as Qt sees them.
#pragma once

#include <QDialog>
#include <functional>
#include <span>
#include <vector>

#include "shell/Design.h"
#include "shell/Key.h"

namespace brusko {

class MainWindowCore;

// The same rectangle on either side of the toolkit.
inline constexpr auto BoxOf = [](QRect r) { return Box{r.x(), r.y(), r.width(), r.height()}; };
inline constexpr auto RectOf = [](const Box& b) { return QRect(b.left, b.top, b.width, b.height); };

// qtKey is a Qt::Key value, as QKeyEvent::key() reports it.
Key KeyFromQt(int qtKey);

// Makes the dialog font's clone and its stand-in known to Qt and gives the font to the
// message boxes: once, before the first window is built.
void RegisterDialogFont();
QFont FontOf(const FontDesign& design);

// The elements of a window's table where the placement rule puts them, each named as in the
// table and nested in its parent; those whose parent is the window itself go into client,
// inside its contents margins.
// Panels and the etched line are painted with their bevel strokes, and a Canvas shows core's
// surface of its image one to one, without copying a pixel; core must outlive the window.
// Returns the widgets built, one for each element, in the table's order.
std::vector<QWidget*> BuildElements(QWidget& client, std::span<const ElementDesign> elements,
                                    const MainWindowCore* core = nullptr);

// Names window as the tables do, gives it its title and fixes its size to what it holds,
// inside. Where the platform leaves the frame to the program (Wayland), also draws the
// classic frame around that, with the title in its caption, and gives its contents the
// margins inside it: called before the elements are built into it.
void DressWindow(QWidget& window, std::string_view name, std::string_view title, Size inside);

// For a window that fixes its own size as it is shown, such as a message box: where the
// platform leaves the frame to the program, takes the frame off and gives the contents the
// drawn frame's margins, before the window is shown, and says whether it did; DrawFrame then
// draws the frame around the size the window took, titled with its title.
bool LeaveRoomForFrame(QWidget& window);
void DrawFrame(QWidget& window);

// Opens box application-modal and returns at once. When it closes, the event loop hands the
// activation back to the window that had it and then calls closed with the box's result.
// Window managers usually hand it back themselves, but not all of them, and without one
// nobody does: the main window would then miss the keys that follow a message box.
void OpenModal(QDialog& box, std::function<void(int result)> closed);

}  // namespace brusko
