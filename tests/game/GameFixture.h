// A game in a windowless main window with scripted figures, and fields laid out by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "support/FieldPictures.h"
#include "support/MainWindowCoreTestAccess.h"
#include "support/ReferenceRendering.h"
#include "support/ScriptedRandom.h"

namespace brusko::testing {

// Records what a game asks of its random source: 0 for a seeding, n for a draw in 0..n−1.
// Answers the draws from a script, then with 0.
class RecordingRandom final : public RandomSource {
 public:
  explicit RecordingRandom(std::vector<int> answers = {}) : answers_(std::move(answers)) {}
  void Randomize() override { calls.push_back(0); }
  int Random(int n) override {
    calls.push_back(n);
    return next_ < answers_.size() ? answers_[next_++] : 0;
  }

  std::vector<int> calls;

 private:
  std::vector<int> answers_;
  std::size_t next_ = 0;
};

// A window whose game draws from a recording random source.
struct RecordingWindow {
  explicit RecordingWindow(std::vector<int> answers = {}) : random(std::move(answers)) {}

  NullFrontEnd frontEnd;
  RecordingRandom random;
  MainWindowCore core{frontEnd, random};
  Game& game = MainWindowCoreTestAccess::GameOf(core);
};

class GameTest : public ::testing::Test {
 protected:
  // Black at first, so a test sees whether the game painted every pixel it should.
  GameTest() {
    Well() = Surface{WellWidth, WellHeight, clBlack};
    Preview() = Surface{PreviewSize, PreviewSize, clBlack};
  }

  // Sets the falling figure directly; paints nothing.
  void PlaceFigure(int shape, int rotation, int posX, int posY, TColor color = clRed) {
    GameState& state = game_.State();
    state.CurShape = shape;
    state.CurRotation = rotation;
    state.CurCells = Figures(shape, rotation);
    state.CurColor = color;
    state.PosX = posX;
    state.PosY = posY;
  }

  // Paints the well as the game would have left it, so a test starts from a true picture.
  void PaintWellFromState(bool withFallingFigure = true) {
    Well() = RenderWell(game_.State(), withFallingFigure);
  }

  Surface& Well() { return MainWindowCoreTestAccess::Image1Of(core_); }
  Surface& Preview() { return MainWindowCoreTestAccess::Image2Of(core_); }
  bool TimerEnabled() const { return core_.Timer1().Enabled(); }
  int TimerInterval() const { return core_.Timer1().Interval(); }

  NullFrontEnd frontEnd_;
  ScriptedRandom random_;
  MainWindowCore core_{frontEnd_, random_};
  Game& game_ = MainWindowCoreTestAccess::GameOf(core_);
};

}  // namespace brusko::testing
