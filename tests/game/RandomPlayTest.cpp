// Thousands of landings played through the handlers' operations by a seeded player, with
// the rules' invariants and a from-scratch picture of both surfaces checked after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "game/GameFixture.h"

namespace brusko::testing {
namespace {

int LevelFor(int score) {
  if (score >= 10000) {
    return 5;
  }
  if (score >= 3000) {
    return 4;
  }
  if (score >= 1000) {
    return 3;
  }
  if (score >= 300) {
    return 2;
  }
  return 1;
}

bool RowFull(const FieldMatrix& field, int row) {
  for (int col = 1; col <= FieldColumns; ++col) {
    if (!field.Occupied(row, col)) {
      return false;
    }
  }
  return true;
}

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
  static bool Fits(const FieldMatrix& field, const TFigureCells& cells, int posX, int posY) {
    bool fits = true;
    ForEachBlock(cells, [&](int i, int j) {
      const int row = posY + i - 1;
      const int col = posX + j - 1;
      fits = fits && FieldMatrix::Contains(row, col) && !field.Occupied(row, col);
    });
    return fits;
  }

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

// What a run went through, to show it reached what it is meant to test.
struct PlayTally {
  int landings = 0;
  int games = 0;
  int endedGames = 0;
  int abandonedGames = 0;
  int rowsCleared = 0;
  int multiRowLandings = 0;
  int bestScore = 0;
};

class RandomPlay {
 public:
  RandomPlay(std::uint32_t figureSeed, std::uint32_t playerSeed)
      : figures_(figureSeed), player_(playerSeed) {}

  void Play(int steps) {
    StartGame();
    for (int step = 0; step < steps; ++step) {
      const Action action = ChooseAction();
      Perform(action);
      CheckInvariants();
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "after step " << step << " (" << NameOf(action) << ") of game "
                      << tally_.games << ", landing " << tally_.landings;
        return;
      }
    }
  }

  const PlayTally& Tally() const { return tally_; }

 private:
  void StartGame() {
    // Only a real change of Timer1 restarts its countdown: the interval going back to
    // 500 ms in a running game, or the timer coming on.
    const bool wasEnabled = display_.TimerEnabled();
    expectedStarts_ +=
        (wasEnabled && display_.timer.Interval() != 500 ? 1 : 0) + (wasEnabled ? 0 : 1);
    game_.NewGame();
    ++tally_.games;
    expectedScore_ = 0;
    // Some games are careless, most are careful enough to reach the faster levels.
    const double skills[] = {0.0, 0.6, 0.9, 0.97, 0.97};
    skill_ = skills[Uniform(5)];
    plannedFor_ = -1;
    CheckInvariants();
  }

  int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }

