// Landing: full rows, score, speed, the end of a game and the start of a new one.
#include <gtest/gtest.h>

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
  game_.State().Field = MakeField(c.before);
  game_.State().Score = 50;
  PaintWellFromState(false);

  game_.ClearFullLines();

  EXPECT_EQ(FieldPicture(game_.State().Field), FieldPicture(MakeField(c.after)));
  EXPECT_EQ(game_.State().Score, 50 + c.points);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label1), ScoreText(50 + c.points));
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
  EXPECT_TRUE(frontEnd_.messages.empty());
  EXPECT_TRUE(TimerEnabled());
  EXPECT_EQ(frontEnd_.Label(LabelId::Label1), ScoreText(0));
}

struct SpeedCase {
  int scoreBefore;
  int level;
  int interval;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << "from " << c.scoreBefore;
}

class SpeedTest : public GameTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTest, ALandingThatCrossesAThresholdRaisesTheLevelOnce) {
  const SpeedCase& c = GetParam();
  game_.NewGame();
  ASSERT_EQ(frontEnd_.timerStarts, 1);
  const int startsAtNewLevel = c.interval == 500 ? 1 : 2;
  const std::string levelText = "Скорость: " + std::to_string(c.level);

  // A single block fills the last gap of row 20.
  game_.State().Score = c.scoreBefore;
  game_.State().Field = MakeField({{20, "aaaaaaaaa."}});
  PlaceFigure(10, 1, 10, 20);
  PaintWellFromState();
  game_.LandFigure();

  EXPECT_EQ(game_.State().Score, c.scoreBefore + 10);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label1), ScoreText(c.scoreBefore + 10));
  EXPECT_EQ(frontEnd_.Label(LabelId::Label2), levelText);
  EXPECT_EQ(TimerInterval(), c.interval);
  EXPECT_EQ(frontEnd_.timerStarts, startsAtNewLevel);

  // The next landing clears nothing and sets the same speed again, which must not
  // restart the countdown.
  PlaceFigure(10, 1, 1, 20);
  game_.LandFigure();

  EXPECT_EQ(game_.State().Score, c.scoreBefore + 10);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label2), levelText);
  EXPECT_EQ(TimerInterval(), c.interval);
  EXPECT_EQ(frontEnd_.timerStarts, startsAtNewLevel);
  EXPECT_TRUE(TimerEnabled());
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SpeedTest,
                         ::testing::Values(SpeedCase{280, 1, 500}, SpeedCase{290, 2, 400},
                                           SpeedCase{980, 2, 400}, SpeedCase{990, 3, 300},
                                           SpeedCase{2990, 4, 200}, SpeedCase{9990, 5, 100},
                                           SpeedCase{50000, 5, 100}),
                         [](const auto& test) {
                           return "From" + std::to_string(test.param.scoreBefore);
                         });

using GameOverTest = GameTest;

TEST_F(GameOverTest, ABlockRestingInTheSpawnRowEndsTheGameEvenWhenRowsAreCleared) {
  game_.NewGame();
  game_.State().Score = 100;
  game_.State().Field =
      MakeField({{1, ".aaaaaaaaa"}, {2, ".bbbbbbbbb"}, {3, ".ccccccccc"}, {4, "d........."}});
  PlaceFigure(4, 2, 0, 0, FigureColors[5]);  // upright bar in column 1, rows 0..3
  PaintWellFromState();
  ASSERT_FALSE(game_.CanMoveDown());
  const GameState before = game_.State();
  const Surface preview = Preview();
  bool timerOnWhileShown = true;
  std::string scoreWhileShown;
  frontEnd_.whileMessageOpen = [&] {
    timerOnWhileShown = TimerEnabled();
    scoreWhileShown = frontEnd_.Label(LabelId::Label1);
  };

  game_.LandFigure();

  ASSERT_EQ(frontEnd_.messages.size(), 1u);
  const ShownMessage& message = frontEnd_.messages[0];
  EXPECT_EQ(message.text, "Game Over!");
  EXPECT_EQ(message.caption, "Бруско");
  EXPECT_EQ(message.icon, MessageIcon::Information);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
  EXPECT_FALSE(timerOnWhileShown) << "the timer must stop before the box opens";
  EXPECT_EQ(scoreWhileShown, ScoreText(130));
  EXPECT_FALSE(TimerEnabled());
  EXPECT_TRUE(game_.IsGameOver());
  EXPECT_TRUE(game_.IsGameOver()) << "asking again changes nothing";
  EXPECT_EQ(frontEnd_.messages.size(), 1u);

  // The three rows went, the block in row 0 stays; no new figure came in.
  const GameState& state = game_.State();
  EXPECT_EQ(FieldPicture(state.Field),
            FieldPicture(MakeField({{0, "f........."}, {4, "d........."}})));
  EXPECT_EQ(state.Score, 130);
  EXPECT_EQ(state.CurShape, before.CurShape);
  EXPECT_EQ(state.PosX, before.PosX);
  EXPECT_EQ(state.PosY, before.PosY);
  EXPECT_EQ(state.NextShape, before.NextShape);
  EXPECT_EQ(state.NextRotation, before.NextRotation);
  EXPECT_EQ(state.NextColor, before.NextColor);
  EXPECT_TRUE(SameSurface(Preview(), preview));
  EXPECT_TRUE(SameSurface(Well(), RenderWell(state, false)));
}

