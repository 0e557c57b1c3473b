// Bringing a figure in, the four movement tests, the moves and their painting, fixing.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/GameFixture.h"

namespace brusko::testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;  // (row, column)

using TakeNextFigureTest = GameTest;

TEST_F(TakeNextFigureTest, EveryFigureEntersOutOfSightStandingOnTheSpawnRow) {
  const Surface untouchedWell = Well();
  random_.QueueFigure(1, 1, 0);
  game_.ChooseNextFigure();
  for (int shape = 1; shape <= ShapeCount; ++shape) {
    for (int rotation = 1; rotation <= RotationCount; ++rotation) {
      SCOPED_TRACE(::testing::Message() << "shape " << shape << " orientation " << rotation);
      const GameState before = game_.State();
      ASSERT_EQ(before.NextShape, shape);
      ASSERT_EQ(before.NextRotation, rotation);
      // The figure after this one, so each turn of the loop takes the one queued before.
      const int colorIndex = (shape * 4 + rotation) % ColorCount;
      random_.QueueFigure(rotation == 4 ? shape % ShapeCount + 1 : shape, rotation % 4 + 1,
                          colorIndex);

      game_.TakeNextFigure();

      const GameState& state = game_.State();
      EXPECT_EQ(state.CurShape, before.NextShape);
      EXPECT_EQ(state.CurRotation, before.NextRotation);
      EXPECT_EQ(state.CurCells, before.NextCells);
      EXPECT_EQ(state.CurColor, before.NextColor);
      EXPECT_EQ(state.PosX, 4);
      int lowest = 0;
      for (const auto& [row, col] : FigureBlocks(state)) {
        EXPECT_GE(row, -3);
        EXPECT_LE(row, 0);
        EXPECT_GE(col, 4);
        EXPECT_LE(col, 7);
        lowest = std::max(lowest, row - state.PosY + 1);
      }
      EXPECT_EQ(state.PosY, 1 - lowest);
      EXPECT_EQ(state.NextColor, FigureColors[static_cast<std::size_t>(colorIndex)]);
      EXPECT_EQ(state.NextCells, Figures(state.NextShape, state.NextRotation));
      // The preview shows the new next figure and nothing of the one before it.
      EXPECT_TRUE(SameSurface(Preview(), RenderPreview(state)));

      // Whatever enters is painted where no one can see it.
      game_.DrawFigure();
      EXPECT_TRUE(SameSurface(Well(), untouchedWell));
    }
  }
}

