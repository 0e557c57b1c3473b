// The main window's handlers: the drop timer's tick, the keyboard and the menu commands.
#pragma once

#include "game/Display.h"
#include "game/Game.h"
#include "shell/Key.h"

namespace brusko {

// What the handlers ask of the window itself, beyond the game's display.
class WindowActions {
 public:
  virtual ~WindowActions() = default;
  virtual void CloseMainWindow() = 0;
  // Modal: returns when the about box has closed.
  virtual void ShowAboutBox() = 0;
};

// The game's run state is Timer1's Enabled flag: enabled is running; disabled is paused,
// finished, or suspended while the New question is open.
class MainWindowHandlers {
 public:
  MainWindowHandlers(Game& game, Display& display, WindowActions& window)
      : game_(game), display_(display), window_(window) {}

  void Timer1Timer();
  void FormKeyDown(Key key);
  void mnuNewClick();
  void mnuExitClick();
  void mnuAboutClick();

 private:
  void StepDown();

  Game& game_;
  Display& display_;
  WindowActions& window_;
};

}  // namespace brusko
