// What only a window toolkit can do for the main window; each front end fills this in.
#pragma once

#include "game/Display.h"
#include "painting/Geometry.h"
#include "painting/Surface.h"
#include "shell/DropTimer.h"

namespace brusko {

// The front end builds the widgets from the tables below the toolkit, turns native events
// into calls of MainWindowCore and does these few things for it. It never touches the
// game, the score or the surfaces' pixels: it only shows them.
//
// No call here waits for a person. The message boxes (WindowTexts::ShowMessage) and the
// about box open and return at once; when one closes, the front end reports what became of
// it through MainWindowCore::MessageClosed or MainWindowCore::AboutBoxClosed. A desktop
// front end may run its modal box inside the call and report as the box returns.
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
