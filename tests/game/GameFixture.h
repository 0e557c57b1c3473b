// A game on a fake display with scripted figures, and ways to lay out a field by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "support/FakeDisplay.h"
#include "support/ReferenceRendering.h"
#include "support/ScriptedRandom.h"

namespace brusko::testing {

// In field pictures 'a'..'l' stand for the twelve figure colours and '.' for an empty cell.
inline TColor ColorOfLetter(char letter) {
  return letter == '.' ? 0 : FigureColors[static_cast<std::size_t>(letter - 'a')];
}

inline char LetterOfColor(TColor color) {
  if (color == 0) {
    return '.';
  }
  for (std::size_t i = 0; i < FigureColors.size(); ++i) {
    if (FigureColors[i] == color) {
      return static_cast<char>('a' + i);
    }
  }
  return '?';
}

// (row, ten cells) pairs; rows not listed are empty.
using FieldRows = std::vector<std::pair<int, std::string_view>>;

inline FieldMatrix MakeField(const FieldRows& rows) {
  FieldMatrix field;
  for (const auto& [row, cells] : rows) {
    for (int col = 1; col <= FieldColumns; ++col) {
      field.At(row, col) = ColorOfLetter(cells.at(static_cast<std::size_t>(col - 1)));
    }
  }
  return field;
}

// The whole field, rows −3..20, one line each, so a failed comparison shows a picture.
inline std::string FieldPicture(const FieldMatrix& field) {
  std::string picture;
  for (int row = FieldTopRow; row <= FieldBottomRow; ++row) {
    const std::string number = std::to_string(row);
    picture += std::string(4 - number.size(), ' ') + number + ' ';
    for (int col = 1; col <= FieldColumns; ++col) {
      picture += LetterOfColor(field.At(row, col));
    }
    picture += '\n';
  }
  return picture;
}

// The cells the blocks of the falling figure cover, as (row, column).
inline std::vector<std::pair<int, int>> FigureBlocks(const GameState& state) {
  std::vector<std::pair<int, int>> blocks;
  ForEachBlock(state.CurCells,
               [&](int i, int j) { blocks.emplace_back(state.PosY + i - 1, state.PosX + j - 1); });
  return blocks;
}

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

class GameTest : public ::testing::Test {
 protected:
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
    display_.well = RenderWell(game_.State(), withFallingFigure);
  }

  FakeDisplay display_;
  ScriptedRandom random_;
  Game game_{display_, random_};
};

}  // namespace brusko::testing
