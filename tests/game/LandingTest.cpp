// Landing: full rows, score, speed, the end of a game and the start of a new one.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameFixture.h"

namespace brusko::testing {
namespace {

std::string ScoreText(int score) {
  return "Очки: " + std::to_string(score);
}

struct ClearCase {
  const char* name;
  FieldRows before;
  FieldRows after;
  int points;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ClearCase& c, std::ostream* os) {
  *os << c.name;
}

class ClearFullLinesTest : public GameTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearFullLinesTest, RemovesEachFullRowOnceAndLowersTheRowsAboveIt) {
  const ClearCase& c = GetParam();
  GameState position = With(MakeField(c.before));
  position.Score = 50;
  StartFrom(position);

  game_.ClearFullLines();

  EXPECT_EQ(FieldPicture(game_.State().Field), FieldPicture(MakeField(c.after)));
  EXPECT_EQ(game_.State().Score, 50 + c.points);
  EXPECT_EQ(display_.Label(LabelId::Label1), ScoreText(50 + c.points));
  EXPECT_TRUE(SameSurface(Well(), RenderWell(game_.State(), false)));
}

FieldRows AllRowsFull() {
  FieldRows rows;
  for (int row = 1; row <= FieldBottomRow; ++row) {
    rows.emplace_back(row, row % 2 == 0 ? "abcdefghij" : "klabcdefgh");
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ClearFullLinesTest,
    ::testing::Values(
        ClearCase{"NoFullRow",
                  {{19, "a........."}, {20, "aaaaaaaaa."}},
                  {{19, "a........."}, {20, "aaaaaaaaa."}},
                  0},
        ClearCase{"OneRow",
                  {{18, "..c......."}, {19, "ab........"}, {20, "abcdefghij"}},
                  {{19, "..c......."}, {20, "ab........"}},
                  10},
        ClearCase{"FourRowsAtOnce",
                  {{16, "a.b......."},
                   {17, "cccccccccc"},
                   {18, "dddddddddd"},
                   {19, "eeeeeeeeee"},
                   {20, "ffffffffff"}},
                  {{20, "a.b......."}},
                  40},
        ClearCase{"RowsEighteenAndTwentyButNotNineteen",
                  {{15, "h........."},
                   {16, "a........."},
                   {17, "bb........"},
                   {18, "cccccccccc"},
                   {19, "d.d.d.d.d."},
                   {20, "eeeeeeeeee"}},
                  {{17, "h........."}, {18, "a........."}, {19, "bb........"}, {20, "d.d.d.d.d."}},
                  20},
        ClearCase{"RowsOneAndFour",
                  {{1, "aaaaaaaaaa"},
                   {2, "b........."},
                   {3, ".c........"},
                   {4, "dddddddddd"},
                   {5, "e........."}},
                  {{3, "b........."}, {4, ".c........"}, {5, "e........."}},
                  20},
        ClearCase{"RowOneAlone",
                  {{1, "abcdefghij"}, {2, "k........."}, {20, "lllllllll."}},
                  {{2, "k........."}, {20, "lllllllll."}},
                  10},
        // Blocks above the well stay where they are; nothing comes down out of them.
        ClearCase{"HiddenRowsStay",
                  {{-3, "a........."}, {0, "...b......"}, {1, "c........."}, {20, "dddddddddd"}},
                  {{-3, "a........."}, {0, "...b......"}, {2, "c........."}},
                  10},
        ClearCase{"EveryRow", AllRowsFull(), {}, 200}),
    [](const auto& test) { return std::string(test.param.name); });

using LandFigureTest = GameTest;

TEST_F(LandFigureTest, RestsTheFigureThenBringsInAndPaintsTheNextOne) {
  random_.QueueFigure(5, 1, 0);
  random_.QueueFigure(6, 2, 3);
  random_.QueueFigure(8, 1, 9);
  game_.NewGame();
  while (game_.CanMoveDown()) {
    game_.MoveDown();
  }

  game_.LandFigure();

  const GameState& state = game_.State();
  EXPECT_EQ(FieldPicture(state.Field),
            FieldPicture(MakeField({{19, "...aa....."}, {20, "...aa....."}})));
  EXPECT_EQ(state.CurShape, 6);
  EXPECT_EQ(state.CurRotation, 2);
  EXPECT_EQ(state.CurColor, FigureColors[3]);
  EXPECT_EQ(state.PosX, 4);
  EXPECT_EQ(state.PosY, -1);
  EXPECT_EQ(state.NextShape, 8);
  EXPECT_EQ(state.NextColor, FigureColors[9]);
  EXPECT_TRUE(SameSurface(Preview(), RenderPreview(state)));
  EXPECT_TRUE(SameSurface(Well(), RenderWell(state, true)));
  EXPECT_FALSE(game_.IsGameOver());
  EXPECT_TRUE(display_.messages.empty());
  EXPECT_TRUE(display_.timerEnabled);
  EXPECT_EQ(display_.Label(LabelId::Label1), ScoreText(0));
}

struct SpeedCase {
  int scoreBefore;
  int level;
  int interval;
  bool newLevel;  // reached by the landing's ten points
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << "from " << c.scoreBefore;
}

class SpeedTest : public GameTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTest, ALandingThatCrossesAThresholdRaisesTheLevelOnce) {
  const SpeedCase& c = GetParam();
  game_.NewGame();
  // A single block fills the last gap of row 20.
  GameState position = With(MakeField({{20, "aaaaaaaaa."}}), {10, 1, 10, 20});
  position.Score = c.scoreBefore;
  StartFrom(position);
  const int countdowns = display_.countdowns;
  const int countdownsAfter = countdowns + (c.newLevel ? 1 : 0);
  const std::string levelText = "Скорость: " + std::to_string(c.level);

