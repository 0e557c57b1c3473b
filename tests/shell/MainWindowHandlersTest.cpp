// The main window's handlers over a headless game: ticks, keys and the three menu commands.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/Game.h"
#include "painting/CellPainting.h"
#include "shell/MainWindowHandlers.h"
#include "support/FakeDisplay.h"
#include "support/ScriptedRandom.h"

namespace brusko {
namespace {

using brusko::testing::FakeDisplay;
using brusko::testing::ScriptedRandom;
using brusko::testing::ShownMessage;

// Counts the window's own actions; the about box can run code while it is "open".
struct FakeWindow final : WindowActions {
  // The test reads these counters directly; closing only counts, so the game and display stay
  // alive to be compared afterwards.
  int closes = 0;
  int aboutShows = 0;
  // Empty unless a test sets it. ShowAboutBox checks first, because calling an empty std::function
  // throws.
  std::function<void()> whileAboutOpen;

  void CloseMainWindow() override { ++closes; }
  void ShowAboutBox() override {
    ++aboutShows;
    if (whileAboutOpen) {
      whileAboutOpen();
    }
  }
};

// The states a test can begin from. The fixture's constructor leaves the game in Running, and
// Enter takes it on to the other two.
enum class RunState { Running, Paused, Finished };

// The result becomes part of a parameterized test's name, so it must hold only letters and digits
// and differ for each state.
const char* StateName(RunState state) {
  switch (state) {
    case RunState::Running:
      return "Running";
    case RunState::Paused:
      return "Paused";
    case RunState::Finished:
      return "Finished";
  }
  // Reached only by a value outside the enumerators; without it such a value would run off the end
  // of a non-void function.
  return "";
}

// Also used in test names: two keys sharing a string would give two cases of one suite the same
// name, which GoogleTest rejects.
const char* KeyName(Key key) {
  switch (key) {
    case Key::Pause:
      return "Pause";
    case Key::Space:
      return "Space";
    case Key::Left:
      return "Left";
    case Key::Up:
      return "Up";
    case Key::Right:
      return "Right";
    case Key::Down:
      return "Down";
    case Key::Other:
      return "Other";
  }
  return "";
}

constexpr int FirstShape = 3;   // the T: .X.. / XXX.
constexpr int SecondShape = 5;  // the square: XX.. / XX..
// ExpectFirstFigureRestingAt recognises the T by this colour alone, so BlockColor and the second
// figure's colour must both differ from it.
constexpr TColor FirstColor = FigureColors[0];
constexpr TColor BlockColor = clWhite;

// What a key or command could change, to prove that it changed nothing.
struct Snapshot {
  // Take fills this struct by position, so the members must keep the same order there. Swapping
  // neighbouring ints such as posX and posY would still compile.
  FieldMatrix field;
  int shape = 0;
  int rotation = 0;
  int posX = 0;
  int posY = 0;
  std::int32_t score = 0;
  std::array<std::string, 3> labels;
  bool timerEnabled = false;
  int timerStarts = 0;
  int timerStops = 0;
  std::size_t messages = 0;
  // The one-by-one size is only a default; Take supplies the display's surfaces, so the comparison
  // covers the whole painted picture.
  Surface well{1, 1};
  Surface preview{1, 1};
};

class MainWindowHandlersTest : public ::testing::Test {
 protected:
  MainWindowHandlersTest() {
    // A T first, so every move shows in its position or orientation; a square after it.
    random_.QueueFigure(FirstShape, 1, 0);
    // Both figures are queued before NewGame so that the game it starts gets them in this order.
    random_.QueueFigure(SecondShape, 1, 1);
    game_.NewGame();
  }

  // Gives the live state, not a copy: writing through it skips the game's own movement checks,
  // which lets tests put a figure anywhere.
  GameState& State() { return game_.State(); }