TEST_F(TakeNextFigureTest, PlacesByTheLowestBlockRow) {
  const struct {
    int shape;
    int rotation;
    int posY;
    Cells blocks;
  } cases[] = {
      {4, 2, -3, {{-3, 5}, {-2, 5}, {-1, 5}, {0, 5}}},  // the upright bar
      {3, 1, -1, {{-1, 5}, {0, 4}, {0, 5}, {0, 6}}},
      {3, 3, -2, {{-1, 4}, {-1, 5}, {-1, 6}, {0, 5}}},  // box row 1 empty
      {10, 1, 0, {{0, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " orientation " << c.rotation);
    random_.QueueFigure(c.shape, c.rotation, 0);
    game_.ChooseNextFigure();
    game_.TakeNextFigure();
    EXPECT_EQ(game_.State().PosY, c.posY);
    EXPECT_EQ(game_.State().PosX, 4);
    EXPECT_EQ(FigureBlocks(game_.State()), c.blocks);
  }
}

TEST_F(TakeNextFigureTest, EntersEvenWhenTheWellBelowIsFull) {
  StartFrom(With(MakeField({{1, "aaaaaaaaaa"}, {2, "bbbbbbbbbb"}})));
  random_.QueueFigure(5, 1, 2);
  game_.ChooseNextFigure();
  game_.TakeNextFigure();
  EXPECT_EQ(game_.State().CurShape, 5);
  EXPECT_EQ(game_.State().PosY, -1);
  EXPECT_FALSE(game_.CanMoveDown());
}

struct CanMoveCase {
  const char* name;
  int shape;
  int rotation;
  int posX;
  int posY;
  Cells resting;
  bool left;
  bool right;
  bool down;
  bool rotate;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CanMoveCase& c, std::ostream* os) {
  *os << c.name;
}

class CanMoveTest : public GameTest, public ::testing::WithParamInterface<CanMoveCase> {};

TEST_P(CanMoveTest, AllowOnlyMovesThatStayInTheWellOnEmptyCells) {
  const CanMoveCase& c = GetParam();
  FieldMatrix field;
  for (const auto& [row, col] : c.resting) {
    field.At(row, col) = clOlive;
  }
  StartFrom(field, {c.shape, c.rotation, c.posX, c.posY});
  const GameState before = game_.State();

  EXPECT_EQ(game_.CanMoveLeft(), c.left) << "left";
  EXPECT_EQ(game_.CanMoveRight(), c.right) << "right";
  EXPECT_EQ(game_.CanMoveDown(), c.down) << "down";
  EXPECT_EQ(game_.CanRotate(), c.rotate) << "turn";
  EXPECT_EQ(game_.State(), before) << "asking moves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Places, CanMoveTest,
    ::testing::Values(
        // shape 5 is the square: blocks in box rows 1..2, columns 1..2
        CanMoveCase{"FreeInTheMiddle", 5, 1, 4, 5, {}, true, true, true, true},
        CanMoveCase{"AgainstTheLeftWall", 5, 1, 1, 5, {}, false, true, true, true},
        CanMoveCase{"AgainstTheRightWall", 5, 1, 9, 5, {}, true, false, true, true},
        CanMoveCase{"OnTheFloor", 5, 1, 4, 19, {}, true, true, false, true},
        // shape 3 orientation 1: (5,5) above (6,4) (6,5) (6,6)
        CanMoveCase{
            "OnlyTheTopBlockHasANeighbourOnTheLeft", 3, 1, 4, 5, {{5, 4}}, false, true, true, true},
        CanMoveCase{
            "OnlyTheLowRowHasANeighbourOnTheRight", 3, 1, 4, 5, {{6, 7}}, true, false, true, true},
        CanMoveCase{"OneBlockRestsOnAnother", 3, 1, 4, 5, {{7, 4}}, true, true, false, true},
        CanMoveCase{"DiagonalNeighboursDoNotBlock",
                    3,
                    1,
                    4,
                    5,
                    {{4, 4}, {4, 6}, {7, 3}, {7, 7}},
                    true,
                    true,
                    true,
                    true},
        // shape 4 orientation 1 lies on box row 2 and turns upright into box column 2
        CanMoveCase{"TurnOntoARestingBlock", 4, 1, 4, 5, {{8, 5}}, true, true, true, false},
        CanMoveCase{"TurnBelowTheFloor", 4, 1, 4, 18, {}, true, true, true, false},
        CanMoveCase{"TurnPastTheLeftWall", 4, 2, 0, 5, {}, false, true, true, false},
        CanMoveCase{"TurnPastTheRightWall", 4, 2, 8, 5, {}, true, true, true, false},
        CanMoveCase{"BarTurnPastTheRightWall", 11, 1, 10, 5, {}, true, false, true, false},
        CanMoveCase{"LyingBarAtTheRightWallCanStillTurn", 4, 1, 7, 5, {}, true, false, true, true},
        // the empty part of the box may hang outside the field
        CanMoveCase{
            "SingleBlockInTheBottomRightCorner", 10, 1, 10, 20, {}, true, false, false, true},
        CanMoveCase{"SingleBlockInTheBottomLeftCorner", 10, 1, 1, 20, {}, false, true, false, true},
        // rows −3..0 are ordinary rows for the tests
        CanMoveCase{"UprightBarInTheHiddenRows", 4, 2, 4, -3, {}, true, true, true, true},
        CanMoveCase{"SquareAtTheTopOfTheHiddenRows", 5, 1, 1, -3, {}, false, true, true, true},
        CanMoveCase{"HiddenRowsAboveAFullColumn", 4, 2, 4, -3, {{1, 5}}, true, true, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

enum class Move { Left, Right, Down, Turn };

struct MoveCase {
  const char* name;
  int shape;
  int rotation;
  int posX;
  int posY;
  Move move;
  int newPosX;
  int newPosY;
  int newRotation;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class MoveTest : public GameTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, RepaintsTheFigureInItsNewPlaceAndLeavesTheRestingBlocks) {
  const MoveCase& c = GetParam();
  // Resting blocks close around the figure, to show an erase that strays.
  StartFrom(
      MakeField({{17, "ab........"}, {18, "cd.....e.f"}, {19, "ghi.jkl.ab"}, {20, "cdefg.hijk"}}),
      {c.shape, c.rotation, c.posX, c.posY, clNavy});
  const FieldMatrix field = game_.State().Field;

  switch (c.move) {
    case Move::Left:
      game_.MoveLeft();
      break;
    case Move::Right:
      game_.MoveRight();
      break;
    case Move::Down:
      game_.MoveDown();
      break;
    case Move::Turn:
      game_.RotateFigure();
      break;
  }

  const GameState& state = game_.State();
  EXPECT_EQ(state.PosX, c.newPosX);
  EXPECT_EQ(state.PosY, c.newPosY);
  EXPECT_EQ(state.CurRotation, c.newRotation);
  EXPECT_EQ(state.CurCells, Figures(c.shape, c.newRotation));
  EXPECT_EQ(FieldPicture(state.Field), FieldPicture(field)) << "a move never writes into the field";
  EXPECT_TRUE(SameSurface(Well(), RenderWell(state, true)));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTest,
    ::testing::Values(MoveCase{"LeftNextToRestingBlocks", 5, 1, 4, 15, Move::Left, 3, 15, 1},
                      MoveCase{"RightOverlappingItsOldPlace", 4, 1, 3, 10, Move::Right, 4, 10, 1},
                      MoveCase{"DownOntoTheRestingBlocks", 3, 3, 3, 16, Move::Down, 3, 17, 3},
                      MoveCase{"DownOutOfTheHiddenRows", 4, 2, 4, -3, Move::Down, 4, -2, 2},
                      MoveCase{"DownHalfIntoTheWell", 9, 1, 6, -1, Move::Down, 6, 0, 1},
                      MoveCase{"TurnInPlace", 6, 1, 5, 8, Move::Turn, 5, 8, 2},
                      MoveCase{"TurnFromTheLastOrientationToTheFirst", 6, 4, 5, 8, Move::Turn, 5, 8,
                               1},
                      MoveCase{"TurnAcrossTheTopOfTheWell", 4, 1, 4, -1, Move::Turn, 4, -1, 2},
                      MoveCase{"LeftInTheHiddenRows", 4, 2, 4, -3, Move::Left, 3, -3, 2},
                      MoveCase{"RightInTheHiddenRows", 7, 2, 4, -1, Move::Right, 5, -1, 2},
                      MoveCase{"TurnInTheHiddenRows", 4, 2, 4, -3, Move::Turn, 4, -3, 3}),
    [](const auto& test) { return std::string(test.param.name); });

using HiddenRowsTest = GameTest;

TEST_F(HiddenRowsTest, MovesThereLeaveEveryPixelAsItWas) {
  StartFrom(FieldMatrix{}, {4, 2, 4, -3});
  const Surface before = Well();

  game_.MoveLeft();
  game_.MoveRight();
  game_.MoveRight();
  game_.RotateFigure();  // lying on row −2
  game_.RotateFigure();  // upright again, rows −3..0
  game_.DrawFigure();
  game_.EraseFigure();

  EXPECT_TRUE(SameSurface(Well(), before));
}

using FixFigureTest = GameTest;

TEST_F(FixFigureTest, WritesItsColourUnderEveryBlockAndPaintsNothing) {
  // Blocks (18,10) (19,10) (20,9) (20,10).
  StartFrom(MakeField({{19, "........a."}, {20, "bbbbbbbb.."}}), {7, 3, 9, 18, FigureColors[4]});
  const Surface well = Well();

  game_.FixFigure();

  EXPECT_EQ(FieldPicture(game_.State().Field),
            FieldPicture(MakeField({{18, ".........e"}, {19, "........ae"}, {20, "bbbbbbbbee"}})));
  EXPECT_TRUE(SameSurface(Well(), well));
}

TEST_F(FixFigureTest, WritesIntoTheRowsAboveTheWellToo) {
  StartFrom(FieldMatrix{}, {4, 2, 4, -2});  // column 5, rows −2..1
  game_.FixFigure();
  for (int row = -3; row <= 2; ++row) {
    EXPECT_EQ(game_.State().Field.Occupied(row, 5), row >= -2 && row <= 1) << "row " << row;
  }
}

}  // namespace
}  // namespace brusko::testing