  game_.LandFigure();

  EXPECT_EQ(game_.State().Score, c.scoreBefore + 10);
  EXPECT_EQ(display_.Label(LabelId::Label1), ScoreText(c.scoreBefore + 10));
  EXPECT_EQ(display_.Label(LabelId::Label2), levelText);
  EXPECT_EQ(display_.timerInterval, c.interval);
  EXPECT_EQ(display_.countdowns, countdownsAfter);

  // The next landing clears nothing and sets the same speed again, which must not
  // restart the countdown.
  StartFrom(With(game_.State().Field, {10, 1, 1, 20}));
  game_.LandFigure();

  EXPECT_EQ(game_.State().Score, c.scoreBefore + 10);
  EXPECT_EQ(display_.Label(LabelId::Label2), levelText);
  EXPECT_EQ(display_.timerInterval, c.interval);
  EXPECT_EQ(display_.countdowns, countdownsAfter);
  EXPECT_TRUE(display_.timerEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, SpeedTest,
    ::testing::Values(SpeedCase{280, 1, 500, false}, SpeedCase{290, 2, 400, true},
                      SpeedCase{980, 2, 400, false}, SpeedCase{990, 3, 300, true},
                      SpeedCase{2990, 4, 200, true}, SpeedCase{9990, 5, 100, true},
                      SpeedCase{50000, 5, 100, false}),
    [](const auto& test) { return "From" + std::to_string(test.param.scoreBefore); });

using GameOverTest = GameTest;

TEST_F(GameOverTest, ABlockRestingInTheSpawnRowEndsTheGameEvenWhenRowsAreCleared) {
  game_.NewGame();
  // An upright bar in column 1, rows 0..3.
  GameState position =
      With(MakeField({{1, ".aaaaaaaaa"}, {2, ".bbbbbbbbb"}, {3, ".ccccccccc"}, {4, "d........."}}),
           {4, 2, 0, 0, FigureColors[5]});
  position.Score = 100;
  StartFrom(position);
  ASSERT_FALSE(game_.CanMoveDown());
  const Surface preview = Preview();

  game_.LandFigure();

  ASSERT_EQ(display_.messages.size(), 1u);
  const AskedMessage& message = display_.messages[0];
  EXPECT_EQ(message.text, "Game Over!");
  EXPECT_EQ(message.caption, "Бруско");
  EXPECT_EQ(message.icon, MessageIcon::Information);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
  EXPECT_FALSE(message.timerEnabled) << "the timer must stop before the box opens";
  EXPECT_EQ(message.labels[0], ScoreText(130));
  EXPECT_FALSE(display_.timerEnabled);
  EXPECT_TRUE(game_.IsGameOver());
  EXPECT_EQ(display_.messages.size(), 1u);

  // The three rows went, the block in row 0 stays; no new figure came in.
  GameState expected = position;
  expected.Field = MakeField({{0, "f........."}, {4, "d........."}});
  expected.Score = 130;
  EXPECT_EQ(game_.State(), expected);
  EXPECT_TRUE(SameSurface(Preview(), preview));
  EXPECT_TRUE(SameSurface(Well(), RenderWell(game_.State(), false)));
}

TEST_F(GameOverTest, AFigureThatCannotLeaveTheHiddenRowsEndsTheGame) {
  random_.QueueFigure(5, 1, 0);
  game_.NewGame();
  StartFrom(With(MakeField({{1, "...aa....."}})));
  ASSERT_FALSE(game_.CanMoveDown());

  game_.LandFigure();

  EXPECT_TRUE(game_.IsGameOver());
  EXPECT_EQ(display_.messages.size(), 1u);
  EXPECT_FALSE(display_.timerEnabled);
  EXPECT_EQ(FieldPicture(game_.State().Field),
            FieldPicture(MakeField({{-1, "...aa....."}, {0, "...aa....."}, {1, "...aa....."}})));
}

TEST(NewGame, SeedsOnceBeforeChoosingTheFirstAndTheNextFigure) {
  RecordingGame recording;

  recording.game.NewGame();

  EXPECT_EQ(recording.random.calls, (std::vector<int>{0, ShapeCount, RotationCount, ColorCount,
                                                      ShapeCount, RotationCount, ColorCount}));
}

using NewGameTest = GameTest;

TEST_F(NewGameTest, AfterAnEndedFastGameStartsAfresh) {
  game_.NewGame();
  // Reach level 4, pause, then end the game.
  GameState position = With(MakeField({{20, "aaaaaaaaa."}}), {10, 1, 10, 20});
  position.Score = 2990;
  StartFrom(position);
  game_.LandFigure();
  ASSERT_EQ(display_.timerInterval, 200);
  StartFrom(With(MakeField({{1, "...a.b.c.d"}, {20, "ab.cd.ef.g"}}), {10, 1, 4, 0}));
  display_.SetLabelText(LabelId::Label3, "Пауза!");
  game_.LandFigure();
  ASSERT_TRUE(game_.IsGameOver());
  ASSERT_EQ(display_.timerInterval, 200);
  const int countdownsBefore = display_.countdowns;
  const int seedingsBefore = random_.randomizeCalls;
  const std::size_t messagesBefore = display_.messages.size();
  display_.Blacken();
  random_.QueueFigure(2, 3, 4);
  random_.QueueFigure(9, 2, 6);

  game_.NewGame();

  const GameState& state = game_.State();
  EXPECT_FALSE(game_.IsGameOver());
  EXPECT_EQ(state.Field, FieldMatrix{});
  EXPECT_EQ(state.Score, 0);
  EXPECT_EQ(display_.Label(LabelId::Label1), "Очки: 0");
  EXPECT_EQ(display_.Label(LabelId::Label2), "Скорость: 1");
  EXPECT_EQ(display_.Label(LabelId::Label3), "");
  EXPECT_TRUE(display_.timerEnabled);
  EXPECT_EQ(display_.timerInterval, 500);
  EXPECT_EQ(display_.countdowns, countdownsBefore + 1);
  EXPECT_EQ(random_.randomizeCalls, seedingsBefore + 1);
  EXPECT_EQ(display_.messages.size(), messagesBefore);
  EXPECT_EQ(state.CurShape, 2);
  EXPECT_EQ(state.CurRotation, 3);
  EXPECT_EQ(state.CurColor, FigureColors[4]);
  EXPECT_EQ(state.PosX, 4);
  EXPECT_EQ(state.PosY, -1);
  EXPECT_EQ(state.NextShape, 9);
  EXPECT_EQ(state.NextRotation, 2);
  EXPECT_EQ(state.NextColor, FigureColors[6]);
  // The new figure is still out of sight, so the well is all grey.
  EXPECT_TRUE(SameSurface(Well(), Surface(WellWidth, WellHeight, clGray)));
  EXPECT_TRUE(SameSurface(Preview(), RenderPreview(state)));
}

struct StartCase {
  const char* name;
  FieldRows field;
  Figure figure;
  int score;
  bool over;
  const char* speed;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

// The position a case starts from, with a next figure of its own.
GameState PositionOf(const StartCase& c) {
  GameState position;
  position.Field = MakeField(c.field);
  position.CurShape = c.figure.shape;
  position.CurRotation = c.figure.rotation;
  position.CurCells = Figures(c.figure.shape, c.figure.rotation);
  position.CurColor = c.figure.color;
  position.PosX = c.figure.posX;
  position.PosY = c.figure.posY;
  position.NextShape = 9;
  position.NextRotation = 3;
  position.NextCells = Figures(9, 3);
  position.NextColor = FigureColors[7];
  position.Score = c.score;
  return position;
}

// The falling figure's blocks are box rows 1..2, box columns 1..3: it takes PosX 1..8 and
// PosY −3..19.
const StartCase RunningAtLevelThree{"RunningAtLevelThree",
                                    {{18, "ab.....e.f"}, {19, "ghi.jkl.ab"}, {20, "cdefg.hijk"}},
                                    {6, 2, 3, 8, FigureColors[4]},
                                    1230,
                                    false,
                                    "Скорость: 3"};

class StartFromTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFromTest, PaintsAndShowsThePositionAndRunsUnlessItIsOver) {
  const StartCase& c = GetParam();
  TestDisplay display{clBlack};  // so that every pixel left unpainted shows
  display.SetLabelText(LabelId::Label3, "Пауза!");
  RecordingRandom random;
  Game game{display, random};
  const GameState position = PositionOf(c);

