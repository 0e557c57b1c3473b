// What only a window toolkit can do for the main window; each front end fills this in.
#pragma once

#include <string_view>

#include "game/Display.h"
#include "painting/Geometry.h"
#include "painting/Surface.h"
#include "shell/DropTimer.h"

namespace brusko {

// The front end builds the widgets, turns native events into calls of MainWindowCore and
// does these few things for it. It never touches the game, the score or the surfaces'
// pixels: it only shows them.
class FrontEnd : public TimerDriver {
 public:
  // Texts are UTF-8.
  virtual void SetLabelText(LabelId label, std::string_view text) = 0;

  // Modal: returns only when the box has been closed. The buttons carry the platform's
  // own captions.
  virtual MessageResult ShowMessage(std::string_view text, std::string_view caption,
                                    MessageIcon icon, MessageButtons buttons) = 0;

  // The main window's outer rectangle on the screen, frame included, and the about box's
  // outer size: what its first showing is centred by.
  virtual Box MainWindowFrame() const = 0;
  virtual Size AboutBoxFrameSize() const = 0;

  // Shows the about box modally with its outer top-left corner at place; returns where
  // that corner was when the box closed.
  virtual Point ShowAboutBox(Point place) = 0;

  virtual void CloseMainWindow() = 0;

  // Puts on screen what was painted inside these rectangles of Image1's and Image2's
  // surfaces; an empty rectangle means nothing changed there.
  virtual void ShowPainted(Box image1, Box image2) = 0;
};

}  // namespace brusko
