// The main window's logic on the windowless front end: events, the about box, what is shown.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "painting/CellPainting.h"
#include "shell/Layout.h"
#include "shell/MainMenu.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "support/FieldPictures.h"
#include "support/ScriptedRandom.h"
#include "support/ShownScreen.h"

namespace brusko {

// Names a place in failure messages instead of dumping its bytes.
void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

using brusko::testing::ScriptedRandom;
using brusko::testing::ShownScreen;

// Where a test can have the game stand before it acts. Enter brings a new fixture to the state,
// and StateName turns it into part of the test's name.
enum class RunState { Running, Paused, Finished };

// GoogleTest takes parameter names made of letters, digits and underscores only, and refuses
// duplicates, so these texts must stay plain and distinct.
const char* StateName(RunState state) {
  switch (state) {
    case RunState::Running:
      return "Running";
    case RunState::Paused:
      return "Paused";
    case RunState::Finished:
      return "Finished";
  }
  // Reached only by a value outside the enumeration. With no default label, a compiler that checks
  // switches can point out an enumerator added later and left unnamed here.
  return "";
}

// Used both in test names and in failure traces, so the same rule holds as for StateName: plain,
// distinct words.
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

// Shape numbers as the scripted random source and GameState count them. The T's cells give the
// positions used below: with PosX 4 and PosY 5 its top block is at row 5, column 5, and its lower
// row fills row 6, columns 4 to 6.
constexpr int FirstShape = 3;   // the T: .X.. / XXX.
constexpr int SecondShape = 5;  // the square: XX.. / XX..
// The colour of the figure queued first, whose colour number is 0. BlockColor comes from the other
// end of the table, so blocks added by a test are not counted as parts of the T.
constexpr TColor FirstColor = FigureColors[0];
constexpr TColor BlockColor = FigureColors[ColorCount - 1];

// What a key or command could change, to prove that it changed nothing.
struct Snapshot {
  // Take fills these fields by position, so a new field needs its value at the same place in Take
  // and a comparison of its own in ExpectUnchangedSince; without the comparison a change to it
  // would go unnoticed.
  GameState state;
  std::array<std::string, 3> labels;
  bool timerEnabled = false;
  int timerStarts = 0;
  int timerStops = 0;
  std::size_t messages = 0;
  int paintsShown = 0;
  std::size_t aboutShows = 0;
  int closes = 0;
  bool boxOpen = false;
  // The two surfaces are held by value: they keep the picture as it was while the core paints on.
  // The 1 by 1 size is only there until Take supplies the real ones.
  Surface well{1, 1};
  Surface preview{1, 1};
};

// A core with its game already running, on a front end that records what it is asked to do. Tests
// raise events on core_ and read the outcome from the game's state and from the recorder's
// counters. Those counters only grow and the set-up helpers move them too, so a test notes them
// after its set-up and compares differences.
class MainWindowCoreTest : public ::testing::Test {
 protected:
  // The figures are queued before NewGame because starting a game draws the falling figure and the
  // next one. The T then starts at PosX 4, PosY -1: its top block and its lower row, in row 0, are
  // both still above the visible well.
  MainWindowCoreTest() {
    // A T first, so every move shows in its position or orientation; a square after it.
    random_.QueueFigure(FirstShape, 1, 0);
    // The last argument is the colour number, 1 here against the T's 0, so the two figures can be
    // told apart in the field by colour.
    random_.QueueFigure(SecondShape, 1, 1);
    core_.NewGame();
  }

  // This is the live game's state, not a record of it. A test that wants to edit a position or
  // compare with an earlier one takes a copy first.
  const GameState& State() const { return core_.CurrentGame().State(); }
  // Whether the game wants ticks. The front end's timerRunning says whether the driver really
  // delivers them; the two differ while the window is suspended.
  bool TimerEnabled() const { return core_.Timer1().Enabled(); }

  // The game goes on from the position as it stands with the falling figure elsewhere.
  // The window shows the new picture at once, so that it neither shows up in nor hides the
  // next event's painting.
  void PlaceFigure(int posX, int posY) {
    // The change is made on a copy and handed back through StartFrom, which checks the position
    // and returns the fault text if it refuses it. Taking a position also clears the pause notice
    // and sets an unfinished game running, so a paused test must not come through here.
    GameState position = State();
    position.PosX = posX;
    position.PosY = posY;
    ASSERT_EQ(core_.StartFrom(position), std::nullopt);
  }

  // The same with resting blocks added, as (row, column).
  void AddBlocks(const std::vector<std::pair<int, int>>& blocks) {
    // All blocks go in with one StartFrom, so the position is checked and shown once, and the
    // positions in between never have to be valid.
    GameState position = State();
    for (const auto& [row, col] : blocks) {
      position.Field.At(row, col) = BlockColor;
    }
    ASSERT_EQ(core_.StartFrom(position), std::nullopt);
  }
  void AddBlock(int row, int col) { AddBlocks({{row, col}}); }

  // A column under the T's middle block: the next tick rests it in the spawn row.
  void BuildColumnUnderTheFigure() {
    std::vector<std::pair<int, int>> column;
    // Starts at row 1 because row 0 holds the T's lower row, which would otherwise overlap the
    // column. The T's middle block in row 0, column 5, then stands right on the block in row 1.
    // One block in each row completes none of them.
    for (int row = 1; row <= FieldBottomRow; ++row) {
      column.emplace_back(row, 5);
    }
    AddBlocks(column);
  }

  // An upright bar in column 1, rows 0..3, on a block in row 4: on the next tick it
  // completes rows 1..3 and comes to rest with its top block in the spawn row.
  void SetUpALastLandingThatClearsRows() {
    GameState position = State();
    for (int row = 1; row <= 3; ++row) {
      // Columns from 2 on are filled and column 1 is left open for the bar: each of rows 1 to 3 is
      // one block short until the bar rests.
      for (int col = 2; col <= FieldColumns; ++col) {
        position.Field.At(row, col) = BlockColor;
      }
    }
    // The block the bar stands on. Without it the bar would go on falling at the next tick and the
    // landing would not come.
    position.Field.At(4, 1) = BlockColor;
    position.CurShape = 4;
    position.CurRotation = 2;
    // The state carries the cells beside the shape and the orientation they belong to, so all
    // three are set together. The bar lies in the second column of its cells, which is why PosX 0
    // puts it in column 1 of the field.
    position.CurCells = Figures(4, 2);
    position.PosX = 0;
    position.PosY = 0;
    ASSERT_EQ(core_.StartFrom(position), std::nullopt);
  }