  ASSERT_EQ(game.StartFrom(position), std::nullopt);

  EXPECT_EQ(game.State(), position);
  EXPECT_EQ(game.IsGameOver(), c.over);
  // A finished game's last figure lies in the field; it is not painted again on top.
  EXPECT_TRUE(SameSurface(display.Image1(), RenderWell(position, !c.over)));
  EXPECT_TRUE(SameSurface(display.Image2(), RenderPreview(position)));
  EXPECT_EQ(display.Label(LabelId::Label1), ScoreText(c.score));
  EXPECT_EQ(display.Label(LabelId::Label2), c.speed);
  EXPECT_EQ(display.Label(LabelId::Label3), "");
  EXPECT_EQ(display.timerEnabled, !c.over);
  EXPECT_TRUE(display.messages.empty());
  EXPECT_TRUE(random.calls.empty()) << "the random source is left where it stands";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, StartFromTest,
    ::testing::Values(
        StartCase{"EmptyWell", {}, {3, 1, 4, -1, FigureColors[2]}, 0, false, "Скорость: 1"},
        RunningAtLevelThree,
        StartCase{"Over",
                  {{-1, "....a....."}, {0, "...aaa...."}, {1, "b.bbbbbbbb"}, {2, "cccccc.ccc"}},
                  {3, 3, 4, -2, FigureColors[0]},
                  40,
                  true,
                  "Скорость: 1"}),
    [](const auto& test) { return std::string(test.param.name); });

// One fault in an otherwise good position; the error names the member with its value, and
// the allowed range.
struct RefusedCase {
  const char* name;
  void (*spoil)(GameState&);
  const char* member;
  const char* range;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedPositionTest : public GameTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPositionTest, NamesTheFaultAndChangesNothing) {
  const RefusedCase& c = GetParam();
  const GameState good = PositionOf(RunningAtLevelThree);
  StartFrom(good);
  // Paused, so that taking the position would show: it clears the notice and runs the timer.
  display_.SetLabelText(LabelId::Label3, "Пауза!");
  display_.SetTimerEnabled(false);
  Well().TakeDamage();
  Preview().TakeDamage();
  const Surface well = Well();
  const Surface preview = Preview();
  const std::array<std::string, 3> labels = display_.labels;
  const int countdowns = display_.countdowns;
  GameState position = good;
  c.spoil(position);

  const std::optional<std::string> fault = game_.StartFrom(position);

  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find(c.member), std::string::npos) << *fault;
  EXPECT_NE(fault->find(c.range), std::string::npos) << *fault;
  EXPECT_EQ(game_.State(), good);
  EXPECT_TRUE(SameSurface(Well(), well));
  EXPECT_TRUE(SameSurface(Preview(), preview));
  EXPECT_TRUE(Well().TakeDamage().Empty());
  EXPECT_TRUE(Preview().TakeDamage().Empty());
  EXPECT_EQ(display_.labels, labels);
  EXPECT_FALSE(display_.timerEnabled);
  EXPECT_EQ(display_.timerInterval, DropInterval(3));
  EXPECT_EQ(display_.countdowns, countdowns);
  EXPECT_TRUE(display_.messages.empty());
}

constexpr TColor NotAFigureColor = clWhite;

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedPositionTest,
    ::testing::Values(
        RefusedCase{"FieldCellNotAColour",
                    [](GameState& p) { p.Field.At(FieldTopRow, FieldColumns) = NotAFigureColor; },
                    "Field row -3, column 10 holds 0x00FFFFFF", "empty (0) nor one of the 12"},
        RefusedCase{"CurShape0", [](GameState& p) { p.CurShape = 0; }, "CurShape 0", "(1..11)"},
        RefusedCase{"CurShape12", [](GameState& p) { p.CurShape = 12; }, "CurShape 12", "(1..11)"},
        RefusedCase{"NextShape12", [](GameState& p) { p.NextShape = 12; }, "NextShape 12",
                    "(1..11)"},
        RefusedCase{"CurRotation0", [](GameState& p) { p.CurRotation = 0; }, "CurRotation 0",
                    "(1..4)"},
        RefusedCase{"NextRotation5", [](GameState& p) { p.NextRotation = 5; }, "NextRotation 5",
                    "(1..4)"},
        RefusedCase{"CurCellsOfAnotherOrientation",
                    [](GameState& p) { p.CurCells = Figures(6, 3); }, "CurCells",
                    "shape 6 in orientation 2"},
        RefusedCase{"NextCellsWithABlockMore", [](GameState& p) { p.NextCells[3][3] = 1; },
                    "NextCells", "shape 9 in orientation 3"},
        RefusedCase{"CurColorNotInTheTable", [](GameState& p) { p.CurColor = NotAFigureColor; },
                    "CurColor 0x00FFFFFF", "one of the 12 figure colours"},
        RefusedCase{"NextColorEmpty", [](GameState& p) { p.NextColor = 0; }, "NextColor 0x00000000",
                    "one of the 12 figure colours"},
        RefusedCase{"PastTheLeftWall", [](GameState& p) { p.PosX = 0; }, "PosX 0", "PosX (1..8)"},
        RefusedCase{"PastTheRightWall", [](GameState& p) { p.PosX = 9; }, "PosX 9", "PosX (1..8)"},
        RefusedCase{"AboveTheHiddenRows", [](GameState& p) { p.PosY = -4; }, "PosY -4",
                    "PosY (-3..19)"},
        RefusedCase{"BelowTheFloor", [](GameState& p) { p.PosY = 20; }, "PosY 20", "PosY (-3..19)"},
        // Compared, never added to: the sanitizer sees no overflow.
        RefusedCase{"FarBelowTheFloor",
                    [](GameState& p) { p.PosY = std::numeric_limits<int>::max(); },
                    "PosY 2147483647", "PosY (-3..19)"},
        // The figure's blocks lie in box rows 1..2, columns 1..3 at PosX 3, PosY 8; a block
        // under all six cells is under one of its four.
        RefusedCase{"FigureOnRestingBlocks",
                    [](GameState& p) {
                      for (int col = 3; col <= 5; ++col) {
                        p.Field.At(8, col) = p.Field.At(9, col) = FigureColors[1];
                      }
                    },
                    "CurCells at PosX 3, PosY 8 cover the resting block at row",
                    "empty cells only"},
        RefusedCase{"BlockAboveTheWellInARunningGame",
                    [](GameState& p) { p.Field.At(-1, 7) = FigureColors[2]; },
                    "Field row -1, column 7 holds a block above the well", "rows (-3..0)"},
        RefusedCase{"NegativeScore", [](GameState& p) { p.Score = -10; }, "Score -10",
                    "(0..2147483447)"},
        RefusedCase{"ScoreWithoutRoomForALanding", [](GameState& p) { p.Score = 2147483448; },
                    "Score 2147483448", "(0..2147483447)"}),
    [](const auto& test) { return std::string(test.param.name); });

