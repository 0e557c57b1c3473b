// A game on the windowless front end for the benchmarks, and the fields and figures they
// set up by hand.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "painting/CellPainting.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "support/MainWindowCoreTestAccess.h"

namespace brusko::bench {

inline constexpr std::uint32_t GameSeed = 20240601;

// Shapes worth comparing: the single block, the T (a four-block figure), the cross and the
// bar of four.
inline constexpr int SingleBlock = 10;
inline constexpr int TShape = 3;
inline constexpr int Cross = 8;
inline constexpr int BarOfFour = 4;

// The main window's logic as every front end drives it, with its game and well at hand.
struct GameRig {
  NullFrontEnd frontEnd;
  SeededRandom random{GameSeed};
  MainWindowCore core{frontEnd, random};
  Game& game = MainWindowCoreTestAccess::GameOf(core);
  Surface& well = MainWindowCoreTestAccess::Image1Of(core);
};

// Puts a figure at (posX, posY) in the well and paints it, as TakeNextFigure and
// DrawFigure would, without drawing the next figure.
inline void PlaceFigure(Game& game, int shape, int posX, int posY) {
  GameState& s = game.State();
  s.CurShape = shape;
  s.CurRotation = 1;
  s.CurCells = Figures(shape, 1);
  s.CurColor = clRed;
  s.PosX = posX;
  s.PosY = posY;
  game.DrawFigure();
}

// Rows 17..20 full under a stack reaching row 1 whose rows each keep one hole: every one of
// the four clearings moves everything above it.
inline FieldMatrix WorstClearingField() {
  constexpr int FirstFullRow = FieldBottomRow - 3;
  FieldMatrix field;
  for (int row = 1; row <= FieldBottomRow; ++row) {
    const int hole = row >= FirstFullRow ? 0 : 1 + row % FieldColumns;
    for (int col = 1; col <= FieldColumns; ++col) {
      if (col != hole) {
        field.At(row, col) = FigureColors[static_cast<std::size_t>((row + col) % ColorCount)];
      }
    }
  }
  return field;
}

// Puts the worst field back with a score of 0, and paints the well from scratch as the
// field shows it: a grey well, then every block a cell at a time, as the landings did.
inline void PaintWorstFromScratch(GameRig& t, const FieldMatrix& worst) {
  t.game.State().Field = worst;
  t.game.State().Score = 0;
  ClearSurface(t.well);
  for (int row = 1; row <= FieldBottomRow; ++row) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (worst.Occupied(row, col)) {
        DrawCell(row, col, worst.At(row, col), t.well);
      }
    }
  }
  t.well.TakeDamage();
}

// Fills the rig with the worst field, its cells painted; unless one clearing of it scores
// exactly four rows, skips the benchmark and returns false.
inline bool SetUpWorstClearing(benchmark::State& state, GameRig& t, const FieldMatrix& worst) {
  t.core.NewGame();
  PaintWorstFromScratch(t, worst);
  t.game.ClearFullLines();
  if (t.game.State().Score != 40) {
    state.SkipWithError("the prepared field does not clear exactly four rows");
    return false;
  }
  return true;
}

// One worst clearing. Only the field and the score are refilled: the well keeps what the
// last clearing left, which costs the same to move again as the picture of the worst field.
inline void ClearWorstAgain(GameRig& t, const FieldMatrix& worst) {
  t.game.State().Field = worst;
  t.game.State().Score = 0;
  t.game.ClearFullLines();
}

}  // namespace brusko::bench