  // Moves the falling figure the way the game does, erasing and repainting it.
  void PlaceFigure(int posX, int posY) {
    // Erasing has to come before the position changes, since afterwards the old cells could no
    // longer be found and would stay painted. Nothing here checks that the target is free.
    game_.EraseFigure();
    State().PosX = posX;
    State().PosY = posY;
    game_.DrawFigure();
  }

  // Writes the block to both the field and the well, so that the picture agrees with the state.
  // Arguments are row then column, while PlaceFigure takes column first.
  void AddBlock(int row, int col) {
    State().Field.At(row, col) = BlockColor;
    DrawCell(row, col, BlockColor, display_.well);
  }

  // Expects a freshly started game. A failed ASSERT returns only from this function, so a caller
  // that must not go on wraps the call in ASSERT_NO_FATAL_FAILURE.
  void Enter(RunState state) {
    switch (state) {
      case RunState::Running:
        break;
      case RunState::Paused:
        // Pausing through the real key also brings up the notice, which later snapshots then
        // include.
        handlers_.FormKeyDown(Key::Pause);
        ASSERT_FALSE(display_.TimerEnabled());
        break;
      case RunState::Finished:
        // A column under the T's middle block: the first tick rests it in the spawn row.
        for (int row = 1; row <= FieldBottomRow; ++row) {
          // The T spawns with PosX 4, so its middle column is 4 + 1 = 5. Its lower row starts in
          // row 0, directly above the block in row 1.
          AddBlock(row, 5);
        }
        handlers_.Timer1Timer();
        ASSERT_TRUE(game_.IsGameOver());
        ASSERT_FALSE(display_.TimerEnabled());
        // Lift the falling figure clear of its resting copy and of the column, so that a
        // key which slipped through would find room to move it.
        PlaceFigure(7, 10);
        break;
    }
  }

  // Copies the state and both surfaces, so later moves and repaints cannot alter a snapshot
  // already taken.
  Snapshot Take() {
    const GameState& s = State();
    return {s.Field,
            s.CurShape,
            s.CurRotation,
            s.PosX,
            s.PosY,
            s.Score,
            {display_.labels[0], display_.labels[1], display_.labels[2]},
            display_.TimerEnabled(),
            display_.driver.starts,
            display_.driver.stops,
            display_.messages.size(),
            display_.well,
            display_.preview};
  }

  // Comparing the start and stop counts as well as the enabled flag catches a timer that was
  // stopped and started again, which would leave the flag as it was.
  void ExpectUnchangedSince(const Snapshot& before) {
    const Snapshot now = Take();
    EXPECT_TRUE(now.field == before.field) << "the field changed";
    EXPECT_EQ(now.shape, before.shape);
    EXPECT_EQ(now.rotation, before.rotation);
    EXPECT_EQ(now.posX, before.posX);
    EXPECT_EQ(now.posY, before.posY);
    EXPECT_EQ(now.score, before.score);
    EXPECT_EQ(now.labels, before.labels);
    EXPECT_EQ(now.timerEnabled, before.timerEnabled);
    EXPECT_EQ(now.timerStarts, before.timerStarts);
    EXPECT_EQ(now.timerStops, before.timerStops);
    EXPECT_EQ(now.messages, before.messages);
    EXPECT_TRUE(now.well == before.well) << "the well was repainted";
    EXPECT_TRUE(now.preview == before.preview) << "the preview was repainted";
  }

  // The colour at the middle of a well cell.
  TColor WellCell(int row, int col) const {
    // Rows and columns count from 1, so row 1, column 4 is sampled at x = 3 * CellSize + 7, y = 7.
    // Rows below 1 lie above the well and have no pixel to read.
    return display_.well.PixelAt((col - 1) * CellSize + 7, (row - 1) * CellSize + 7);
  }

