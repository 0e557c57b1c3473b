// The shape and colour tables, and how a next figure is drawn from them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/Figures.h"
#include "game/GameFixture.h"

namespace brusko::testing {
namespace {

// The shapes as the game's design pictures them: box rows top to bottom, X a block.
constexpr std::string_view ShapePictures[ShapeCount][RotationCount] = {
    {"XX.. / .XX. / .... / ....", ".X.. / XX.. / X... / ....", "XX.. / .XX. / .... / ....",
     ".X.. / XX.. / X... / ...."},
    {".XX. / XX.. / .... / ....", "X... / XX.. / .X.. / ....", ".XX. / XX.. / .... / ....",
     "X... / XX.. / .X.. / ...."},
    {".X.. / XXX. / .... / ....", ".X.. / .XX. / .X.. / ....", ".... / XXX. / .X.. / ....",
     ".X.. / XX.. / .X.. / ...."},
    {".... / XXXX / .... / ....", ".X.. / .X.. / .X.. / .X..", ".... / XXXX / .... / ....",
     ".X.. / .X.. / .X.. / .X.."},
    {"XX.. / XX.. / .... / ....", "XX.. / XX.. / .... / ....", "XX.. / XX.. / .... / ....",
     "XX.. / XX.. / .... / ...."},
    {"XX.. / .X.. / .X.. / ....", "..X. / XXX. / .... / ....", "X... / X... / XX.. / ....",
     "XXX. / X... / .... / ...."},
    {"XX.. / X... / X... / ....", "XXX. / ..X. / .... / ....", ".X.. / .X.. / XX.. / ....",
     "X... / XXX. / .... / ...."},
    {".X.. / XXX. / .X.. / ....", ".X.. / XXX. / .X.. / ....", ".X.. / XXX. / .X.. / ....",
     ".X.. / XXX. / .X.. / ...."},
    {"XXX. / X.X. / .... / ....", "XX.. / .X.. / XX.. / ....", "X.X. / XXX. / .... / ....",
     "XX.. / X... / XX.. / ...."},
    {"X... / .... / .... / ....", "X... / .... / .... / ....", "X... / .... / .... / ....",
     "X... / .... / .... / ...."},
    {"X... / X... / .... / ....", "XX.. / .... / .... / ....", "X... / X... / .... / ....",
     "XX.. / .... / .... / ...."},
};

// The sixteen cells of a picture, row by row, read without the game's own parser.
std::string CellsOf(std::string_view picture) {
  std::string cells;
  for (const char c : picture) {
    if (c == 'X' || c == '.') {
      cells += c;
    }
  }
  return cells;
}

std::string CellsOf(const TFigureCells& figure) {
  std::string cells;
  for (const auto& row : figure) {
    for (const std::uint8_t cell : row) {
      cells += cell == 1 ? 'X' : cell == 0 ? '.' : '?';
    }
  }
  return cells;
}

TEST(FigureTable, MatchesTheDesignPicturesCellForCell) {
  for (int shape = 1; shape <= ShapeCount; ++shape) {
    for (int rotation = 1; rotation <= RotationCount; ++rotation) {
      const std::string_view picture = ShapePictures[shape - 1][rotation - 1];
      ASSERT_EQ(CellsOf(picture).size(), 16u) << picture;
      EXPECT_EQ(CellsOf(Figures(shape, rotation)), CellsOf(picture))
          << "shape " << shape << " orientation " << rotation;
    }
  }
}

// The entering figure stands on row 0 entirely out of sight, and a block left in row 0
// ends the game, only because every orientation is one unbroken run of box rows.
TEST(FigureTable, EveryOrientationIsOneRunOfRowsWithTheShapesBlockCount) {
  constexpr int blocksPerShape[ShapeCount] = {4, 4, 4, 4, 4, 4, 4, 5, 5, 1, 2};
  for (int shape = 1; shape <= ShapeCount; ++shape) {
    for (int rotation = 1; rotation <= RotationCount; ++rotation) {
      SCOPED_TRACE(::testing::Message() << "shape " << shape << " orientation " << rotation);
      int blocks = 0;
      std::vector<int> rows;
      ForEachBlock(Figures(shape, rotation), [&](int i, int) {
        ++blocks;
        if (rows.empty() || rows.back() != i) {
          rows.push_back(i);
        }
      });
      EXPECT_EQ(blocks, blocksPerShape[shape - 1]);
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.back() - rows.front() + 1, static_cast<int>(rows.size()));
    }
  }
}

TEST(FigureColors, AreTheTwelveColoursInOrderAndAllCountAsOccupied) {
  constexpr std::array<TColor, ColorCount> expected = {
      0x00FFFF00, 0x00FF0000, 0x00FF00FF, 0x00008000, 0x0000FF00, 0x00000080,
      0x00800000, 0x00008080, 0x00800080, 0x000000FF, 0x00808000, 0x0000FFFF};
  EXPECT_EQ(FigureColors, expected);
  for (const TColor color : FigureColors) {
    EXPECT_GT(color, 0);
  }
}

TEST(ChooseNextFigure, DrawsShapeThenOrientationThenColourFromTheFullRanges) {
  RecordingGame recording;

  recording.game.ChooseNextFigure();

  EXPECT_EQ(recording.random.calls, (std::vector<int>{ShapeCount, RotationCount, ColorCount}));
}

TEST(ChooseNextFigure, TurnsTheDrawsIntoTheNextFigure) {
  const struct {
    std::vector<int> draws;
    int shape;
    int rotation;
    TColor color;
  } cases[] = {
      {{0, 0, 0}, 1, 1, 0x00FFFF00},
      {{10, 3, 11}, 11, 4, 0x0000FFFF},
      {{2, 2, 7}, 3, 3, 0x00008080},
      {{7, 1, 5}, 8, 2, 0x00000080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "shape " << c.shape << " orientation " << c.rotation);
    RecordingGame recording{c.draws};

    recording.game.ChooseNextFigure();

    const GameState& state = recording.game.State();
    EXPECT_EQ(state.NextShape, c.shape);
    EXPECT_EQ(state.NextRotation, c.rotation);
    EXPECT_EQ(state.NextColor, c.color);
    EXPECT_EQ(CellsOf(state.NextCells), CellsOf(ShapePictures[c.shape - 1][c.rotation - 1]));
  }
}

TEST(ChooseNextFigure, CopiesShapeThreeOrientationThreeByteForByte) {
  RecordingGame recording{{2, 2, 0}};

  recording.game.ChooseNextFigure();

  const TFigureCells expected = {{{0, 0, 0, 0}, {1, 1, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}};
  EXPECT_EQ(recording.game.State().NextCells, expected);
}

}  // namespace
}  // namespace brusko::testing
