// The frame of the page's message box, around the room its text and buttons take.
#pragma once

#include <string_view>

#include "game/Display.h"
#include "painting/Geometry.h"
#include "shell/DrawnFrame.h"

namespace brusko {

struct FramedMessage {
  DrawnFrame frame;
  Point place;
};

// The frame around room, in designed pixels, with caption in it, at zoom, centred on the main
// window as the about box first opens: the New question, which must be answered, has its
// close box drawn disabled.
FramedMessage FrameMessage(Size room, std::string_view caption, MessageButtons buttons, int zoom,
                           Box mainWindow);

}  // namespace brusko
