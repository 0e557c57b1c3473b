// Thousands of landings played through the main window by a seeded player, with the rules'
// invariants and a from-scratch picture of both surfaces checked after each event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "support/PlayReferee.h"

namespace brusko::testing {
namespace {

struct Placement {
  int rotation = 1;
  int posX = 4;
};

// Picks where the figure should come to rest, judging each place the way a careful player
// would: rows cleared are good; height, covered holes and a ragged surface are bad. Good
// enough play lasts long enough to clear rows and reach the faster levels.
class Planner {
 public:
  static Placement Choose(const GameState& state) {
    Placement best{state.CurRotation, state.PosX};
    double bestValue = -1e18;
    for (int rotation = 1; rotation <= RotationCount; ++rotation) {
      const TFigureCells& cells = Figures(state.CurShape, rotation);
      bool seen = false;
      for (int earlier = 1; earlier < rotation; ++earlier) {
        seen = seen || Figures(state.CurShape, earlier) == cells;
      }
      if (seen) {
        continue;
      }
      for (int posX = -2; posX <= FieldColumns; ++posX) {
        int posY = state.PosY;
        if (!Fits(state.Field, cells, posX, posY)) {
          continue;
        }
        while (Fits(state.Field, cells, posX, posY + 1)) {
          ++posY;
        }
        const double value = Judge(state.Field, cells, posX, posY);
        if (value > bestValue) {
          bestValue = value;
          best = {rotation, posX};
        }
      }
    }
    return best;
  }

 private:
  static double Judge(FieldMatrix field, const TFigureCells& cells, int posX, int posY) {
    bool inSpawnRow = false;
    ForEachBlock(cells, [&](int i, int j) {
      field.At(posY + i - 1, posX + j - 1) = clRed;
      inSpawnRow = inSpawnRow || posY + i - 1 <= SpawnRow;
    });
    bool full[FieldBottomRow + 1] = {};
    int cleared = 0;
    for (int row = 1; row <= FieldBottomRow; ++row) {
      full[row] = RowFull(field, row);
      cleared += full[row] ? 1 : 0;
    }
    int heights = 0;
    int holes = 0;
    int ragged = 0;
    int previous = -1;
    for (int col = 1; col <= FieldColumns; ++col) {
      int height = 0;
      for (int row = 1, above = 0; row <= FieldBottomRow; ++row) {
        if (full[row]) {
          continue;
        }
        if (field.Occupied(row, col)) {
          height = std::max(height, FieldBottomRow + 1 - row);
          ++above;
        } else if (above > 0) {
          ++holes;
        }
      }
      heights += height;
      ragged += previous < 0 ? 0 : std::abs(height - previous);
      previous = height;
    }
    return (inSpawnRow ? -1000.0 : 0.0) + 8.0 * cleared - 0.5 * heights - 3.5 * holes -
           0.4 * ragged;
  }
};

enum class Action { Tick, Left, Right, Turn, Drop, NewGame };

const char* NameOf(Action action) {
  switch (action) {
    case Action::Tick:
      return "tick";
    case Action::Left:
      return "left";
    case Action::Right:
      return "right";
    case Action::Turn:
      return "turn";
    case Action::Drop:
      return "drop";
    case Action::NewGame:
      return "new game";
  }
  return "?";
}

class RandomPlay {
 public:
  RandomPlay(std::uint32_t figureSeed, std::uint32_t playerSeed)
      : figures_(figureSeed), player_(playerSeed) {}

  void Play(int steps) {
    referee_.Start();
    GameStarted();
    for (int step = 0; step < steps; ++step) {
      const Action action = ChooseAction();
      Perform(action);
      if (const ::testing::AssertionResult verdict = referee_.Verdict(); !verdict) {
        ADD_FAILURE() << verdict.message() << "\nafter step " << step << " (" << NameOf(action)
                      << ") of game " << referee_.Tally().games << ", landing "
                      << referee_.Tally().landings;
        return;
      }
    }
  }

  const PlayTally& Tally() const { return referee_.Tally(); }
  int AbandonedGames() const { return abandonedGames_; }

 private:
  void GameStarted() {
    // Some games are careless, most are careful enough to reach the faster levels.
    const double skills[] = {0.0, 0.6, 0.9, 0.97, 0.97};
    skill_ = skills[Uniform(5)];
    plannedFor_ = -1;
  }

  int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }

  Action ChooseAction() {
    const Game& game = referee_.GameOf();
    if (game.IsGameOver()) {
      return Action::NewGame;
    }
    if (Uniform(3000) == 0) {
      return Action::NewGame;  // abandoned mid-game
    }
    if (std::uniform_real_distribution<double>(0, 1)(player_) >= skill_) {
      constexpr Action anyAction[] = {Action::Tick,  Action::Tick, Action::Left,
                                      Action::Right, Action::Turn, Action::Drop};
      return anyAction[Uniform(6)];
    }
    const GameState& state = game.State();
    if (plannedFor_ != Tally().landings) {
      plan_ = Planner::Choose(state);
      plannedFor_ = Tally().landings;
    }
    if (state.CurRotation != plan_.rotation && game.CanRotate()) {
      return Action::Turn;
    }
    if (state.PosX > plan_.posX && game.CanMoveLeft()) {
      return Action::Left;
    }
    if (state.PosX < plan_.posX && game.CanMoveRight()) {
      return Action::Right;
    }
    return state.CurRotation == plan_.rotation && state.PosX == plan_.posX ? Action::Drop
                                                                           : Action::Tick;
  }

  void Perform(Action action) {
    switch (action) {
      case Action::Tick:
        referee_.Tick();
        break;
      case Action::Left:
        referee_.Press(Key::Left);
        break;
      case Action::Right:
        referee_.Press(Key::Right);
        break;
      case Action::Turn:
        referee_.Press(Key::Up);
        break;
      case Action::Drop:
        referee_.Press(Key::Space);
        break;
      case Action::NewGame:
        abandonedGames_ += referee_.GameOf().IsGameOver() ? 0 : 1;
        referee_.New(MessageResult::Yes);
        GameStarted();
        break;
    }
  }

  SeededRandom figures_;
  PlayReferee referee_{figures_};
  std::mt19937 player_;
  double skill_ = 0;
  Placement plan_;
  int plannedFor_ = -1;
  int abandonedGames_ = 0;
};

TEST(RandomPlay, KeepsEveryInvariantOverThousandsOfLandings) {
  RandomPlay play{20240611u, 977u};
  play.Play(16000);

  const PlayTally& tally = play.Tally();
  RecordProperty("landings", tally.landings);
  RecordProperty("games", tally.games);
  RecordProperty("rowsCleared", tally.rowsCleared);
  RecordProperty("bestScore", tally.bestScore);
  // Generators differ between standard libraries, so these minimums leave a wide margin
  // under what the seeds give here: about 2900 landings, 30 ended and 10 abandoned games,
  // 50 landings that clear several rows, a best score near 1000.
  EXPECT_GE(tally.landings, 2000);
  EXPECT_GE(tally.endedGames, 15);
  EXPECT_GE(play.AbandonedGames(), 2);
  EXPECT_GE(tally.multiRowLandings, 15);
  EXPECT_GE(tally.bestScore, 300) << "play should reach a faster level";
}

}  // namespace
}  // namespace brusko::testing
