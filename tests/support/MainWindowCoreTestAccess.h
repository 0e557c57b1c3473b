// For tests only: reaches past the main window's handlers into its game and surfaces, to
// lay out a field or a figure by hand and to compare what was painted.
#pragma once

#include "shell/MainWindowCore.h"

namespace brusko {

class MainWindowCoreTestAccess {
 public:
  static Game& GameOf(MainWindowCore& core) { return core.game_; }
  static const Game& GameOf(const MainWindowCore& core) { return core.game_; }
  static GameState& StateOf(MainWindowCore& core) { return core.game_.State(); }
  static const GameState& StateOf(const MainWindowCore& core) { return core.game_.State(); }
  static Surface& Image1Of(MainWindowCore& core) { return core.well_; }
  static Surface& Image2Of(MainWindowCore& core) { return core.preview_; }
  // Keeps ticks away from a test that does not ask for them.
  static void SetTimer1Interval(MainWindowCore& core, int milliseconds) {
    core.timer1_.SetInterval(milliseconds);
  }
};

}  // namespace brusko