TEST_F(GameOverTest, AFigureThatCannotLeaveTheHiddenRowsEndsTheGame) {
  random_.QueueFigure(5, 1, 0);
  game_.NewGame();
  game_.State().Field = MakeField({{1, "...aa....."}});
  PaintWellFromState();
  ASSERT_FALSE(game_.CanMoveDown());

  game_.LandFigure();

  EXPECT_TRUE(game_.IsGameOver());
  EXPECT_EQ(frontEnd_.messages.size(), 1u);
  EXPECT_FALSE(TimerEnabled());
  EXPECT_EQ(FieldPicture(game_.State().Field),
            FieldPicture(MakeField({{-1, "...aa....."}, {0, "...aa....."}, {1, "...aa....."}})));
}

TEST(NewGame, SeedsOnceBeforeChoosingTheFirstAndTheNextFigure) {
  RecordingWindow window;

  window.game.NewGame();

  EXPECT_EQ(window.random.calls, (std::vector<int>{0, ShapeCount, RotationCount, ColorCount,
                                                   ShapeCount, RotationCount, ColorCount}));
}

using NewGameTest = GameTest;

TEST_F(NewGameTest, AfterAnEndedFastGameStartsAfresh) {
  game_.NewGame();
  // Reach level 4, pause, then end the window.game.
  game_.State().Score = 2990;
  game_.State().Field = MakeField({{20, "aaaaaaaaa."}});
  PlaceFigure(10, 1, 10, 20);
  PaintWellFromState();
  game_.LandFigure();
  ASSERT_EQ(TimerInterval(), 200);
  frontEnd_.SetLabelText(LabelId::Label3, "Пауза!");
  game_.State().Field = MakeField({{1, "...a.b.c.d"}, {20, "ab.cd.ef.g"}});
  PlaceFigure(10, 1, 4, 0);
  game_.LandFigure();
  ASSERT_TRUE(game_.IsGameOver());
  const int startsBefore = frontEnd_.timerStarts;
  const int seedingsBefore = random_.randomizeCalls;
  const std::size_t messagesBefore = frontEnd_.messages.size();
  random_.QueueFigure(2, 3, 4);
  random_.QueueFigure(9, 2, 6);

  game_.NewGame();

  const GameState& state = game_.State();
  EXPECT_FALSE(game_.IsGameOver());
  EXPECT_EQ(state.Field, FieldMatrix{});
  EXPECT_EQ(state.Score, 0);
  EXPECT_EQ(frontEnd_.Label(LabelId::Label1), "Очки: 0");
  EXPECT_EQ(frontEnd_.Label(LabelId::Label2), "Скорость: 1");
  EXPECT_EQ(frontEnd_.Label(LabelId::Label3), "");
  EXPECT_TRUE(TimerEnabled());
  EXPECT_EQ(TimerInterval(), 500);
  EXPECT_EQ(frontEnd_.timerStarts, startsBefore + 1);
  EXPECT_EQ(random_.randomizeCalls, seedingsBefore + 1);
  EXPECT_EQ(frontEnd_.messages.size(), messagesBefore);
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

}  // namespace
}  // namespace brusko::testing
