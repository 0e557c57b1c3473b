// What only a window toolkit can do for the main window; each front end fills this in.
#pragma once

#include "game/Display.h"
#include "painting/Geometry.h"
#include "shell/TimerDriver.h"

namespace brusko {

// The front end builds the widgets from the tables below the toolkit, turns native events
// into calls of MainWindowCore and does these few things for it. It never touches the
// game, the score or the surfaces' pixels: it only shows them.
//
// MainWindowCore is called only from the front end's event loop, one event at a time. No
// call here waits for a person, and none calls MainWindowCore back before it returns: the
// message boxes (WindowTexts::ShowMessage) and the about box open and return at once, and
// when one closes, the front end's event loop reports what became of it through
// MainWindowCore::MessageClosed or MainWindowCore::AboutBoxClosed, as an event of its own.
// A desktop that runs a modal box posts its outcome to its own queue rather than
// reporting it from inside the call.
class FrontEnd : public WindowTexts, public TimerDriver {
 public:
  // The main window's outer rectangle on the screen, frame included, and the about box's
  // outer size: what its first showing is centred by.
  virtual Box MainWindowFrame() const = 0;
  virtual Size AboutBoxFrameSize() const = 0;

  // Opens the about box modally with its outer top-left corner at place.
  virtual void ShowAboutBox(Point place) = 0;

  virtual void CloseMainWindow() = 0;

  // Puts on screen what was painted inside these rectangles of Image1's and Image2's
  // surfaces; an empty rectangle means nothing changed there.
  virtual void ShowPainted(Box image1, Box image2) = 0;
};

}  // namespace brusko
