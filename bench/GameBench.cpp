// The rules at work on a test display: one move, one turn, the worst row clearing; and on
// the windowless front end, a new game and whole games played by a random player.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "GameRig.h"
#include "shell/Key.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"

namespace brusko::bench {
namespace {

// Every step starts from a copy of the game at the same row, without repainting, so it
// erases and draws the same cells.
void BM_MoveDown(benchmark::State& state) {
  GameRig t;
  t.game.NewGame();
  constexpr int Row = 1;  // high in the well, every block in sight
  PlaceFigure(t.game, static_cast<int>(state.range(0)), 4, Row);
  for (auto _ : state) {
    FromTheSameState(t.game, [](Game& game) { game.MoveDown(); });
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

// The copy of the game's state, mostly the field, is inside the timed region;
// BM_CopyFieldMatrix measures the field's copy alone.
void BM_ClearFullLinesWorst(benchmark::State& state) {
  GameRig t;
  if (!SetUpWorstClearing(t, WorstClearingField())) {
    state.SkipWithError("the prepared field does not clear exactly four rows");
    return;
  }
  for (auto _ : state) {
    ClearWorstAgain(t);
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
  t.game.NewGame();
  for (auto _ : state) {
    t.game.ClearFullLines();
  }
}
BENCHMARK(BM_ClearFullLinesNoneFull);

// The main window's logic as every front end drives it.
struct WindowRig {
  NullFrontEnd frontEnd;
  SeededRandom random{GameSeed};
  MainWindowCore core{frontEnd, random};
};

void BM_NewGame(benchmark::State& state) {
  WindowRig t;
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
void PlayRandomGame(WindowRig& t, std::mt19937& player, GameTally& tally) {
  t.core.NewGame();
  while (!t.core.CurrentGame().IsGameOver()) {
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
  tally.rows += t.core.CurrentGame().State().Score / 10;
  // The player closes the game-over box, which the front end keeps a note of.
  t.core.MessageClosed(MessageResult::Ok);
  t.frontEnd.messages.clear();
}

void BM_RandomGames(benchmark::State& state) {
  WindowRig t;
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