  // The game ends on the next tick, and "Game Over!" opens.
  void EndTheGame() {
    // The T can't fall from the spawn row, so this one tick rests it there and ends the game.
    BuildColumnUnderTheFigure();
    core_.Timer1Timer();
    ASSERT_TRUE(core_.CurrentGame().IsGameOver());
    // Counts every message since the fixture was built, so this helper works only while no other
    // message has been opened. The box is left open; Enter closes it, while UnderABoxTest and
    // StaleTickTest go on beneath it.
    ASSERT_EQ(frontEnd_.messages.size(), 1u);
    ASSERT_EQ(frontEnd_.messages.back().text, "Game Over!");
  }

  // Expects a freshly built fixture, whose game already runs; Running therefore needs no step. A
  // fatal assertion only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop the test as well.
  void Enter(RunState state) {
    switch (state) {
      case RunState::Running:
        break;
      case RunState::Paused:
        core_.FormKeyDown(Key::Pause);
        ASSERT_FALSE(TimerEnabled());
        break;
      case RunState::Finished:
        ASSERT_NO_FATAL_FAILURE(EndTheGame());
        core_.MessageClosed(MessageResult::Ok);
        ASSERT_FALSE(TimerEnabled());
        // Lift the falling figure clear of its resting copy and of the column, so that a
        // key which slipped through would find room to move it.
        PlaceFigure(7, 10);
        // Taking a position starts the timer of an unfinished game. This one is over, and must
        // stay stopped with the figure moved: the T now fills row 10, column 8 and row 11, columns
        // 7 to 9, with free cells on both sides and below.
        ASSERT_FALSE(TimerEnabled());
        break;
    }
  }

  // The values stand in the order of Snapshot's fields. Several neighbours have the same type, so
  // two swapped by mistake would still compile and be reported under each other's names.
  Snapshot Take() {
    return {State(),
            frontEnd_.labels,
            TimerEnabled(),
            frontEnd_.timerStarts,
            frontEnd_.timerStops,
            frontEnd_.messages.size(),
            frontEnd_.paintsShown,
            frontEnd_.aboutBoxPlaces.size(),
            frontEnd_.closes,
            core_.BoxOpen(),
            core_.Image1(),
            core_.Image2()};
  }

  // Compares field by field, not whole, so that a failure names what changed. The counters catch a
  // call that leaves no other trace, such as a timer stopped and started again within one event.
  void ExpectUnchangedSince(const Snapshot& before) {
    const Snapshot now = Take();
    EXPECT_EQ(now.state, before.state);
    EXPECT_EQ(now.labels, before.labels);
    EXPECT_EQ(now.timerEnabled, before.timerEnabled);
    EXPECT_EQ(now.timerStarts, before.timerStarts);
    EXPECT_EQ(now.timerStops, before.timerStops);
    EXPECT_EQ(now.messages, before.messages);
    EXPECT_EQ(now.paintsShown, before.paintsShown) << "something was shown";
    EXPECT_EQ(now.aboutShows, before.aboutShows);
    EXPECT_EQ(now.closes, before.closes);
    EXPECT_EQ(now.boxOpen, before.boxOpen);
    // Both the surfaces and paintsShown are compared: a repaint that is never shown changes only
    // the first, and showing the same picture again changes only the second. EXPECT_TRUE keeps the
    // pixels out of the failure message.
    EXPECT_TRUE(now.well == before.well) << "the well was repainted";
    EXPECT_TRUE(now.preview == before.preview) << "the preview was repainted";
  }

  // The colour at the middle of a well cell.
  TColor WellCell(int row, int col) const {
    // Rows and columns count from 1 and pixels from 0: cell (1, 1) is read at pixel (7, 7). Row 0
    // lies above the surface and has no pixel to read, so this is for visible rows only.
    return core_.Image1().PixelAt((col - 1) * CellSize + 7, (row - 1) * CellSize + 7);
  }

  // The T in its first orientation rests in the field with its top block on this row.
  void ExpectFirstFigureRestingAt(int posX, int row) {
    // The top block is one column right of PosX and the lower row spans three columns from it: for
    // posX 4 and row 19 that is (19, 5) and (20, 4) to (20, 6).
    EXPECT_EQ(State().Field.At(row, posX + 1), FirstColor);
    for (int col = posX; col <= posX + 2; ++col) {
      EXPECT_EQ(State().Field.At(row + 1, col), FirstColor) << "column " << col;
    }
    // Counting the colour over the whole field, the rows above the visible well included, shows
    // that the figure was laid down once and left no second copy elsewhere. It holds only while no
    // other block has FirstColor.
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

  // The order of these members matters: they are built from top to bottom, and core_ takes
  // references to the two above it, as screen_ does to frontEnd_ and core_. All four exist before
  // the constructor's body runs, so screen_ is in place when NewGame paints.
  NullFrontEnd frontEnd_;
  ScriptedRandom random_;
  MainWindowCore core_{frontEnd_, random_};
  ShownScreen screen_{frontEnd_, core_};
};

// ---- Keys in a running game ----

struct MoveCase {
  // dx and dy are changes to the starting position, while rotation is the orientation expected
  // afterwards; the T starts in orientation 1. Space and Pause are left out because they land the
  // figure or stop the timer.
  Key key;
  int dx;
  int dy;
  int rotation;
};

// The base fixture is already a ::testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class RunningMoveTest : public MainWindowCoreTest,
                        public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RunningMoveTest, KeyMovesTheFigureAndLeavesTheTimerAlone) {
  const MoveCase& c = GetParam();
  const Snapshot before = Take();
  core_.FormKeyDown(c.key);
  EXPECT_EQ(State().PosX, before.state.PosX + c.dx);
  EXPECT_EQ(State().PosY, before.state.PosY + c.dy);
  EXPECT_EQ(State().CurRotation, c.rotation);
  // A move changes only the falling figure. Had it been laid down or had a row been cleared, the
  // field would differ.
  EXPECT_TRUE(State().Field == before.state.Field);
  EXPECT_TRUE(TimerEnabled());
  EXPECT_EQ(frontEnd_.timerStarts, before.timerStarts);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label3), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, RunningMoveTest,
                         ::testing::Values(MoveCase{Key::Left, -1, 0, 1},
                                           MoveCase{Key::Right, 1, 0, 1},
                                           MoveCase{Key::Up, 0, 0, 2}, MoveCase{Key::Down, 0, 1, 1},
                                           MoveCase{Key::Other, 0, 0, 1}),
                         [](const auto& row) { return KeyName(row.param.key); });

