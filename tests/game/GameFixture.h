// A game on a test display with scripted figures, started from positions laid out by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "support/FieldPictures.h"
#include "support/ReferenceRendering.h"
#include "support/ScriptedRandom.h"
#include "support/TestDisplay.h"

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

// A game that draws from a recording random source.
struct RecordingGame {
  explicit RecordingGame(std::vector<int> answers = {}) : random(std::move(answers)) {}

  TestDisplay display;
  RecordingRandom random;
  Game game{display, random};
};

// A falling figure for a position; its box's top-left cell at (posX, posY).
struct Figure {
  int shape;
  int rotation;
  int posX;
  int posY;
  TColor color = clRed;
};

class GameTest : public ::testing::Test {
 protected:
  // The game as it stands with another field, falling figure or score.
  GameState With(const FieldMatrix& field) const {
    GameState position = game_.State();
    position.Field = field;
    return position;
  }
  GameState With(const FieldMatrix& field, const Figure& figure) const {
    GameState position = With(field);
    position.CurShape = figure.shape;
    position.CurRotation = figure.rotation;
    position.CurCells = Figures(figure.shape, figure.rotation);
    position.CurColor = figure.color;
    position.PosX = figure.posX;
    position.PosY = figure.posY;
    return position;
  }

  // Starts the game there; the well then shows the field and the falling figure.
  void StartFrom(const GameState& position) { ASSERT_EQ(game_.StartFrom(position), std::nullopt); }
  void StartFrom(const FieldMatrix& field, const Figure& figure) { StartFrom(With(field, figure)); }

  Surface& Well() { return display_.Image1(); }
  Surface& Preview() { return display_.Image2(); }

  // Black at first, so a test sees whether the game painted every pixel it should.
  TestDisplay display_{clBlack};
  ScriptedRandom random_;
  Game game_{display_, random_};
};

}  // namespace brusko::testing
