// Fills, clipping, damage and the pixel layout of the raster surface, and the lines of the
// reference painter on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "painting/Surface.h"
#include "support/ReferencePainting.h"

namespace brusko {

// Shows boxes as numbers in failure messages.
inline void PrintTo(const Box& box, std::ostream* os) {
  *os << "{" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << "}";
}

namespace {

constexpr int SurfaceWidth = 8;
constexpr int SurfaceHeight = 6;
constexpr TColor Paper = 0x00123456;  // a colour no test paints with
constexpr TColor Ink = clRed;

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

// Ink exactly on the listed pixels, paper everywhere else.
::testing::AssertionResult InkedExactly(const Surface& surface, const PixelSet& inked) {
  std::ostringstream wrong;
  int count = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const TColor expected = inked.count({x, y}) != 0 ? Ink : Paper;
      if (surface.PixelAt(x, y) != expected && count++ < 8) {
        wrong << " (" << x << ", " << y << ")" << (expected == Ink ? " unpainted" : " painted");
      }
    }
  }
  if (count == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << count << " wrong pixels:" << wrong.str();
}

bool Contains(const Box& box, int x, int y) {
  return x >= box.left && x < box.Right() && y >= box.top && y < box.Bottom();
}

PixelSet PixelsOf(const Box& box) {
  PixelSet pixels;
  for (int y = box.top; y < box.Bottom(); ++y) {
    for (int x = box.left; x < box.Right(); ++x) {
      pixels.insert({x, y});
    }
  }
  return pixels;
}

struct FillCase {
  const char* name;
  Box box;
  Box painted;  // empty when nothing may change
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class FillRectTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRectTest, PaintsLeftAndTopEdgesButNotRightAndBottomClippedToTheSurface) {
  const FillCase& c = GetParam();
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};

  surface.FillRect(c.box, Ink);