TEST_F(MainWindowCoreTest, SpaceDropsRowByRowAndLandsWithoutRestartingTheCountdown) {
  // Noted before the key, as starting the game has already started the timer. An unchanged count
  // shows that the landing did not begin a new interval.
  const int starts = frontEnd_.timerStarts;
  core_.FormKeyDown(Key::Space);
  ExpectFirstFigureRestingAt(4, 19);
  // Painted where it came to rest, and its trail erased on the way down.
  EXPECT_EQ(WellCell(20, 4), FirstColor);
  // Column 5 is the T's middle column, which both its top block and its lower row pass through on
  // the way down, so a cell left unerased in row 10 would show here.
  EXPECT_EQ(WellCell(10, 5), BackgroundColor);
  EXPECT_TRUE(TimerEnabled());
  EXPECT_EQ(frontEnd_.timerStarts, starts);
  EXPECT_TRUE(frontEnd_.messages.empty());
}

// A figure that cannot fall, on the floor or on a resting block.
struct StandingCase {
  const char* name;
  // The row of the T's top block. At 19 its lower row lies in row 20, the bottom one; at 9 it lies
  // in row 10.
  int posY;
  // Row and column of a block to stand on, or nothing for the floor. The block at (11, 6) is under
  // the right end of the T's lower row only, so support under a single block must be enough.
  std::optional<std::array<int, 2>> block;
};

class StandingFigureTest : public MainWindowCoreTest,
                           public ::testing::WithParamInterface<StandingCase> {
 protected:
  // A fatal failure in SetUp keeps the test's body from running, and a constructor could not use
  // ASSERT macros at all. The last check proves that the figure really stands, since otherwise the
  // tests would show an ordinary fall.
  void SetUp() override {
    const StandingCase& c = GetParam();
    if (c.block) {
      AddBlock((*c.block)[0], (*c.block)[1]);
    }
    PlaceFigure(4, c.posY);
    ASSERT_FALSE(core_.CurrentGame().CanMoveDown());
  }
};

TEST_P(StandingFigureTest, SpaceLandsItWhereItStands) {
  core_.FormKeyDown(Key::Space);
  ExpectFirstFigureRestingAt(4, GetParam().posY);
}

TEST_P(StandingFigureTest, DownLandsItWhereItStandsWithoutRestartingTheCountdown) {
  const int starts = frontEnd_.timerStarts;
  core_.FormKeyDown(Key::Down);
  ExpectFirstFigureRestingAt(4, GetParam().posY);
  EXPECT_EQ(frontEnd_.timerStarts, starts);
}

