// The main window without a toolkit: one game, its two surfaces, Timer1 and the handlers.
#pragma once

#include <optional>

#include "game/Display.h"
#include "game/Game.h"
#include "game/RandomSource.h"
#include "painting/Geometry.h"
#include "painting/Surface.h"
#include "shell/DropTimer.h"
#include "shell/FrontEnd.h"
#include "shell/Key.h"

namespace brusko {

// A front end creates one for its main window, calls NewGame as the last step of its
// FormCreate and then forwards the tick of its timer, the keys and the three menu commands.
// After every event handled here, and before a message box opens, the front end is handed
// what was painted, so no front end has to remember to show it.
//
// The game's run state is Timer1's Enabled flag: enabled is running; disabled is paused,
// finished, or suspended while the New question is open.
class MainWindowCore final : private Display {
 public:
  // Plays with figures from random, which must outlive the window, or where it is null
  // from the clock-seeded generator.
  explicit MainWindowCore(FrontEnd& frontEnd, RandomSource* random = nullptr);
  MainWindowCore(FrontEnd& frontEnd, RandomSource& random) : MainWindowCore(frontEnd, &random) {}
  MainWindowCore(const MainWindowCore&) = delete;
  MainWindowCore& operator=(const MainWindowCore&) = delete;

  void NewGame();
  void Timer1Timer();
  void FormKeyDown(Key key);
  void mnuNewClick();
  void mnuExitClick();
  void mnuAboutClick();

  // Image1's and Image2's surfaces, for the front end to show as they are.
  const Surface& Image1() const { return well_; }
  const Surface& Image2() const { return preview_; }
  const DropTimer& Timer1() const { return timer1_; }
  bool IsGameOver() const { return game_.IsGameOver(); }

 private:
  friend class MainWindowCoreTestAccess;  // tests/support: sets up fields and figures by hand

  // Display, for the game
  void SetLabelText(LabelId label, std::string_view text) override;
  bool TimerEnabled() const override { return timer1_.Enabled(); }
  void SetTimerEnabled(bool enabled) override { timer1_.SetEnabled(enabled); }
  void SetTimerInterval(int milliseconds) override { timer1_.SetInterval(milliseconds); }
  MessageResult ShowMessage(std::string_view text, std::string_view caption, MessageIcon icon,
                            MessageButtons buttons) override;
  Surface& WellSurface() override { return well_; }
  Surface& PreviewSurface() override { return preview_; }

  // A figure that has touched down can still slide or turn until this step lands it.
  void StepDown();
  void ShowPaintedChanges();

  FrontEnd& frontEnd_;
  ClockRandom clockRandom_;
  RandomSource& random_;
  Surface well_;
  Surface preview_;
  DropTimer timer1_;
  Game game_;
  // Where the about box last closed; nothing until it has been shown once.
  std::optional<Point> aboutBoxPlace_;
};

}  // namespace brusko