  EXPECT_TRUE(InkedExactly(surface, PixelsOf(c.painted)));
  const Box damage = surface.TakeDamage();
  if (c.painted.Empty()) {
    EXPECT_TRUE(damage.Empty()) << ::testing::PrintToString(damage);
  } else {
    EXPECT_EQ(damage, c.painted);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rects, FillRectTest,
    ::testing::Values(
        FillCase{"Inside", {2, 1, 3, 3}, {2, 1, 3, 3}},
        FillCase{"OnePixel", {0, 0, 1, 1}, {0, 0, 1, 1}},
        FillCase{"WholeSurface",
                 {0, 0, SurfaceWidth, SurfaceHeight},
                 {0, 0, SurfaceWidth, SurfaceHeight}},
        FillCase{"OverTopLeft", {-3, -2, 5, 5}, {0, 0, 2, 3}},
        FillCase{"OverBottomRight", {6, 4, 14, 16}, {6, 4, SurfaceWidth - 6, SurfaceHeight - 4}},
        FillCase{"OverEverySide", {-10, -10, 110, 110}, {0, 0, SurfaceWidth, SurfaceHeight}},
        FillCase{"NoWidth", {3, 1, 0, 4}, {}}, FillCase{"NegativeSize", {5, 4, -3, -3}, {}},
        FillCase{"RightOfSurface", {SurfaceWidth, 0, 4, SurfaceHeight}, {}},
        FillCase{"AboveSurface", {0, -4, SurfaceWidth, 4}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  PixelSet painted;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PaintsFromTheStartUpToButNotIncludingTheEnd) {
  const LineCase& c = GetParam();
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};

  reference::Line(surface, c.x0, c.y0, c.x1, c.y1, Ink);

  EXPECT_TRUE(InkedExactly(surface, c.painted));
  const Box damage = surface.TakeDamage();
  for (const auto& [x, y] : c.painted) {
    EXPECT_TRUE(Contains(damage, x, y))
        << "(" << x << ", " << y << ") outside the damage " << ::testing::PrintToString(damage);
  }
  if (!damage.Empty()) {
    EXPECT_TRUE(damage.left >= 0 && damage.top >= 0 && damage.Right() <= SurfaceWidth &&
                damage.Bottom() <= SurfaceHeight)
        << ::testing::PrintToString(damage);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(LineCase{"Rightward", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                      LineCase{"Leftward", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
                      LineCase{"Downward", 3, 0, 3, 4, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
                      LineCase{"Upward", 3, 4, 3, 0, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},
                      LineCase{"OneStep", 2, 2, 3, 2, {{2, 2}}},
                      LineCase{"StartIsEnd", 2, 2, 2, 2, {}},
                      LineCase{"ToTheRightEdge", 0, 5, SurfaceWidth, 5,
                               PixelsOf({0, 5, SurfaceWidth, 1})},
                      LineCase{"FromLeftOfSurface", -3, 1, 3, 1, {{0, 1}, {1, 1}, {2, 1}}},
                      LineCase{"FromRightOfSurface", 10, 1, 5, 1, {{7, 1}, {6, 1}}},
                      LineCase{"PastTheBottom", 2, 3, 2, 10, {{2, 3}, {2, 4}, {2, 5}}},
                      LineCase{"DownToTheTopEdge", 0, -15, 0, 0, {}},
                      LineCase{"AboveSurface", 0, -1, SurfaceWidth, -1, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SurfaceDamage, GrowsToCoverEveryPaintUntilTakenThenStartsEmpty) {
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};
  surface.FillRect({1, 1, 2, 1}, Ink);
  surface.FillRect({6, 2, 1, 3}, Ink);

  const Box damage = surface.TakeDamage();
  EXPECT_TRUE(Contains(damage, 1, 1));
  EXPECT_TRUE(Contains(damage, 2, 1));
  EXPECT_TRUE(Contains(damage, 6, 4));
  EXPECT_TRUE(Contains(damage, 6, 2));

  EXPECT_TRUE(surface.TakeDamage().Empty());
  surface.FillRect({4, 5, 1, 1}, Ink);
  EXPECT_EQ(surface.TakeDamage(), (Box{4, 5, 1, 1}));
}

struct MoveRowsCase {
  const char* name;
  int top, bottom, distance;
  const char* rows;             // the row each row of the surface shows afterwards, top down
  int damageTop, damageBottom;  // equal when nothing may change
};

void PrintTo(const MoveRowsCase& c, std::ostream* os) {
  *os << c.name;
}

class MoveRowsTest : public ::testing::TestWithParam<MoveRowsCase> {};

TEST_P(MoveRowsTest, MovesWholeRowsAndDropsWhatLeavesTheSurface) {
  const MoveRowsCase& c = GetParam();
  // Row y painted in colour y + 1, so each row can be told by its colour.
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};
  for (int y = 0; y < SurfaceHeight; ++y) {
    surface.FillRect({0, y, SurfaceWidth, 1}, y + 1);
  }
  surface.TakeDamage();

  surface.MoveRows(c.top, c.bottom, c.distance);

  std::string rows;
  for (int y = 0; y < SurfaceHeight; ++y) {
    const TColor color = surface.PixelAt(0, y);
    for (int x = 1; x < SurfaceWidth; ++x) {
      EXPECT_EQ(surface.PixelAt(x, y), color) << "(" << x << ", " << y << ")";
    }
    rows += static_cast<char>('0' + color - 1);
  }
  EXPECT_EQ(rows, c.rows);
  const Box damage = surface.TakeDamage();
  if (c.damageTop == c.damageBottom) {
    EXPECT_TRUE(damage.Empty()) << ::testing::PrintToString(damage);
  } else {
    EXPECT_EQ(damage, (Box{0, c.damageTop, SurfaceWidth, c.damageBottom - c.damageTop}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveRowsTest,
    ::testing::Values(MoveRowsCase{"DownApart", 0, 2, 3, "012015", 3, 5},
                      MoveRowsCase{"DownOverlapping", 1, 5, 1, "011234", 2, 6},
                      MoveRowsCase{"DownOverlappingUnevenly", 0, 3, 2, "010125", 2, 5},
                      MoveRowsCase{"UpOverlapping", 2, 5, -1, "023445", 1, 4},
                      MoveRowsCase{"PastTheBottom", 3, 6, 2, "012343", 5, 6},
                      MoveRowsCase{"FromAboveTheTop", -2, 2, 3, "012015", 3, 5},
                      MoveRowsCase{"PastTheTop", 0, 3, -2, "212345", 0, 1},
                      MoveRowsCase{"NoDistance", 0, 6, 0, "012345", 0, 0},
                      MoveRowsCase{"WhollyOff", 0, 3, 6, "012345", 0, 0},
                      MoveRowsCase{"NoRows", 3, 3, 1, "012345", 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SurfacePaintBlock, WritesFromTheTopLeftRowByRowAndDamagesTheBlock) {
  const Box block{2, 1, 3, 3};
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};
  surface.PaintBlock(block, [&](Surface::Pixel* origin, std::ptrdiff_t stride) {
    for (int y = 0; y < block.height; ++y, origin += stride) {
      std::fill(origin, origin + block.width, Surface::ToPixel(Ink));
    }
  });
  EXPECT_TRUE(InkedExactly(surface, PixelsOf(block)));
  EXPECT_EQ(surface.TakeDamage(), block);
}

// Whole-block painting goes by Holds, the painting of a block partly on by Clip.
TEST(SurfaceClipTests, HoldsOnlyWhollyOnClipsToThePixelsOn) {
  const struct {
    Box box;
    bool holds;
    Box clipped;  // empty where no pixel is on the surface
  } cases[] = {{{0, 0, SurfaceWidth, SurfaceHeight}, true, {0, 0, SurfaceWidth, SurfaceHeight}},
               {{2, 1, 3, 3}, true, {2, 1, 3, 3}},
               {{-1, 0, 2, 1}, false, {0, 0, 1, 1}},
               {{SurfaceWidth - 1, SurfaceHeight - 1, 2, 1},
                false,
                {SurfaceWidth - 1, SurfaceHeight - 1, 1, 1}},
               {{-4, -3, 20, 20}, false, {0, 0, SurfaceWidth, SurfaceHeight}},
               {{0, -15, 15, 15}, false, {}},
               {{SurfaceWidth, 0, 3, 2}, false, {}},
               {{0, SurfaceHeight, 2, 15}, false, {}},
               {{3, 3, 0, 1}, false, {}},
               {{3, 3, -2, 2}, false, {}}};
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.box));
    EXPECT_EQ(surface.Holds(c.box), c.holds);
    EXPECT_EQ(surface.Clip(c.box), c.clipped);
  }
}

// The front ends hand Bits() to their toolkits unconverted, so the word layout is fixed.
TEST(SurfacePixels, AreWordsFFRRGGBBRowByRowWithoutPadding) {
  const struct {
    TColor color;
    Surface::Pixel word;
  } cases[] = {{clBlack, 0xFF000000u}, {clWhite, 0xFFFFFFFFu},   {clRed, 0xFFFF0000u},
               {clLime, 0xFF00FF00u},  {clBlue, 0xFF0000FFu},    {clGray, 0xFF808080u},
               {clOlive, 0xFF808000u}, {0x00112233, 0xFF332211u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "colour 0x" << c.color);
    Surface surface{3, 2, c.color};
    EXPECT_EQ(surface.Bits()[0], c.word);

    surface.FillRect({0, 0, 3, 2}, Paper);
    surface.FillRect({1, 1, 1, 1}, c.color);
    EXPECT_EQ(surface.Bits()[4], c.word);  // (1, 1): one row of three, then one pixel
    EXPECT_EQ(surface.Bits()[1], Surface::ToPixel(Paper));
    EXPECT_EQ(surface.PixelAt(1, 1), c.color);
  }
  EXPECT_EQ(Surface(3, 2).BytesPerLine(), 12);
}

}  // namespace
}  // namespace brusko