  // The T in its first orientation rests in the field with its top block on this row.
  void ExpectFirstFigureRestingAt(int posX, int row) {
    EXPECT_EQ(State().Field.At(row, posX + 1), FirstColor);
    for (int col = posX; col <= posX + 2; ++col) {
      EXPECT_EQ(State().Field.At(row + 1, col), FirstColor) << "column " << col;
    }
    // The four cells were checked above, so a total of exactly four proves that no second copy of
    // the T was left elsewhere. Blocks from AddBlock have another colour and do not count.
    int blocks = 0;
    for (int r = FieldTopRow; r <= FieldBottomRow; ++r) {
      for (int c = 1; c <= FieldColumns; ++c) {
        blocks += State().Field.At(r, c) == FirstColor ? 1 : 0;
      }
    }
    EXPECT_EQ(blocks, 4);
    // The next figure has come in.
    EXPECT_EQ(State().CurShape, SecondShape);
  }

  // Members are constructed in this order: game_ needs display_ and random_, and handlers_ needs
  // game_, display_ and window_, so the last two must stay below what they refer to.
  FakeDisplay display_;
  ScriptedRandom random_;
  FakeWindow window_;
  Game game_{display_, random_};
  MainWindowHandlers handlers_{game_, display_, window_};
};

// ---- Keys in a running game ----

struct MoveCase {
  Key key;
  int dx;
  int dy;
  // The orientation after the key, not a change like dx and dy; the T starts in orientation 1.
  int rotation;
};

class RunningMoveTest : public MainWindowHandlersTest,
                        public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RunningMoveTest, KeyMovesTheFigureAndLeavesTheTimerAlone) {
  const MoveCase& c = GetParam();
  // Expected positions are worked out from this starting point, so the table holds only offsets
  // and does not depend on the spawn cell.
  const Snapshot before = Take();
  handlers_.FormKeyDown(c.key);
  EXPECT_EQ(State().PosX, before.posX + c.dx);
  EXPECT_EQ(State().PosY, before.posY + c.dy);
  EXPECT_EQ(State().CurRotation, c.rotation);
  EXPECT_TRUE(State().Field == before.field);
  EXPECT_TRUE(display_.TimerEnabled());
  EXPECT_EQ(display_.driver.starts, before.timerStarts);
  EXPECT_EQ(display_.Label(LabelId::Label3), "");
}

// Only Up turns the figure, from 1 to 2. Other expects no movement at all, which covers keys the
// game has no use for.
INSTANTIATE_TEST_SUITE_P(Keys, RunningMoveTest,
                         ::testing::Values(MoveCase{Key::Left, -1, 0, 1},
                                           MoveCase{Key::Right, 1, 0, 1},
                                           MoveCase{Key::Up, 0, 0, 2}, MoveCase{Key::Down, 0, 1, 1},
                                           MoveCase{Key::Other, 0, 0, 1}),
                         [](const auto& row) { return KeyName(row.param.key); });

TEST_F(MainWindowHandlersTest, SpaceDropsRowByRowAndLandsWithoutRestartingTheCountdown) {
  const int starts = display_.driver.starts;
  handlers_.FormKeyDown(Key::Space);
  // With PosY 19 the lower row of the T is in row 20, on the floor, in columns 4 to 6.
  ExpectFirstFigureRestingAt(4, 19);
  // Painted where it came to rest, and its trail erased on the way down.
  EXPECT_EQ(WellCell(20, 4), FirstColor);
  // Column 5 is crossed by both rows of the T as it falls, so a missed erase would leave its
  // colour here.
  EXPECT_EQ(WellCell(10, 5), BackgroundColor);
  EXPECT_TRUE(display_.TimerEnabled());
  EXPECT_EQ(display_.driver.starts, starts);
  EXPECT_TRUE(display_.messages.empty());
}

// A figure that cannot fall, on the floor or on a resting block.
struct StandingCase {
  const char* name;
  int posY;
  // Row, then column, of the supporting block; no value means the figure stands on the floor.
  std::optional<std::array<int, 2>> block;
};

class StandingFigureTest : public MainWindowHandlersTest,
                           public ::testing::WithParamInterface<StandingCase> {
 protected:
  void SetUp() override {
    const StandingCase& c = GetParam();
    if (c.block) {
      AddBlock((*c.block)[0], (*c.block)[1]);
    }
    PlaceFigure(4, c.posY);
    // Checks the premise of each case. A fatal failure in SetUp keeps the test body from running,
    // so a badly placed figure is not mistaken for a landing fault.
    ASSERT_FALSE(game_.CanMoveDown());
  }
};

TEST_P(StandingFigureTest, SpaceLandsItWhereItStands) {
  handlers_.FormKeyDown(Key::Space);
  ExpectFirstFigureRestingAt(4, GetParam().posY);
}

TEST_P(StandingFigureTest, DownLandsItWhereItStandsWithoutRestartingTheCountdown) {
  const int starts = display_.driver.starts;
  handlers_.FormKeyDown(Key::Down);
  ExpectFirstFigureRestingAt(4, GetParam().posY);
  EXPECT_EQ(display_.driver.starts, starts);
}

TEST_P(StandingFigureTest, TickLandsItWhereItStands) {
  handlers_.Timer1Timer();
  ExpectFirstFigureRestingAt(4, GetParam().posY);
}

// On the floor, PosY 19 puts the lower row in row 20. On the block, PosY 9 puts it in row 10 over
// columns 4 to 6, so the single block at row 11, column 6 is enough to hold it.
INSTANTIATE_TEST_SUITE_P(Cases, StandingFigureTest,
                         ::testing::Values(StandingCase{"OnTheFloor", 19, std::nullopt},
                                           StandingCase{"OnABlock", 9, {{11, 6}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowHandlersTest, TickMovesAFigureThatCanFallOneRow) {
  const Snapshot before = Take();
  handlers_.Timer1Timer();
  EXPECT_EQ(State().PosY, before.posY + 1);
  EXPECT_EQ(State().PosX, before.posX);
  EXPECT_TRUE(State().Field == before.field);
  // The lower row of the T moves from row 0 into row 1, so this is the first moment any of it can
  // be seen in the well.
  EXPECT_EQ(WellCell(1, 4), FirstColor);
}

struct HoldLeftCase {
  const char* name;
  std::optional<std::array<int, 2>> block;
  // Its length also sets how many key events the test sends.
  std::vector<int> columns;  // PosX after each key event
};

class HoldLeftTest : public MainWindowHandlersTest,
                     public ::testing::WithParamInterface<HoldLeftCase> {};

TEST_P(HoldLeftTest, OneColumnPerKeyEventUntilStopped) {
  const HoldLeftCase& c = GetParam();
  if (c.block) {
    AddBlock((*c.block)[0], (*c.block)[1]);
  }
  PlaceFigure(4, 5);
  std::vector<int> columns;
  for (std::size_t i = 0; i < c.columns.size(); ++i) {
    handlers_.FormKeyDown(Key::Left);
    columns.push_back(State().PosX);
  }
  // Comparing the whole sequence shows each step, so a jump of two columns or a late stop fails
  // even if the final column is right.
  EXPECT_EQ(columns, c.columns);
  EXPECT_EQ(State().PosY, 5);
}

// From PosX 4 the wall case steps to 1, where the lower row touches column 1, and then stays. In
// the block case PosX 3 covers columns 3 to 5, and the next step would hit the block in column 2.
INSTANTIATE_TEST_SUITE_P(Cases, HoldLeftTest,
                         ::testing::Values(HoldLeftCase{"ToTheWall", std::nullopt, {3, 2, 1, 1, 1}},
                                           // Beside the T's lower row, two columns to its left.
                                           HoldLeftCase{"ToABlock", {{6, 2}}, {3, 3, 3, 3, 3}}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Pause ----

TEST_F(MainWindowHandlersTest, PauseStopsTheTimerAndShowsTheNotice) {
  const int stops = display_.driver.stops;
  handlers_.FormKeyDown(Key::Pause);
  EXPECT_FALSE(display_.TimerEnabled());
  EXPECT_EQ(display_.driver.stops, stops + 1);
  EXPECT_EQ(display_.Label(LabelId::Label3), "Пауза!");
}

TEST_F(MainWindowHandlersTest, PauseAgainResumesWithAFreshCountdownAndClearsTheNotice) {
  Enter(RunState::Paused);
  // Read after Enter, so that only the start caused by the second key press is counted.
  const int starts = display_.driver.starts;
  handlers_.FormKeyDown(Key::Pause);
  EXPECT_TRUE(display_.TimerEnabled());
  EXPECT_EQ(display_.driver.starts, starts + 1);
  EXPECT_EQ(display_.Label(LabelId::Label3), "");
}

class IgnoredKeyTest : public MainWindowHandlersTest,
                       public ::testing::WithParamInterface<std::tuple<RunState, Key>> {};

TEST_P(IgnoredKeyTest, ChangesNothing) {
  const auto [state, key] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Enter(state));
  // Taken after Enter, so the changes made in reaching the state are not blamed on the key.
  const Snapshot before = Take();
  handlers_.FormKeyDown(key);
  ExpectUnchangedSince(before);
}

// Joins state and key, for example PausedSpace or FinishedPause, and serves both instantiations
// below.
std::string IgnoredKeyName(const ::testing::TestParamInfo<std::tuple<RunState, Key>>& row) {
  return std::string(StateName(std::get<0>(row.param))) + KeyName(std::get<1>(row.param));
}

// Pause is left out because in this state it resumes the game; the test above covers that.
INSTANTIATE_TEST_SUITE_P(WhilePaused, IgnoredKeyTest,
                         ::testing::Combine(::testing::Values(RunState::Paused),
                                            ::testing::Values(Key::Space, Key::Left, Key::Up,
                                                              Key::Right, Key::Down, Key::Other)),
                         IgnoredKeyName);

// Pause belongs here: once the game is over it must neither start the timer nor show the notice.
INSTANTIATE_TEST_SUITE_P(AfterGameOver, IgnoredKeyTest,
                         ::testing::Combine(::testing::Values(RunState::Finished),
                                            ::testing::Values(Key::Pause, Key::Space, Key::Left,
                                                              Key::Up, Key::Right, Key::Down,
                                                              Key::Other)),
                         IgnoredKeyName);

// ---- New ----

struct NewCase {
  RunState state;
  MessageResult answer;
  bool running;  // afterwards
  const char* notice;
  bool gameOver;
  bool newGame;
  int freshStarts;  // countdowns started by the command
};

class NewCommandTest : public MainWindowHandlersTest,
                       public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewCommandTest, AsksWithTheTimerStoppedAndTheAnswerDecides) {
  const NewCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Enter(c.state));
  AddBlock(20, 10);  // gone only if a new game starts
  const Snapshot before = Take();

  // Without this flag the checks inside the callback would pass unnoticed if the question never
  // appeared.
  bool asked = false;
  display_.onMessage = [&] {
    asked = true;
    EXPECT_FALSE(display_.TimerEnabled()) << "the timer runs under the question";
    EXPECT_EQ(display_.Label(LabelId::Label3), before.labels[2])
        << "the notice changed before the answer";
  };
  display_.answers = {c.answer};
  handlers_.mnuNewClick();

  ASSERT_TRUE(asked);
  // Fatal on purpose: back() on an empty vector is undefined, and a wrong count would mean
  // inspecting some other message.
  ASSERT_EQ(display_.messages.size(), before.messages + 1);
  const ShownMessage& question = display_.messages.back();
  EXPECT_EQ(question.text, "Вы действительно хотите начать новую игру?");
  EXPECT_EQ(question.caption, "Бруско");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);

  EXPECT_EQ(display_.TimerEnabled(), c.running);
  EXPECT_EQ(display_.Label(LabelId::Label3), c.notice);
  EXPECT_EQ(game_.IsGameOver(), c.gameOver);
  EXPECT_EQ(display_.driver.starts, before.timerStarts + c.freshStarts);
  if (c.newGame) {
    EXPECT_FALSE(State().Field.Occupied(20, 10));
    EXPECT_EQ(display_.Label(LabelId::Label1), "Очки: 0");
  } else {
    // A refusal must leave the block added above in place and the figure where it was.
    EXPECT_TRUE(State().Field == before.field);
    EXPECT_EQ(State().PosX, before.posX);
    EXPECT_EQ(State().PosY, before.posY);
  }
}

// A refusal returns to the state the command found: a running game gets one start to make up for
// the stop, while a paused or finished one gets none and keeps its notice and game-over flag.
INSTANTIATE_TEST_SUITE_P(
    Answers, NewCommandTest,
    ::testing::Values(NewCase{RunState::Running, MessageResult::Yes, true, "", false, true, 1},
                      NewCase{RunState::Paused, MessageResult::Yes, true, "", false, true, 1},
                      NewCase{RunState::Finished, MessageResult::Yes, true, "", false, true, 1},
                      // Resumes with a fresh countdown: a full interval to the next step.
                      NewCase{RunState::Running, MessageResult::No, true, "", false, false, 1},
                      NewCase{RunState::Paused, MessageResult::No, false, "Пауза!", false, false,
                              0},
                      NewCase{RunState::Finished, MessageResult::No, false, "", true, false, 0}),
    [](const auto& row) {
      return std::string(StateName(row.param.state)) +
             (row.param.answer == MessageResult::Yes ? "Yes" : "No");
    });

// ---- Exit and About ----

TEST_F(MainWindowHandlersTest, ExitClosesWithoutAQuestion) {
  const Snapshot before = Take();
  handlers_.mnuExitClick();
  EXPECT_EQ(window_.closes, 1);
  EXPECT_EQ(window_.aboutShows, 0);
  // The snapshot includes the message count, and this is what proves that no question was asked.
  ExpectUnchangedSince(before);
}

struct AboutCase {
  RunState state;
  int rowsFallen;  // by the ticks that come while the box is open
};

class AboutCommandTest : public MainWindowHandlersTest,
                         public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutCommandTest, LeavesTheTimerAloneWhileTheBoxIsOpen) {
  const AboutCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Enter(c.state));
  const Snapshot before = Take();
  window_.whileAboutOpen = [&] {
    // The toolkit's timer goes on delivering ticks only while it is enabled.
    for (int tick = 0; tick < 3 && display_.TimerEnabled(); ++tick) {
      handlers_.Timer1Timer();
    }
  };
  handlers_.mnuAboutClick();

  EXPECT_EQ(window_.aboutShows, 1);
  EXPECT_EQ(State().PosY, before.posY + c.rowsFallen);
  EXPECT_EQ(display_.TimerEnabled(), before.timerEnabled);
  // Equal start and stop counts show that the command did not pause and resume around the box,
  // which the enabled flag alone would not reveal.
  EXPECT_EQ(display_.driver.starts, before.timerStarts);
  EXPECT_EQ(display_.driver.stops, before.timerStops);
  EXPECT_EQ(display_.Label(LabelId::Label3), before.labels[2]);
  EXPECT_EQ(game_.IsGameOver(), c.state == RunState::Finished);
  EXPECT_EQ(display_.messages.size(), before.messages);
}

// For the running game, three ticks take PosY from -1 to 2, too high to land, so the game-over
// check still expects false.
INSTANTIATE_TEST_SUITE_P(States, AboutCommandTest,
                         ::testing::Values(AboutCase{RunState::Running, 3},
                                           AboutCase{RunState::Paused, 0},
                                           AboutCase{RunState::Finished, 0}),
                         [](const auto& row) { return StateName(row.param.state); });

}  // namespace
}  // namespace brusko
