// The rules at work on a windowless display: one move, one turn, the worst row clearing,
// a new game, and whole games played by a random player.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>

#include "NullDisplay.h"
#include "game/Game.h"

namespace brusko::bench {
namespace {

constexpr std::uint32_t GameSeed = 20240601;

// Shapes worth comparing: the single block, the T (a four-block figure) and the cross.
constexpr int SingleBlock = 10;
constexpr int TShape = 3;
constexpr int Cross = 8;
constexpr int BarOfFour = 4;

// A game and everything it reaches, in construction order.
struct GameRig {
  NullDisplay display;
  SeededRandom random{GameSeed};
  Game game{display, random};
};

// Puts a figure at (posX, posY) in the well and paints it, as TakeNextFigure and
// DrawFigure would, without drawing the next figure.
void PlaceFigure(Game& game, int shape, int posX, int posY) {
  GameState& s = game.State();
  s.CurShape = shape;
  s.CurRotation = 1;
  s.CurCells = Figures(shape, 1);
  s.CurColor = clRed;
  s.PosX = posX;
  s.PosY = posY;
  game.DrawFigure();
}

void BM_MoveDown(benchmark::State& state) {
  GameRig t;
  t.game.NewGame();
  constexpr int Row = 1;  // high in the well, every block in sight
  PlaceFigure(t.game, static_cast<int>(state.range(0)), 4, Row);
  for (auto _ : state) {
    t.game.MoveDown();
    // Back up without repainting, so every step erases and draws the same cells.
    t.game.State().PosY = Row;
  }
}
BENCHMARK(BM_MoveDown)->ArgName("shape")->Arg(SingleBlock)->Arg(TShape)->Arg(Cross);

void BM_RotateFigure(benchmark::State& state) {
  GameRig t;
  t.game.NewGame();
  PlaceFigure(t.game, static_cast<int>(state.range(0)), 4, 8);
  for (auto _ : state) {
    if (t.game.CanRotate()) {
      t.game.RotateFigure();
    }
  }
}
// The T has four different orientations; the bar of four has two.
BENCHMARK(BM_RotateFigure)->ArgName("shape")->Arg(TShape)->Arg(BarOfFour);

// Rows 17..20 full under a stack reaching row 1 whose rows each keep one hole: every one of
// the four clearings shifts and repaints everything above it.
FieldMatrix WorstClearingField() {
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

// Fills the rig with the worst field, its cells painted, and checks one clearing.
bool SetUpWorstClearing(GameRig& t, const FieldMatrix& worst, benchmark::State& state) {
  t.game.NewGame();
  t.game.State().Field = worst;
  for (int row = 1; row <= FieldBottomRow; ++row) {
    for (int col = 1; col <= FieldColumns; ++col) {
      if (worst.Occupied(row, col)) {
        DrawCell(row, col, worst.At(row, col), t.display.WellSurface());
      }
    }
  }
  t.game.State().Score = 0;
  t.game.ClearFullLines();
  if (t.game.State().Score != 40) {
    state.SkipWithError("the prepared field does not clear exactly four rows");
    return false;
  }
  return true;
}

// The refill (a 960-byte copy of the field) is inside the timed region; BM_CopyFieldMatrix
// measures it alone.
void BM_ClearFullLinesWorst(benchmark::State& state) {
  GameRig t;
  const FieldMatrix worst = WorstClearingField();
  if (!SetUpWorstClearing(t, worst, state)) {
    return;
  }
  for (auto _ : state) {
    t.game.State().Field = worst;
    t.game.State().Score = 0;
    t.game.ClearFullLines();
  }
}
BENCHMARK(BM_ClearFullLinesWorst);

// The same with the refill outside the timed region; pausing the clock has its own cost,
// well below a clearing's.
void BM_ClearFullLinesWorstPausedRefill(benchmark::State& state) {
  GameRig t;
  const FieldMatrix worst = WorstClearingField();
  if (!SetUpWorstClearing(t, worst, state)) {
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    t.game.State().Field = worst;
    t.game.State().Score = 0;
    state.ResumeTiming();
    t.game.ClearFullLines();
  }
}
BENCHMARK(BM_ClearFullLinesWorstPausedRefill);

void BM_CopyFieldMatrix(benchmark::State& state) {
  const FieldMatrix worst = WorstClearingField();
  FieldMatrix target;
  for (auto _ : state) {
    benchmark::DoNotOptimize(worst);
    target = worst;
    benchmark::DoNotOptimize(target);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sizeof(FieldMatrix)));
}
BENCHMARK(BM_CopyFieldMatrix);

// What every landing pays when no row is full: the scan and the score label.
void BM_ClearFullLinesNoneFull(benchmark::State& state) {
  GameRig t;
  t.game.NewGame();
  for (auto _ : state) {
    t.game.ClearFullLines();
  }
}
BENCHMARK(BM_ClearFullLinesNoneFull);

void BM_NewGame(benchmark::State& state) {
  GameRig t;
  for (auto _ : state) {
    t.game.NewGame();
  }
}
BENCHMARK(BM_NewGame);

int Uniform(std::mt19937& engine, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(engine);
}

struct GameTally {
  std::int64_t landings = 0;
  std::int64_t rows = 0;
};

// A player with no plan: turns the figure a random number of times, shifts it a random
// number of columns to one side, then drops it with Space, each step only when its test
// allows it, until a figure comes to rest in the spawn row. Shifting by a whole random
// distance spreads the figures over the well; single random steps would pile them up in
// the middle and end every game after a dozen figures.
void PlayRandomGame(Game& game, std::mt19937& player, GameTally& tally) {
  game.NewGame();
  while (!game.IsGameOver()) {
    for (int turns = Uniform(player, 0, RotationCount - 1); turns > 0; --turns) {
      if (game.CanRotate()) {
        game.RotateFigure();
      }
    }
    const int shift = Uniform(player, -FieldColumns / 2, FieldColumns / 2);
    for (int k = 0; k < shift && game.CanMoveRight(); ++k) {
      game.MoveRight();
    }
    for (int k = 0; k > shift && game.CanMoveLeft(); --k) {
      game.MoveLeft();
    }
    while (game.CanMoveDown()) {
      game.MoveDown();
    }
    game.LandFigure();
    ++tally.landings;
  }
  tally.rows += game.State().Score / 10;
}

void BM_RandomGames(benchmark::State& state) {
  GameRig t;
  std::mt19937 player(GameSeed + 1);
  GameTally tally;
  for (auto _ : state) {
    PlayRandomGame(t.game, player, tally);
  }
  const auto games = static_cast<double>(state.iterations());
  state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
  state.counters["landings/s"] =
      benchmark::Counter(static_cast<double>(tally.landings), benchmark::Counter::kIsRate);
  state.counters["landings/game"] = static_cast<double>(tally.landings) / games;
  state.counters["rows/game"] = static_cast<double>(tally.rows) / games;
}
BENCHMARK(BM_RandomGames);

}  // namespace
}  // namespace brusko::bench
