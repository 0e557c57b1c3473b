// The rules at work on the windowless front end: one move, one turn, the worst row
// clearing, a new game, and whole games played by a random player.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "GameRig.h"
#include "shell/Key.h"

namespace brusko::bench {
namespace {

void BM_MoveDown(benchmark::State& state) {
  GameRig t;
  t.core.NewGame();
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
  t.core.NewGame();
  PlaceFigure(t.game, static_cast<int>(state.range(0)), 4, 8);
  for (auto _ : state) {
    if (t.game.CanRotate()) {
      t.game.RotateFigure();
    }
  }
}
// The T has four different orientations; the bar of four has two.
BENCHMARK(BM_RotateFigure)->ArgName("shape")->Arg(TShape)->Arg(BarOfFour);

// The refill of the field (a 960-byte copy) is inside the timed region; BM_CopyFieldMatrix
// measures it alone.
void BM_ClearFullLinesWorst(benchmark::State& state) {
  GameRig t;
  const FieldMatrix worst = WorstClearingField();
  if (!SetUpWorstClearing(state, t, worst)) {
    return;
  }
  for (auto _ : state) {
    ClearWorstAgain(t, worst);
  }
}
BENCHMARK(BM_ClearFullLinesWorst);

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
  t.core.NewGame();
  for (auto _ : state) {
    t.game.ClearFullLines();
  }
}
BENCHMARK(BM_ClearFullLinesNoneFull);

void BM_NewGame(benchmark::State& state) {
  GameRig t;
  for (auto _ : state) {
    t.core.NewGame();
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

// A player with no plan, at the keyboard: turns the figure a random number of times,
// shifts it a random number of columns to one side, then drops it with Space, until a
// figure comes to rest in the spawn row. Shifting by a whole random distance spreads the
// figures over the well; single random steps would pile them up in the middle and end
// every game after a dozen figures.
void PlayRandomGame(GameRig& t, std::mt19937& player, GameTally& tally) {
  t.core.NewGame();
  while (!t.core.IsGameOver()) {
    for (int turns = Uniform(player, 0, RotationCount - 1); turns > 0; --turns) {
      t.core.FormKeyDown(Key::Up);
    }
    const int shift = Uniform(player, -FieldColumns / 2, FieldColumns / 2);
    for (int k = 0; k < shift; ++k) {
      t.core.FormKeyDown(Key::Right);
    }
    for (int k = 0; k > shift; --k) {
      t.core.FormKeyDown(Key::Left);
    }
    t.core.FormKeyDown(Key::Space);
    ++tally.landings;
  }
  tally.rows += t.game.State().Score / 10;
  // The front end keeps every box it was asked to show; one game-over box per game.
  t.frontEnd.messages.clear();
}

void BM_RandomGames(benchmark::State& state) {
  GameRig t;
  std::mt19937 player(GameSeed + 1);
  GameTally tally;
  for (auto _ : state) {
    PlayRandomGame(t, player, tally);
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
