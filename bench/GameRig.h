// The rules on a test display for the benchmarks, and the positions they start from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/Game.h"
#include "support/TestDisplay.h"

namespace brusko::bench {

inline constexpr std::uint32_t GameSeed = 20240601;

// Shapes worth comparing: the single block, the T (a four-block figure), the cross and the
// bar of four.
inline constexpr int SingleBlock = 10;
inline constexpr int TShape = 3;
inline constexpr int Cross = 8;
inline constexpr int BarOfFour = 4;

// A game and the surfaces it paints on, the labels and the timer it sets; nothing else.
struct GameRig {
  testing::TestDisplay display;
  SeededRandom random{GameSeed};
  Game game{display, random};
  Surface& well = display.Image1();
};

// Starts the game from the position. A benchmark's positions are fixed, so one refused is
// the benchmark's own fault, and the run stops with what was wrong.
inline void StartFromFixed(Game& game, const GameState& position) {
  if (const std::optional<std::string> fault = game.StartFrom(position)) {
    std::fprintf(stderr, "position refused: %s\n", fault->c_str());
    std::abort();
  }
}

// Starts the game again with a figure of the shape, first orientation, at (posX, posY);
// the well is painted afresh.
inline void PlaceFigure(Game& game, int shape, int posX, int posY) {
  GameState position = game.State();
  position.CurShape = shape;
  position.CurRotation = 1;
  position.CurCells = Figures(shape, 1);
  position.CurColor = clRed;
  position.PosX = posX;
  position.PosY = posY;
  StartFromFixed(game, position);
}

// Runs act on a copy of the game, so that every run starts from the same state without
// painting it again: the well keeps what the last run left. The copy (about 1 KB, nearly
// all of it the field, as BM_CopyFieldMatrix measures alone) is part of every run.
template <typename Act>
void FromTheSameState(const Game& game, Act&& act) {
  Game again = game;
  act(again);
}

// Rows 17..20 full under a stack reaching row 1 whose rows each keep one hole, in column
// 1 + (row × holeStep) mod 10: every one of the four clearings moves everything above it.
inline FieldMatrix WorstClearingField(int holeStep = 1) {
  constexpr int FirstFullRow = FieldBottomRow - 3;
  FieldMatrix field;
  for (int row = 1; row <= FieldBottomRow; ++row) {
    const int hole = row >= FirstFullRow ? 0 : 1 + row * holeStep % FieldColumns;
    for (int col = 1; col <= FieldColumns; ++col) {
      if (col != hole) {
        field.At(row, col) = FigureColors[static_cast<std::size_t>((row + col) % ColorCount)];
      }
    }
  }
  return field;
}

// The worst clearing as a position set up from outside holds it: holes that wander across
// the well, the bar of four upright in the hidden rows −3..0, a score of 0.
inline GameState StartedClearingPosition() {
  GameState position;
  position.Field = WorstClearingField(7);
  position.CurShape = BarOfFour;
  position.CurRotation = 2;
  position.CurCells = Figures(BarOfFour, 2);
  position.PosY = FieldTopRow;  // the upright bar fills its box's rows 1..4
  position.Score = 0;
  return position;
}

// Starts the rig's game from the worst field with a score of 0: the well painted from
// scratch as the field shows it, a grey well, then every block a cell at a time, as the
// landings did. Nothing is left to show.
inline void PaintWorstFromScratch(GameRig& t, const FieldMatrix& worst) {
  GameState position = t.game.State();
  position.Field = worst;
  position.Score = 0;
  StartFromFixed(t.game, position);
  t.well.TakeDamage();
}

// Whether clearing the game's full rows, on a copy, scores exactly four rows from a score of 0.
inline bool ClearsFourRows(const Game& game) {
  bool four = false;
  FromTheSameState(game, [&](Game& again) {
    again.ClearFullLines();
    four = again.State().Score == 40;
  });
  return four;
}

// Starts the rig's game from the worst field; false unless clearing it scores exactly four rows.
inline bool SetUpWorstClearing(GameRig& t, const FieldMatrix& worst) {
  t.game.NewGame();
  PaintWorstFromScratch(t, worst);
  return ClearsFourRows(t.game);
}

// One worst clearing, from the worst field again; the well keeps what the last clearing
// left, which costs the same to move again as the picture of the worst field.
inline void ClearWorstAgain(const GameRig& t) {
  FromTheSameState(t.game, [](Game& game) { game.ClearFullLines(); });
}

}  // namespace brusko::bench
