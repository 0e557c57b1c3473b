// Frames the page's message box and places it.
#include "shell/web/MessageFrame.h"

#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/Zoom.h"
#include "shell/page/PageFit.h"

namespace brusko {

// Pairs two results in different units: the frame's parts stay in designed pixels, while the
// corner is found from the outer size zoomed to device pixels.
FramedMessage FrameMessage(Size room, std::string_view caption, MessageButtons buttons, int zoom,
                           Box mainWindow) {
  const Size outer = Zoomed(OuterSize(room, PageBoxFrame), zoom);
  return {FrameAround(MessageBoxName, room, caption, ClosableOf(buttons)),
          CentreOnMainWindow(mainWindow, outer)};
}

}  // namespace brusko
