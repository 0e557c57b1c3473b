// The classic frame a window draws around itself where the platform leaves the frame to the
// program: on Wayland.
#pragma once

#include <QWidget>
#include <string_view>

#include "shell/DrawnFrame.h"

namespace brusko {

// Names window as the tables do (name), gives it its title and fixes its size to what it
// holds, inside. Where the platform leaves the frame to the program, also draws the frame
// around that, with the title in its caption, and gives its contents the margins inside it:
// called before the elements are built into it.
void DressWindow(QWidget& window, std::string_view name, std::string_view title, Size inside);

// For a window that fixes its own size as it is shown, such as a message box: where the
// platform leaves the frame to the program, takes the frame off and gives the contents the
// drawn frame's margins, before the window is shown, and says whether it did. DrawFrame then
// draws the frame around the size the window took, with its title in the caption and a close
// box that closes it or, where it is not closable, is greyed and does nothing; name is the
// window's own name in the tables.
bool LeaveRoomForFrame(QWidget& window);
void DrawFrame(QWidget& window, std::string_view name, Closable closable = Closable::Yes);

}  // namespace brusko