  Action ChooseAction() {
    if (game_.IsGameOver()) {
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
    const GameState& state = game_.State();
    if (plannedFor_ != tally_.landings) {
      plan_ = Planner::Choose(state);
      plannedFor_ = tally_.landings;
    }
    if (state.CurRotation != plan_.rotation && game_.CanRotate()) {
      return Action::Turn;
    }
    if (state.PosX > plan_.posX && game_.CanMoveLeft()) {
      return Action::Left;
    }
    if (state.PosX < plan_.posX && game_.CanMoveRight()) {
      return Action::Right;
    }
    return state.CurRotation == plan_.rotation && state.PosX == plan_.posX ? Action::Drop
                                                                           : Action::Tick;
  }

  // What the handlers do for a tick, an arrow key, Space and the New command.
  void Perform(Action action) {
    switch (action) {
      case Action::Tick:
        if (game_.CanMoveDown()) {
          game_.MoveDown();
        } else {
          Land();
        }
        break;
      case Action::Left:
        if (game_.CanMoveLeft()) {
          game_.MoveLeft();
        }
        break;
      case Action::Right:
        if (game_.CanMoveRight()) {
          game_.MoveRight();
        }
        break;
      case Action::Turn:
        if (game_.CanRotate()) {
          game_.RotateFigure();
        }
        break;
      case Action::Drop:
        while (game_.CanMoveDown()) {
          game_.MoveDown();
        }
        Land();
        break;
      case Action::NewGame:
        tally_.abandonedGames += game_.IsGameOver() ? 0 : 1;
        StartGame();
        break;
    }
  }

  // Works out what the landing must leave, without the game's own way of shifting rows:
  // the rows that are not full keep their order and settle at the bottom of the well.
  void Land() {
    const GameState& state = game_.State();
    FieldMatrix fixed = state.Field;
    for (const auto& [row, col] : FigureBlocks(state)) {
      fixed.At(row, col) = state.CurColor;
    }
    FieldMatrix expected = fixed;
    int target = FieldBottomRow;
    int full = 0;
    for (int row = FieldBottomRow; row >= 1; --row) {
      if (RowFull(fixed, row)) {
        ++full;
        continue;
      }
      for (int col = 1; col <= FieldColumns; ++col) {
        expected.At(target, col) = fixed.At(row, col);
      }
      --target;
    }
    for (; target >= 1; --target) {
      for (int col = 1; col <= FieldColumns; ++col) {
        expected.At(target, col) = 0;
      }
    }
    bool endsGame = false;
    for (int col = 1; col <= FieldColumns; ++col) {
      endsGame = endsGame || fixed.Occupied(SpawnRow, col);
    }
    const std::size_t messagesBefore = display_.messages.size();

    game_.LandFigure();

    ++tally_.landings;
    tally_.rowsCleared += full;
    tally_.multiRowLandings += full > 1 ? 1 : 0;
    expectedStarts_ += LevelFor(expectedScore_ + 10 * full) != LevelFor(expectedScore_) ? 1 : 0;
    expectedScore_ += 10 * full;
    tally_.bestScore = std::max(tally_.bestScore, expectedScore_);
    EXPECT_EQ(FieldPicture(game_.State().Field), FieldPicture(expected));
    EXPECT_EQ(game_.IsGameOver(), endsGame);
    EXPECT_EQ(display_.messages.size(), messagesBefore + (endsGame ? 1 : 0));
    if (endsGame) {
      ++tally_.endedGames;
      EXPECT_EQ(display_.messages.back().text, "Game Over!");
      // Now and then, the whole picture painted the slow way too.
      EXPECT_TRUE(SameSurface(display_.well, RenderWell(game_.State(), false)));
    }
  }

  void CheckInvariants() {
    const GameState& state = game_.State();
    const bool running = !game_.IsGameOver();
    EXPECT_EQ(display_.TimerEnabled(), running);
    if (running) {
      for (const auto& [row, col] : FigureBlocks(state)) {
        ASSERT_TRUE(FieldMatrix::Contains(row, col)) << "block at " << row << ", " << col;
        EXPECT_FALSE(state.Field.Occupied(row, col))
            << "block on a resting one at " << row << ", " << col;
      }
      for (int row = FieldTopRow; row <= SpawnRow; ++row) {
        for (int col = 1; col <= FieldColumns; ++col) {
          EXPECT_FALSE(state.Field.Occupied(row, col)) << "resting block at " << row << ", " << col;
        }
      }
    }
    EXPECT_EQ(state.Score, expectedScore_);
    const int level = LevelFor(expectedScore_);
    EXPECT_EQ(display_.Label(LabelId::Label1), "Очки: " + std::to_string(expectedScore_));
    EXPECT_EQ(display_.Label(LabelId::Label2), "Скорость: " + std::to_string(level));
    EXPECT_EQ(display_.timer.Interval(), 600 - 100 * level);
    EXPECT_EQ(display_.driver.starts, expectedStarts_);
    EXPECT_TRUE(pictures_.Match(display_.well, CellPictures::WellGrid(state, running)));
    EXPECT_TRUE(pictures_.Match(display_.preview, CellPictures::PreviewGrid(state)));
  }

  FakeDisplay display_;
  SeededRandom figures_;
  Game game_{display_, figures_};
  std::mt19937 player_;
  double skill_ = 0;
  Placement plan_;
  int plannedFor_ = -1;
  int expectedScore_ = 0;
  int expectedStarts_ = 0;
  CellPictures pictures_;
  PlayTally tally_;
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
  EXPECT_GE(tally.abandonedGames, 2);
  EXPECT_GE(tally.multiRowLandings, 15);
  EXPECT_GE(tally.bestScore, 300) << "play should reach a faster level";
}

}  // namespace
}  // namespace brusko::testing
