// The exact pixels of a block and of an empty cell, on the well and on the preview.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "game/Figures.h"
#include "painting/CellPainting.h"
#include "support/ReferencePainting.h"

namespace brusko {
namespace {

constexpr TColor Paper = 0x00123456;  // neither grey nor any bevel colour
constexpr TColor BlockColor = clTeal;

// The colour of pixel (x, y) of a block, counted from the block's top-left pixel, or
// `under` for the two pixels a block leaves alone. Written out as a table on purpose
// rather than as the fill and lines that paint it.
TColor BlockPixel(int x, int y, TColor color, TColor under) {
  if ((y == 0 && x <= 14) || (x == 0 && y <= 14)) {
    return clSilver;
  }
  if ((y == 14 && x >= 1) || (x == 14 && y >= 1)) {
    return clBlack;
  }
  if ((y == 1 && x >= 1 && x <= 12) || (x == 1 && y >= 1 && y <= 12)) {
    return clWhite;
  }
  if ((y == 13 && x >= 2 && x <= 13) || (x == 13 && y >= 2 && y <= 13)) {
    return clBlack;
  }
  if (x >= 2 && x <= 12 && y >= 2 && y <= 12) {
    return color;
  }
  return under;  // (13, 1) and (1, 13)
}

// Every pixel of the surface against expected(x, y); reports the first few that differ.
::testing::AssertionResult PixelsAre(const Surface& surface,
                                     const std::function<TColor(int, int)>& expected) {
  std::ostringstream wrong;
  int count = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      if (surface.PixelAt(x, y) != expected(x, y) && count++ < 8) {
        wrong << std::hex << " (" << std::dec << x << ", " << y << ") 0x" << std::hex
              << surface.PixelAt(x, y) << " not 0x" << expected(x, y);
      }
    }
  }
  if (count == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << count << " wrong pixels:" << wrong.str();
}

struct CellCase {
  const char* name;
  int width;
  int height;
  int row;
  int col;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CellCase& c, std::ostream* os) {
  *os << c.name;
}

class DrawCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(DrawCellTest, PaintsExactlyTheBlockAndNothingAroundIt) {
  const CellCase& c = GetParam();
  Surface surface{c.width, c.height, Paper};

  DrawCell(c.row, c.col, BlockColor, surface);