TEST_P(StandingFigureTest, TickLandsItWhereItStands) {
  // A tick on a standing figure lands it at once; there is no further interval of waiting between
  // touching down and resting.
  core_.Timer1Timer();
  ExpectFirstFigureRestingAt(4, GetParam().posY);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingFigureTest,
                         ::testing::Values(StandingCase{"OnTheFloor", 19, std::nullopt},
                                           StandingCase{"OnABlock", 9, {{11, 6}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowCoreTest, TickMovesAFigureThatCanFallOneRow) {
  const Snapshot before = Take();
  core_.Timer1Timer();
  EXPECT_EQ(State().PosY, before.state.PosY + 1);
  EXPECT_EQ(State().PosX, before.state.PosX);
  EXPECT_TRUE(State().Field == before.state.Field);
  // The tick takes PosY from -1 to 0, which brings the T's lower row into row 1, the first visible
  // one. Column 4 is its left end.
  EXPECT_EQ(WellCell(1, 4), FirstColor);
}

struct HoldLeftCase {
  const char* name;
  std::optional<std::array<int, 2>> block;
  // Also sets how many key events are sent, one for each entry. The repeated numbers at the end
  // show that further events leave a stopped figure in place.
  std::vector<int> columns;  // PosX after each key event
};

class HoldLeftTest : public MainWindowCoreTest,
                     public ::testing::WithParamInterface<HoldLeftCase> {};

TEST_P(HoldLeftTest, OneColumnPerKeyEventUntilStopped) {
  const HoldLeftCase& c = GetParam();
  if (c.block) {
    AddBlock((*c.block)[0], (*c.block)[1]);
  }
  // With PosY 5 the lower row is in row 6. Against the wall the T stops at PosX 1, its left end in
  // column 1. With a block at (6, 2) it stops at PosX 3, since PosX 2 would put its left end on
  // the block.
  PlaceFigure(4, 5);
  std::vector<int> columns;
  for (std::size_t i = 0; i < c.columns.size(); ++i) {
    core_.FormKeyDown(Key::Left);
    columns.push_back(State().PosX);
  }
  EXPECT_EQ(columns, c.columns);
  EXPECT_EQ(State().PosY, 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldLeftTest,
                         ::testing::Values(HoldLeftCase{"ToTheWall", std::nullopt, {3, 2, 1, 1, 1}},
                                           // Beside the T's lower row, two columns to its left.
                                           HoldLeftCase{"ToABlock", {{6, 2}}, {3, 3, 3, 3, 3}}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Pause ----

TEST_F(MainWindowCoreTest, PauseStopsTheTimerAndShowsTheNotice) {
  // The fixture's own set-up may already have stopped the timer, so the test looks for exactly one
  // more stop, not for a total.
  const int stops = frontEnd_.timerStops;
  core_.FormKeyDown(Key::Pause);
  EXPECT_FALSE(TimerEnabled());
  EXPECT_EQ(frontEnd_.timerStops, stops + 1);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label3), "Пауза!");
}

TEST_F(MainWindowCoreTest, PauseAgainResumesWithAFreshCountdownAndClearsTheNotice) {
  Enter(RunState::Paused);
  const int starts = frontEnd_.timerStarts;
  core_.FormKeyDown(Key::Pause);
  EXPECT_TRUE(TimerEnabled());
  // One more start means a full interval until the next step, not what was left of the interval
  // that the pause cut short.
  EXPECT_EQ(frontEnd_.timerStarts, starts + 1);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label3), "");
}

class IgnoredKeyTest : public MainWindowCoreTest,
                       public ::testing::WithParamInterface<std::tuple<RunState, Key>> {};

// Every combination of state and key gets its own test. Pause is missing from the paused set
// because there it resumes the game; after the game's end it must do nothing, like the others.
TEST_P(IgnoredKeyTest, ChangesNothing) {
  const auto [state, key] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Enter(state));
  const Snapshot before = Take();
  core_.FormKeyDown(key);
  ExpectUnchangedSince(before);
}

std::string IgnoredKeyName(const ::testing::TestParamInfo<std::tuple<RunState, Key>>& row) {
  // The first part is made a std::string because two C strings can't be joined with a plus. The
  // results look like PausedLeft or FinishedPause, and each pair of state and key gives a
  // different one.
  return std::string(StateName(std::get<0>(row.param))) + KeyName(std::get<1>(row.param));
}

INSTANTIATE_TEST_SUITE_P(WhilePaused, IgnoredKeyTest,
                         ::testing::Combine(::testing::Values(RunState::Paused),
                                            ::testing::Values(Key::Space, Key::Left, Key::Up,
                                                              Key::Right, Key::Down, Key::Other)),
                         IgnoredKeyName);

INSTANTIATE_TEST_SUITE_P(AfterGameOver, IgnoredKeyTest,
                         ::testing::Combine(::testing::Values(RunState::Finished),
                                            ::testing::Values(Key::Pause, Key::Space, Key::Left,
                                                              Key::Up, Key::Right, Key::Down,
                                                              Key::Other)),
                         IgnoredKeyName);

// ---- Suspended while out of sight ----

TEST_F(MainWindowCoreTest, HiddenARunningGameStopsTheDriverTakesNoTickAndResumesAfresh) {
  const Snapshot before = Take();
  core_.Suspend(true);
  // Hiding the window stops the driver without pausing the game: the run state stays as it was,
  // which is how showing the window again can tell whether to start the driver.
  EXPECT_TRUE(TimerEnabled()) << "the game still runs";
  EXPECT_FALSE(frontEnd_.timerRunning);
  EXPECT_EQ(frontEnd_.timerStops, before.timerStops + 1);
  core_.Timer1Timer();  // one the toolkit had queued
  EXPECT_EQ(State(), before.state);
  // A front end may report the same visibility twice. The second report must not stop the driver
  // again.
  core_.Suspend(true);
  EXPECT_EQ(frontEnd_.timerStops, before.timerStops + 1) << "hidden twice stops once";

  core_.Suspend(false);
  EXPECT_TRUE(frontEnd_.timerRunning);
  EXPECT_EQ(frontEnd_.timerStarts, before.timerStarts + 1);
  // The driver is started with the timer's full interval, so time spent hidden or passed before
  // hiding does not shorten the wait for the next step.
  EXPECT_EQ(frontEnd_.timerPeriod, core_.Timer1().Interval());
  core_.Timer1Timer();
  EXPECT_EQ(State().PosY, before.state.PosY + 1);
}

// Pausing, going on and the New question while hidden change the run state as ever, but
// the driver only learns of it once the window is shown again.
struct HiddenCase {
  const char* name;
  // Takes the core as an argument because the table of cases is built before any fixture exists.
  std::function<void(MainWindowCore&)> whileHidden;
  // Whether the game wants ticks when the events are over, and so whether showing the window must
  // start the driver.
  bool enabled;
};

class HiddenRunStateTest : public MainWindowCoreTest,
                           public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenRunStateTest, ShownAgainTheDriverRunsExactlyWhenTheGameDoes) {
  const HiddenCase& c = GetParam();
  core_.Suspend(true);
  // Counted after Suspend, which has itself stopped the driver once. From here until the window is
  // shown the driver must get no call, even when the game is paused and resumed.
  const int starts = frontEnd_.timerStarts;
  const int stops = frontEnd_.timerStops;
  c.whileHidden(core_);
  EXPECT_EQ(TimerEnabled(), c.enabled);
  EXPECT_EQ(frontEnd_.timerStarts, starts);
  EXPECT_EQ(frontEnd_.timerStops, stops);
  core_.Suspend(false);
  EXPECT_EQ(frontEnd_.timerRunning, c.enabled);
  // Pausing twice while hidden is two changes of the run state but leads to one start, made on
  // showing. A game stopped by then gets none.
  EXPECT_EQ(frontEnd_.timerStarts, starts + (c.enabled ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenRunStateTest,
    ::testing::Values(
        HiddenCase{"Paused", [](MainWindowCore& core) { core.FormKeyDown(Key::Pause); }, false},
        HiddenCase{"PausedAndGoingOn",
                   [](MainWindowCore& core) {
                     core.FormKeyDown(Key::Pause);
                     core.FormKeyDown(Key::Pause);
                   },
                   true},
        HiddenCase{"UnderTheNewQuestion", [](MainWindowCore& core) { core.mnuNewClick(); }, false},
        HiddenCase{"NewGameAnswered",
                   [](MainWindowCore& core) {
                     core.mnuNewClick();
                     core.MessageClosed(MessageResult::Yes);
                   },
                   true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowCoreTest, APausedGameHiddenAndShownStaysPausedWithNoDriverCall) {
  ASSERT_NO_FATAL_FAILURE(Enter(RunState::Paused));
  // Entering the paused state has already stopped the driver, so neither hiding nor showing has
  // anything to change: a stop on hiding or a start on showing would alter the counts.
  const Snapshot before = Take();
  core_.Suspend(true);
  core_.Suspend(false);
  ExpectUnchangedSince(before);
}

// ---- New ----

struct NewCase {
  RunState state;
  MessageResult answer;
  // Together with freshStarts this tells resuming from never having run: after No, a running game
  // starts its timer again once, and a paused one stays stopped with no start at all.
  bool running;  // afterwards
  const char* notice;
  bool gameOver;
  bool newGame;
  int freshStarts;  // countdowns started by the command
};

class NewCommandTest : public MainWindowCoreTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewCommandTest, AsksWithTheTimerStoppedAndTheAnswerDecides) {
  const NewCase& c = GetParam();
  // Comes before Enter because placing a block hands the core a new position, which would set a
  // paused game running again. The block at (20, 10) is clear of the column in column 5 that ends
  // the game, and the two do not complete row 20.
  AddBlock(20, 10);  // gone only if a new game starts
  ASSERT_NO_FATAL_FAILURE(Enter(c.state));
  const Snapshot before = Take();

  core_.mnuNewClick();

  // Relative to the earlier count, as a finished game has already opened its "Game Over!" message.
  ASSERT_EQ(frontEnd_.messages.size(), before.messages + 1);
  const ShownMessage& question = frontEnd_.messages.back();
  EXPECT_EQ(question.text, "Вы действительно хотите начать новую игру?");
  EXPECT_EQ(question.caption, "Бруско");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  // The front end noted this when the question opened. Reading the timer now would not show
  // whether it had been stopped before or after.
  EXPECT_FALSE(question.timerRunning) << "the timer must stop before the question opens";
  EXPECT_TRUE(core_.BoxOpen());
  EXPECT_FALSE(TimerEnabled()) << "the timer runs under the question";
  // Index 2 is Label3, the pause notice. The question itself stops the timer without claiming that
  // the game is paused.
  EXPECT_EQ(frontEnd_.Label(LabelId::Label3), before.labels[2])
      << "the notice changed before the answer";

  core_.MessageClosed(c.answer);

  EXPECT_FALSE(core_.BoxOpen());
  EXPECT_EQ(TimerEnabled(), c.running);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label3), c.notice);
  EXPECT_EQ(core_.CurrentGame().IsGameOver(), c.gameOver);
  EXPECT_EQ(frontEnd_.timerStarts, before.timerStarts + c.freshStarts);
  if (c.newGame) {
    EXPECT_FALSE(State().Field.Occupied(20, 10));
    EXPECT_EQ(frontEnd_.Label(LabelId::Label1), "Очки: 0");
  } else {
    // A refused new game leaves the whole position as it was: the field, the falling figure and
    // the score.
    EXPECT_EQ(State(), before.state);
  }
}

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

TEST_F(MainWindowCoreTest, ExitClosesWithoutAQuestion) {
  const Snapshot before = Take();
  core_.mnuExitClick();
  EXPECT_EQ(frontEnd_.closes, 1);
  EXPECT_TRUE(frontEnd_.aboutBoxPlaces.empty());
  // The expected outcome is the earlier snapshot with a single close added, so everything else
  // must be untouched, the timer included.
  Snapshot closed = before;
  closed.closes = 1;
  ExpectUnchangedSince(closed);
}

struct AboutCase {
  RunState state;
  // Also the number of paintings expected. In the running game three ticks take the T from PosY -1
  // to 2; the paused and finished games enable no tick, so nothing falls.
  int rowsFallen;  // by the ticks that come while the box is open
};

class AboutCommandTest : public MainWindowCoreTest,
                         public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutCommandTest, LeavesTheTimerAloneWhileTheBoxIsOpen) {
  const AboutCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Enter(c.state));
  const Snapshot before = Take();
  core_.mnuAboutClick();
  EXPECT_TRUE(core_.BoxOpen());
  // The toolkit's timer goes on delivering ticks only while it is enabled.
  for (int tick = 0; tick < 3 && TimerEnabled(); ++tick) {
    core_.Timer1Timer();
    // Asked after each tick, not once at the end, as a later painting could cover up one that was
    // not handed over in time.
    EXPECT_TRUE(screen_.ShowsEverything()) << "a tick under the box went unseen";
  }
  // The box reports where it stands when it closes. Here that is where it opened, as if nobody had
  // moved it.
  core_.AboutBoxClosed(frontEnd_.aboutBoxPlaces.at(0));

  EXPECT_FALSE(core_.BoxOpen());
  EXPECT_EQ(frontEnd_.aboutBoxPlaces.size(), 1u);
  // Each tick was shown at once, and the box itself painted nothing.
  EXPECT_EQ(frontEnd_.paintsShown, before.paintsShown + c.rowsFallen);
  EXPECT_EQ(State().PosY, before.state.PosY + c.rowsFallen);
  EXPECT_EQ(TimerEnabled(), before.timerEnabled);
  EXPECT_EQ(frontEnd_.timerStarts, before.timerStarts);
  EXPECT_EQ(frontEnd_.timerStops, before.timerStops);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label3), before.labels[2]);
  EXPECT_EQ(core_.CurrentGame().IsGameOver(), c.state == RunState::Finished);
  EXPECT_EQ(frontEnd_.messages.size(), before.messages);
}

