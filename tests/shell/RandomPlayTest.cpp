// Thousands of landings played through the main window by a seeded player, with the rules'
// invariants and a from-scratch picture of both surfaces checked after each event.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/PlayReferee.h"
#include "support/SeededPlayer.h"

namespace brusko::testing {
namespace {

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
      // Steadier than the seeded player's default, so that careful games last into the
      // faster levels.
      : figures_(figureSeed), player_(playerSeed, 0.2) {}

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
    player_.StartGame();
    skill_ = skills[player_.Uniform(5)];
    plannedFor_ = -1;
  }

  Action ChooseAction() {
    const Game& game = referee_.GameOf();
    if (game.IsGameOver()) {
      return Action::NewGame;
    }
    if (player_.Uniform(3000) == 0) {
      return Action::NewGame;  // abandoned mid-game
    }
    if (player_.Chance(1.0 - skill_)) {
      constexpr Action anyAction[] = {Action::Tick,  Action::Tick, Action::Left,
                                      Action::Right, Action::Turn, Action::Drop};
      return anyAction[player_.Uniform(6)];
    }
    const GameState& state = game.State();
    if (plannedFor_ != Tally().landings) {
      plan_ = player_.Choose(state);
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
  SeededPlayer player_;
  double skill_ = 0;
  Target plan_;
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
  RecordProperty("endedGames", tally.endedGames);
  RecordProperty("abandonedGames", play.AbandonedGames());
  RecordProperty("multiRowLandings", tally.multiRowLandings);
  // Generators differ between standard libraries, so these minimums leave a wide margin
  // under what the seeds give here: about 3000 landings, 58 ended and 6 abandoned games,
  // 90 landings that clear several rows, a best score near 1100.
  EXPECT_GE(tally.landings, 2000);
  EXPECT_GE(tally.endedGames, 15);
  EXPECT_GE(play.AbandonedGames(), 2);
  EXPECT_GE(tally.multiRowLandings, 15);
  EXPECT_GE(tally.bestScore, 300) << "play should reach a faster level";
}

}  // namespace
}  // namespace brusko::testing