using StartScoreTest = GameTest;

// The highest score taken leaves room for the most one landing can add: all twenty rows.
TEST_F(StartScoreTest, TheHighestTakenStillCountsAWellOfFullRows) {
  GameState position = With(MakeField(AllRowsFull()));
  position.Score = 2147483447;
  StartFrom(position);

  game_.ClearFullLines();

  EXPECT_EQ(game_.State().Score, std::numeric_limits<std::int32_t>::max());
}

// Once at the top, further rows leave the score there rather than wrapping it below zero.
TEST_F(StartScoreTest, StaysAtTheTopOfItsTypeAfterThat) {
  GameState position = With(MakeField(AllRowsFull()));
  position.Score = 2147483447;
  StartFrom(position);
  game_.ClearFullLines();
  // A full bottom row, as a few more landings would build it: no position can start a game
  // this high.
  auto& field = const_cast<FieldMatrix&>(game_.State().Field);
  for (int col = 1; col <= FieldColumns; ++col) {
    field.At(FieldBottomRow, col) = FigureColors[0];
  }

  game_.ClearFullLines();

  EXPECT_EQ(game_.State().Score, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(display_.Label(LabelId::Label1), ScoreText(std::numeric_limits<std::int32_t>::max()));
}

}  // namespace
}  // namespace brusko::testing