INSTANTIATE_TEST_SUITE_P(States, AboutCommandTest,
                         ::testing::Values(AboutCase{RunState::Running, 3},
                                           AboutCase{RunState::Paused, 0},
                                           AboutCase{RunState::Finished, 0}),
                         [](const auto& row) { return StateName(row.param.state); });

struct FirstPlaceCase {
  const char* name;
  Box mainWindow;
  Size aboutBox;
  Point expected;
};

class AboutBoxFirstPlaceTest : public MainWindowCoreTest,
                               public ::testing::WithParamInterface<FirstPlaceCase> {};

TEST_P(AboutBoxFirstPlaceTest, IsCentredOnTheMainWindowFrame) {
  const FirstPlaceCase& c = GetParam();
  // Both sizes are set before the command, because the core works out the place when it opens the
  // box. In the last case -40 - 9 and -30 - 17 both come out below zero and are held at 0.
  frontEnd_.mainWindowFrame = c.mainWindow;
  frontEnd_.aboutBoxFrameSize = c.aboutBox;
  core_.mnuAboutClick();
  EXPECT_EQ(frontEnd_.aboutBoxPlaces, std::vector<Point>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AboutBoxFirstPlaceTest,
    ::testing::Values(
        // 225 + (261 − 279) / 2 and 134 + (365 − 217) / 2.
        FirstPlaceCase{"DesignedWindow", {225, 134, 261, 365}, {279, 217}, {216, 208}},
        // (261 − 280) / 2 is −9, not −10; (365 − 218) / 2 is 73.
        FirstPlaceCase{"HalvesTruncateTowardZero", {225, 134, 261, 365}, {280, 218}, {216, 207}},
        FirstPlaceCase{"StopsAtTheScreenOrigin", {-40, -30, 261, 365}, {280, 400}, {0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowCoreTest, AboutBoxOpensWhereItLastClosedWhereverTheMainWindowHasGone) {
  frontEnd_.mainWindowFrame = {225, 134, 261, 365};
  frontEnd_.aboutBoxFrameSize = {279, 217};
  const Point dragged{500, 40};
  core_.mnuAboutClick();
  core_.AboutBoxClosed(dragged);
  frontEnd_.mainWindowFrame = {10, 10, 261, 365};
  core_.mnuAboutClick();
  // Closing it without a drag keeps the remembered place. The last opening must therefore give the
  // dragged point again, and not the centre of a main window that has moved twice.
  core_.AboutBoxClosed(frontEnd_.aboutBoxPlaces.back());  // where it opened
  frontEnd_.mainWindowFrame = {600, 300, 261, 365};
  core_.mnuAboutClick();

  EXPECT_EQ(frontEnd_.aboutBoxPlaces, (std::vector<Point>{{216, 208}, dragged, dragged}));
}

// ---- What the front end is given to show ----

struct ShowCase {
  const char* name;
  // Gets the front end as well as the core, as closing the about box needs the place it was opened
  // at.
  std::function<void(MainWindowCore&, NullFrontEnd&)> event;
  // Whether the event changes the surface's pixels. This also decides which of the two rectangles
  // handed over must be non-empty.
  bool wellPainted;
  bool previewPainted;
};

class ShowPaintedTest : public MainWindowCoreTest,
                        public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowPaintedTest, EachEventHandsOverWhatItPaintedOnce) {
  const ShowCase& c = GetParam();
  // In the spawn row the T is above the visible well, where moving or turning it may change no
  // pixel and would leave nothing to hand over.
  PlaceFigure(4, 5);  // in sight
  const Surface well = core_.Image1();
  const Surface preview = core_.Image2();
  const int shown = frontEnd_.paintsShown;

  c.event(core_, frontEnd_);

  // Checks the table itself first: if the event did not paint what the case says, the checks of
  // what was handed over would mean nothing.
  ASSERT_EQ(!(core_.Image1() == well), c.wellPainted) << "the well";
  ASSERT_EQ(!(core_.Image2() == preview), c.previewPainted) << "the preview";
  const bool painted = c.wellPainted || c.previewPainted;
  // At most one call for each event, however much it painted: a landing changes both the well and
  // the preview and still hands them over together.
  EXPECT_EQ(frontEnd_.paintsShown, shown + (painted ? 1 : 0));
  // Only looked at when something was shown; otherwise these still hold the rectangles of an
  // earlier event.
  if (painted) {
    EXPECT_EQ(frontEnd_.lastShownImage1.Empty(), !c.wellPainted);
    EXPECT_EQ(frontEnd_.lastShownImage2.Empty(), !c.previewPainted);
  }
  EXPECT_TRUE(screen_.ShowsEverything());
}

INSTANTIATE_TEST_SUITE_P(
    Events, ShowPaintedTest,
    ::testing::Values(
        ShowCase{"Tick", [](MainWindowCore& core, NullFrontEnd&) { core.Timer1Timer(); }, true,
                 false},
        ShowCase{"Left", [](MainWindowCore& core, NullFrontEnd&) { core.FormKeyDown(Key::Left); },
                 true, false},
        ShowCase{"Up", [](MainWindowCore& core, NullFrontEnd&) { core.FormKeyDown(Key::Up); }, true,
                 false},
        // The landing brings in the next figure and draws a new one in the preview.
        ShowCase{"Space", [](MainWindowCore& core, NullFrontEnd&) { core.FormKeyDown(Key::Space); },
                 true, true},
        ShowCase{"Pause", [](MainWindowCore& core, NullFrontEnd&) { core.FormKeyDown(Key::Pause); },
                 false, false},
        ShowCase{"Other", [](MainWindowCore& core, NullFrontEnd&) { core.FormKeyDown(Key::Other); },
                 false, false},
        ShowCase{"NewYes",
                 [](MainWindowCore& core, NullFrontEnd&) {
                   core.mnuNewClick();
                   core.MessageClosed(MessageResult::Yes);
                 },
                 true, true},
        ShowCase{"NewNo",
                 [](MainWindowCore& core, NullFrontEnd&) {
                   core.mnuNewClick();
                   core.MessageClosed(MessageResult::No);
                 },
                 false, false},
        ShowCase{"About",
                 [](MainWindowCore& core, NullFrontEnd& frontEnd) {
                   core.mnuAboutClick();
                   core.AboutBoxClosed(frontEnd.aboutBoxPlaces.back());
                 },
                 false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainWindowCoreTest, GameOverBoxOpensOverTheLastLanding) {
  SetUpALastLandingThatClearsRows();
  const int shown = frontEnd_.paintsShown;

  core_.Timer1Timer();

  ASSERT_EQ(frontEnd_.messages.size(), 1u);
  EXPECT_FALSE(frontEnd_.messages[0].timerRunning) << "the timer must stop before the box opens";
  // The message carries the number of paintings shown by the time it opened. One more than before
  // the tick means that the landing was on screen before the box covered it.
  EXPECT_EQ(frontEnd_.messages[0].paintsShown, shown + 1) << "the landing was not shown first";
  EXPECT_TRUE(screen_.ShowsEverything());
  // The bar's second block filled cell (1, 1) and completed row 1, so this cell is background only
  // if the picture was painted after the rows had been cleared.
  EXPECT_EQ(WellCell(1, 1), BackgroundColor) << "the cleared rows are still on screen";
  EXPECT_TRUE(core_.BoxOpen());

  core_.MessageClosed(MessageResult::Ok);

  EXPECT_FALSE(core_.BoxOpen());
  EXPECT_TRUE(core_.CurrentGame().IsGameOver());
  EXPECT_FALSE(TimerEnabled());
  EXPECT_EQ(frontEnd_.paintsShown, shown + 1) << "shown again after the box";
}

TEST_F(MainWindowCoreTest, ARefusedPositionChangesAndShowsNothing) {
  // The snapshot is taken after the pause, so a refusal that had already cleared the notice or
  // started the timer would show as a difference.
  core_.FormKeyDown(Key::Pause);  // taking a position would clear the notice and run again
  GameState position = State();
  position.PosY = FieldBottomRow;  // the T's lower row below the floor
  const Snapshot before = Take();

  const std::optional<std::string> fault = core_.StartFrom(position);

  ASSERT_TRUE(fault.has_value());
  // PosY 20 puts the lower row of the T in row 21, one below the floor. The fault text must name
  // the field and value at fault, not just say that the position was refused.
  EXPECT_NE(fault->find("PosY 20"), std::string::npos) << *fault;
  ExpectUnchangedSince(before);
}

// A position handed over under a box would start a game the box's answer then overrides:
// under the New question, No would stop the timer the position had started.
TEST_F(MainWindowCoreTest, APositionIsRefusedWhileABoxIsOpen) {
  GameState position = State();
  // A valid place other than the present one, so that a position wrongly taken would show in the
  // state. The last check takes this same position, proving that only the open box stood in its
  // way.
  position.PosX = 7;
  for (const Command command : {Command::New, Command::About}) {
    SCOPED_TRACE(command == Command::New ? "the New question" : "the about box");
    core_.MenuCommand(command);
    ASSERT_TRUE(core_.BoxOpen());
    const Snapshot before = Take();

    const std::optional<std::string> fault = core_.StartFrom(position);

    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find("a box is open"), std::string::npos) << *fault;
    ExpectUnchangedSince(before);
    // Each kind of box has its own closing event, and the wrong one would leave it open. No lets
    // the game go on after the question.
    if (command == Command::New) {
      core_.MessageClosed(MessageResult::No);
    } else {
      core_.AboutBoxClosed({0, 0});
    }
    EXPECT_TRUE(TimerEnabled()) << "the game runs on as before the box";
  }
  EXPECT_EQ(core_.StartFrom(position), std::nullopt) << "taken once the boxes have closed";
}

// ---- Boxes that stay open until the front end says they closed ----

const char* CommandName(Command command) {
  switch (command) {
    case Command::New:
      return "New";
    case Command::Exit:
      return "Exit";
    case Command::About:
      return "About";
  }
  return "";
}

struct CommandCase {
  // Each command must raise exactly one of the three effects counted here and leave the other two
  // at 0.
  Command command;
  std::size_t messages;
  int closes;
  std::size_t aboutShows;
};

class MenuCommandTest : public MainWindowCoreTest,
                        public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MenuCommandTest, RaisesTheHandlerOfItsItem) {
  const CommandCase& c = GetParam();
  core_.MenuCommand(c.command);
  EXPECT_EQ(frontEnd_.messages.size(), c.messages);
  if (c.messages > 0) {
    EXPECT_EQ(frontEnd_.messages.back().text, "Вы действительно хотите начать новую игру?");
  }
  EXPECT_EQ(frontEnd_.closes, c.closes);
  EXPECT_EQ(frontEnd_.aboutBoxPlaces.size(), c.aboutShows);
}

INSTANTIATE_TEST_SUITE_P(Commands, MenuCommandTest,
                         ::testing::Values(CommandCase{Command::New, 1, 0, 0},
                                           CommandCase{Command::Exit, 0, 1, 0},
                                           CommandCase{Command::About, 0, 0, 1}),
                         [](const auto& row) { return CommandName(row.param.command); });

enum class OpenBox { Question, GameOver, About };

class UnderABoxTest : public MainWindowCoreTest, public ::testing::WithParamInterface<OpenBox> {
 protected:
  // Raises the box through the same event a user would cause. The final check matters: with no box
  // open, keys would be taken and the test would fail for the wrong reason.
  void Open() {
    switch (GetParam()) {
      case OpenBox::Question:
        core_.mnuNewClick();
        break;
      case OpenBox::GameOver:
        ASSERT_NO_FATAL_FAILURE(EndTheGame());
        break;
      case OpenBox::About:
        core_.mnuAboutClick();
        break;
    }
    ASSERT_TRUE(core_.BoxOpen());
  }

  // Must match Open: a message box is answered with a button it offers, the about box reports its
  // place.
  void Close() {
    switch (GetParam()) {
      case OpenBox::Question:
        core_.MessageClosed(MessageResult::No);
        break;
      case OpenBox::GameOver:
        core_.MessageClosed(MessageResult::Ok);
        break;
      case OpenBox::About:
        core_.AboutBoxClosed(frontEnd_.aboutBoxPlaces.back());
        break;
    }
  }
};

// As a modal box guarantees on a desktop, and a page must do by itself.
TEST_P(UnderABoxTest, KeysAndMenuCommandsDoNothingUntilItCloses) {
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const Key key :
       {Key::Pause, Key::Space, Key::Left, Key::Up, Key::Right, Key::Down, Key::Other}) {
    SCOPED_TRACE(KeyName(key));
    // Taken anew for every key, so that a failure is reported under the key that caused it and not
    // under those after it.
    const Snapshot before = Take();
    core_.FormKeyDown(key);
    ExpectUnchangedSince(before);
  }
  for (const Command command : {Command::New, Command::Exit, Command::About}) {
    SCOPED_TRACE(CommandName(command));
    const Snapshot before = Take();
    core_.MenuCommand(command);
    ExpectUnchangedSince(before);
  }

  Close();

  EXPECT_FALSE(core_.BoxOpen());
  // After the end of the game keys stay without effect even with the box closed, so only the Exit
  // command can show there that input is taken again.
  if (!core_.CurrentGame().IsGameOver()) {
    const int posX = State().PosX;
    core_.FormKeyDown(Key::Left);
    EXPECT_EQ(State().PosX, posX - 1) << "keys are taken again";
  }
  core_.MenuCommand(Command::Exit);
  // The total is 1 only if the Exit sent while the box was open was dropped and not kept for
  // later.
  EXPECT_EQ(frontEnd_.closes, 1) << "commands are taken again";
}

INSTANTIATE_TEST_SUITE_P(Boxes, UnderABoxTest,
                         ::testing::Values(OpenBox::Question, OpenBox::GameOver, OpenBox::About),
                         [](const auto& row) {
                           switch (row.param) {
                             case OpenBox::Question:
                               return "Question";
                             case OpenBox::GameOver:
                               return "GameOver";
                             case OpenBox::About:
                               return "About";
                           }
                           return "";
                         });

// The game goes on under the about box and can end there; "Game Over!" then opens over
// it, and the two close in whichever order the person chooses.
class GameEndsUnderTheAboutBoxTest : public MainWindowCoreTest,
                                     public ::testing::WithParamInterface<bool> {};

TEST_P(GameEndsUnderTheAboutBoxTest, GameOverOpensOverItAndBothCloseInEitherOrder) {
  const bool aboutFirst = GetParam();
  const Point dragged{300, 200};
  SetUpALastLandingThatClearsRows();
  const int shown = frontEnd_.paintsShown;
  // Opened after the position is set, since StartFrom refuses a position while a box is open.
  core_.mnuAboutClick();

  core_.Timer1Timer();

  ASSERT_EQ(frontEnd_.messages.size(), 1u);
  EXPECT_EQ(frontEnd_.messages[0].text, "Game Over!");
  EXPECT_FALSE(frontEnd_.messages[0].timerRunning) << "the timer must stop before the box opens";
  EXPECT_EQ(frontEnd_.messages[0].paintsShown, shown + 1) << "the landing was not shown first";
  EXPECT_TRUE(core_.CurrentGame().IsGameOver());

  if (aboutFirst) {
    core_.AboutBoxClosed(dragged);
  } else {
    core_.MessageClosed(MessageResult::Ok);
  }
  // Closing one box must not count as closing both; the core has to keep track of each by itself.
  // The Exit command below shows that input stays blocked until the second one closes.
  EXPECT_TRUE(core_.BoxOpen()) << "one box is still open";
  const Snapshot before = Take();
  core_.MenuCommand(Command::Exit);
  ExpectUnchangedSince(before);
  if (aboutFirst) {
    core_.MessageClosed(MessageResult::Ok);
  } else {
    core_.AboutBoxClosed(dragged);
  }

  EXPECT_FALSE(core_.BoxOpen());
  EXPECT_FALSE(TimerEnabled());
  EXPECT_EQ(frontEnd_.paintsShown, shown + 1);
  core_.mnuAboutClick();
  // The place must be remembered in both orders, so closing the message must not lose it, nor may
  // the about box's report be dropped because the game has ended.
  EXPECT_EQ(frontEnd_.aboutBoxPlaces.back(), dragged) << "where the about box last closed";
}

INSTANTIATE_TEST_SUITE_P(Orders, GameEndsUnderTheAboutBoxTest, ::testing::Bool(),
                         [](const auto& row) {
                           return row.param ? "AboutBoxFirst" : "GameOverFirst";
                         });

TEST_F(MainWindowCoreTest, ClosingABoxThatIsNotOpenChangesNothing) {
  // Once before any box, once after a question has been answered.
  for (const bool answered : {false, true}) {
    if (answered) {
      // Leaves an answered question behind: a second answer to it must not start a new game or
      // touch the timer.
      core_.mnuNewClick();
      core_.MessageClosed(MessageResult::No);
    }
    for (const MessageResult result : {MessageResult::Yes, MessageResult::No, MessageResult::Ok}) {
      SCOPED_TRACE(::testing::Message()
                   << "answered " << answered << ", result " << static_cast<int>(result));
      const Snapshot before = Take();
      core_.MessageClosed(result);
      ExpectUnchangedSince(before);
    }
    const Snapshot before = Take();
    // A place far from the centre, so that the last check of the test can tell whether this report
    // was wrongly remembered: it would then give (500, 40) instead of (216, 208).
    core_.AboutBoxClosed({500, 40});
    ExpectUnchangedSince(before);
  }
  core_.mnuAboutClick();
  EXPECT_EQ(frontEnd_.aboutBoxPlaces.back(), (Point{216, 208}))
      << "centred, as the about box has never closed anywhere";
}

// ---- Events one at a time, from the event loop ----

enum class StoppedBy { Pause, Question, GameOver };

class StaleTickTest : public MainWindowCoreTest, public ::testing::WithParamInterface<StoppedBy> {};

// A toolkit may still deliver a tick it had queued before the timer stopped.
TEST_P(StaleTickTest, ATickAfterTheTimerStoppedChangesNothing) {
  switch (GetParam()) {
    case StoppedBy::Pause:
      core_.FormKeyDown(Key::Pause);
      break;
    case StoppedBy::Question:
      core_.mnuNewClick();
      break;
    case StoppedBy::GameOver:
      ASSERT_NO_FATAL_FAILURE(EndTheGame());
      break;
  }
  // Without this the tick would be an ordinary one, and the test would say nothing about late
  // ticks.
  ASSERT_FALSE(TimerEnabled());
  const Snapshot before = Take();
  // After the game over this tick must not open a second message, and under the question it must
  // not move the figure. The message count and the state in the snapshot cover both.
  core_.Timer1Timer();
  ExpectUnchangedSince(before);
}

INSTANTIATE_TEST_SUITE_P(States, StaleTickTest,
                         ::testing::Values(StoppedBy::Pause, StoppedBy::Question,
                                           StoppedBy::GameOver),
                         [](const auto& row) {
                           return std::string(row.param == StoppedBy::Pause      ? "Pause"
                                              : row.param == StoppedBy::Question ? "Question"
                                                                                 : "GameOver");
                         });

// A front end that reports from inside one of the core's calls to it would have the core
// act on a state it is half way through changing: the program stops and says why.
TEST_F(MainWindowCoreTest, ACallBackFromInsideACallToTheFrontEndStopsTheProgram) {
  // One event of each kind that a front end may report: a tick, an answer and a menu command. Each
  // must be refused from inside a call.
  const std::function<void(MainWindowCore&)> callsBack[] = {
      [](MainWindowCore& core) { core.Timer1Timer(); },
      [](MainWindowCore& core) { core.MessageClosed(MessageResult::Ok); },
      [](MainWindowCore& core) { core.MenuCommand(Command::New); },
  };
  // Done before the hook is set, because taking a position shows a picture as well and would call
  // the hook outside the death check.
  PlaceFigure(4, 5);  // in sight, so that a move is shown
  for (const auto& callBack : callsBack) {
    frontEnd_.onShowPainted = [&](Box, Box) { callBack(core_); };
    // The statement runs in a child process, and only that one stops. The core here never sees the
    // key, so the figure is still at PosX 4 for the next kind of call.
    EXPECT_DEATH(core_.FormKeyDown(Key::Left), "called back from inside one of its own calls");
  }
}

// ---- The main window's table ----

TEST_F(MainWindowCoreTest, EachCanvasOfTheMainWindowShowsItsOwnSurfaceWhole) {
  // Counted so that the test can't pass by finding no canvas in the table at all.
  int canvases = 0;
  for (const ElementDesign& element : MainWindowElements) {
    if (element.kind != ElementKind::Canvas) {
      continue;
    }
    SCOPED_TRACE(std::string(element.name));
    ++canvases;
    const Surface& surface = core_.SurfaceOf(element.image);
    // Compares addresses, not pixels: the canvas must be given the very surface the core paints
    // on, as a copy of equal content would stop following the game.
    EXPECT_EQ(&surface, element.name == "Image1" ? &core_.Image1() : &core_.Image2());
    // The surface must have exactly the size of its box, 150 by 300 for the well and 60 by 60 for
    // the preview, so that it is shown whole with neither a cut nor a gap.
    EXPECT_EQ((Size{surface.Width(), surface.Height()}),
              (Size{element.box.width, element.box.height}));
  }
  EXPECT_EQ(canvases, 2);
}

}  // namespace
}  // namespace brusko