  const int x0 = (c.col - 1) * 15;
  const int y0 = (c.row - 1) * 15;
  EXPECT_TRUE(PixelsAre(surface, [&](int x, int y) {
    const bool inCell = x >= x0 && x < x0 + 15 && y >= y0 && y < y0 + 15;
    return inCell ? BlockPixel(x - x0, y - y0, BlockColor, Paper) : Paper;
  }));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, DrawCellTest,
    ::testing::Values(CellCase{"WellTopLeft", WellWidth, WellHeight, 1, 1},
                      CellCase{"WellMiddle", WellWidth, WellHeight, 7, 4},
                      CellCase{"WellBottomRight", WellWidth, WellHeight, 20, 10},
                      CellCase{"PreviewTopLeft", PreviewSize, PreviewSize, 1, 1},
                      CellCase{"PreviewBottomRight", PreviewSize, PreviewSize, 4, 4}),
    [](const auto& test) { return std::string(test.param.name); });

// A few pixels by their absolute coordinates, so a shared mistake in the cell geometry of
// the table test above cannot hide.
TEST(DrawCell, KnownPixelsOnGreySurfaces) {
  Surface well{WellWidth, WellHeight, clGray};
  DrawCell(1, 1, clRed, well);
  EXPECT_EQ(well.PixelAt(0, 14), clSilver);
  EXPECT_EQ(well.PixelAt(14, 0), clSilver);
  EXPECT_EQ(well.PixelAt(14, 14), clBlack);
  EXPECT_EQ(well.PixelAt(13, 1), clGray);
  EXPECT_EQ(well.PixelAt(1, 13), clGray);
  EXPECT_EQ(well.PixelAt(7, 7), clRed);
  EXPECT_EQ(well.Bits()[7 * WellWidth + 7], 0xFFFF0000u);
  EXPECT_EQ(well.PixelAt(15, 0), clGray);
  EXPECT_EQ(well.PixelAt(0, 15), clGray);

  Surface preview{PreviewSize, PreviewSize, clGray};
  DrawCell(4, 4, clBlue, preview);
  EXPECT_EQ(preview.PixelAt(45, 45), clSilver);
  EXPECT_EQ(preview.PixelAt(59, 59), clBlack);
  EXPECT_EQ(preview.PixelAt(58, 46), clGray);
  EXPECT_EQ(preview.PixelAt(46, 58), clGray);
  EXPECT_EQ(preview.PixelAt(52, 52), clBlue);
  EXPECT_EQ(preview.Bits()[52 * PreviewSize + 52], 0xFF0000FFu);
  EXPECT_EQ(preview.PixelAt(44, 44), clGray);
}

// Figures enter from rows −3..0, which lie above the well and must stay invisible.
TEST(DrawCell, AboveTheWellChangesNoPixel) {
  const Surface grey{WellWidth, WellHeight, clGray};
  Surface well = grey;
  for (int row = -3; row <= 0; ++row) {
    for (int col = 1; col <= WellColumns; ++col) {
      DrawCell(row, col, BlockColor, well);
      EraseCell(row, col, well);
    }
  }
  EXPECT_TRUE(well == grey);
}

TEST(EraseCell, PaintsAllOfTheCellGreyAndNothingElse) {
  Surface well{WellWidth, WellHeight, Paper};
  EraseCell(3, 10, well);
  EXPECT_TRUE(PixelsAre(well, [](int x, int y) {
    return x >= 135 && x < 150 && y >= 30 && y < 45 ? clGray : Paper;
  }));
}

TEST(EraseCell, AfterDrawCellLeavesTheWellAsIfNothingWasDrawn) {
  const Surface grey{WellWidth, WellHeight, clGray};
  const struct {
    int row;
    int col;
  } cells[] = {{1, 1}, {1, 10}, {20, 1}, {20, 10}, {11, 5}};
  for (const auto& cell : cells) {
    Surface well = grey;
    DrawCell(cell.row, cell.col, BlockColor, well);
    EraseCell(cell.row, cell.col, well);
    EXPECT_TRUE(well == grey) << "cell row " << cell.row << " column " << cell.col;
  }
}

TEST(ClearSurface, FillsTheWholeWellAndPreviewGrey) {
  Surface well{WellWidth, WellHeight, Paper};
  DrawCell(20, 10, BlockColor, well);
  ClearSurface(well);
  EXPECT_TRUE(well == Surface(WellWidth, WellHeight, clGray));

  Surface preview{PreviewSize, PreviewSize, Paper};
  ClearSurface(preview);
  EXPECT_TRUE(preview == Surface(PreviewSize, PreviewSize, clGray));
}

// Every cell wholly on, partly on and just off surfaces of three sizes, one of them not a
// whole number of cells, over a background where every pixel differs: the same pixels and
// the same damage as the plain fill and eight lines.
TEST(CellPainting, MatchesTheReferencePainterOnAndAroundEverySurface) {
  const struct {
    const char* name;
    int width;
    int height;
  } surfaces[] = {
      {"well", WellWidth, WellHeight}, {"preview", PreviewSize, PreviewSize}, {"odd", 40, 37}};
  for (const auto& size : surfaces) {
    Surface noise{size.width, size.height};
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        noise.FillRect({x, y, 1, 1}, (x * 7919 + y * 104729) & 0xFFFFFF);
      }
    }
    noise.TakeDamage();
    for (int row = -1; row <= size.height / CellSize + 2; ++row) {
      for (int col = -1; col <= size.width / CellSize + 2; ++col) {
        SCOPED_TRACE(::testing::Message() << size.name << " cell row " << row << " column " << col);
        const TColor color = FigureColors[static_cast<std::size_t>(row + 2 * col + 8) % 12];
        Surface fast = noise;
        Surface plain = noise;
        DrawCell(row, col, color, fast);
        reference::DrawCell(row, col, color, plain);
        ASSERT_TRUE(fast == plain) << "DrawCell";
        ASSERT_EQ(fast.TakeDamage(), plain.TakeDamage()) << "DrawCell";

        fast = noise;
        plain = noise;
        EraseCell(row, col, fast);
        reference::EraseCell(row, col, plain);
        ASSERT_TRUE(fast == plain) << "EraseCell";
        ASSERT_EQ(fast.TakeDamage(), plain.TakeDamage()) << "EraseCell";
      }
    }
  }
}

// The front end shows only the damage, so it must cover every pixel that changed.
TEST(CellDamage, CoversEveryPixelThatChanged) {
  const struct {
    const char* name;
    std::function<void(Surface&)> paint;
  } cases[] = {
      {"block at the top left", [](Surface& s) { DrawCell(1, 1, BlockColor, s); }},
      {"block at the bottom right", [](Surface& s) { DrawCell(20, 10, BlockColor, s); }},
      {"block straddling the right edge", [](Surface& s) { DrawCell(5, 11, BlockColor, s); }},
      {"block above the well", [](Surface& s) { DrawCell(0, 3, BlockColor, s); }},
      {"erased cell", [](Surface& s) { EraseCell(8, 6, s); }},
      {"two blocks apart",
       [](Surface& s) {
         DrawCell(2, 2, BlockColor, s);
         DrawCell(19, 9, BlockColor, s);
       }},
      {"whole well", [](Surface& s) { ClearSurface(s); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface well{WellWidth, WellHeight, Paper};
    const Surface before = well;
    c.paint(well);
    const Box damage = well.TakeDamage();
    int outside = 0;
    for (int y = 0; y < WellHeight; ++y) {
      for (int x = 0; x < WellWidth; ++x) {
        const bool changed = well.PixelAt(x, y) != before.PixelAt(x, y);
        const bool covered =
            x >= damage.left && x < damage.Right() && y >= damage.top && y < damage.Bottom();
        outside += changed && !covered ? 1 : 0;
      }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(damage.left >= 0 && damage.top >= 0 && damage.Right() <= WellWidth &&
                damage.Bottom() <= WellHeight);
    EXPECT_TRUE(well.TakeDamage().Empty());
  }
}

}  // namespace
}  // namespace brusko
