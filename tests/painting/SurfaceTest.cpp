// Fills, lines, clipping, damage and the pixel layout of the raster surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "painting/Surface.h"

namespace brusko {

// Shows rectangles as numbers in failure messages.
inline void PrintTo(const Rect& rect, std::ostream* os) {
  *os << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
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

bool Contains(const Rect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

PixelSet PixelsOf(const Rect& rect) {
  PixelSet pixels;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      pixels.insert({x, y});
    }
  }
  return pixels;
}

struct FillCase {
  const char* name;
  Rect rect;
  Rect painted;  // empty when nothing may change
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class FillRectTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRectTest, PaintsLeftAndTopEdgesButNotRightAndBottomClippedToTheSurface) {
  const FillCase& c = GetParam();
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};

  surface.FillRect(c.rect, Ink);

  EXPECT_TRUE(InkedExactly(surface, PixelsOf(c.painted)));
  const Rect damage = surface.TakeDamage();
  if (c.painted.Empty()) {
    EXPECT_TRUE(damage.Empty()) << ::testing::PrintToString(damage);
  } else {
    EXPECT_EQ(damage, c.painted);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rects, FillRectTest,
    ::testing::Values(
        FillCase{"Inside", {2, 1, 5, 4}, {2, 1, 5, 4}},
        FillCase{"OnePixel", {0, 0, 1, 1}, {0, 0, 1, 1}},
        FillCase{"WholeSurface",
                 {0, 0, SurfaceWidth, SurfaceHeight},
                 {0, 0, SurfaceWidth, SurfaceHeight}},
        FillCase{"OverTopLeft", {-3, -2, 2, 3}, {0, 0, 2, 3}},
        FillCase{"OverBottomRight", {6, 4, 20, 20}, {6, 4, SurfaceWidth, SurfaceHeight}},
        FillCase{"OverEverySide", {-10, -10, 100, 100}, {0, 0, SurfaceWidth, SurfaceHeight}},
        FillCase{"NoWidth", {3, 1, 3, 5}, {}}, FillCase{"Inverted", {5, 4, 2, 1}, {}},
        FillCase{"RightOfSurface", {SurfaceWidth, 0, SurfaceWidth + 4, SurfaceHeight}, {}},
        FillCase{"AboveSurface", {0, -4, SurfaceWidth, 0}, {}}),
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

  surface.Line(c.x0, c.y0, c.x1, c.y1, Ink);

  EXPECT_TRUE(InkedExactly(surface, c.painted));
  const Rect damage = surface.TakeDamage();
  for (const auto& [x, y] : c.painted) {
    EXPECT_TRUE(Contains(damage, x, y))
        << "(" << x << ", " << y << ") outside the damage " << ::testing::PrintToString(damage);
  }
  if (!damage.Empty()) {
    EXPECT_TRUE(damage.left >= 0 && damage.top >= 0 && damage.right <= SurfaceWidth &&
                damage.bottom <= SurfaceHeight)
        << ::testing::PrintToString(damage);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(LineCase{"Rightward", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                      LineCase{"Leftward", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
                      LineCase{"Downward", 3, 0, 3, 4, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
                      LineCase{"Upward", 3, 4, 3, 0, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},
                      LineCase{"DiagonalDownRight", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
                      LineCase{"DiagonalUpLeft", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
                      LineCase{"OneStep", 2, 2, 3, 2, {{2, 2}}},
                      LineCase{"StartIsEnd", 2, 2, 2, 2, {}},
                      LineCase{"ToTheRightEdge", 0, 5, SurfaceWidth, 5,
                               PixelsOf({0, 5, SurfaceWidth, 6})},
                      LineCase{"FromLeftOfSurface", -3, 1, 3, 1, {{0, 1}, {1, 1}, {2, 1}}},
                      LineCase{"FromRightOfSurface", 10, 1, 5, 1, {{7, 1}, {6, 1}}},
                      LineCase{"PastTheBottom", 2, 3, 2, 10, {{2, 3}, {2, 4}, {2, 5}}},
                      LineCase{"DownToTheTopEdge", 0, -15, 0, 0, {}},
                      LineCase{"AboveSurface", 0, -1, SurfaceWidth, -1, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SurfaceDamage, GrowsToCoverEveryPaintUntilTakenThenStartsEmpty) {
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};
  surface.FillRect({1, 1, 3, 2}, Ink);
  surface.Line(6, 4, 6, 1, Ink);

  const Rect damage = surface.TakeDamage();
  EXPECT_TRUE(Contains(damage, 1, 1));
  EXPECT_TRUE(Contains(damage, 2, 1));
  EXPECT_TRUE(Contains(damage, 6, 4));
  EXPECT_TRUE(Contains(damage, 6, 2));

  EXPECT_TRUE(surface.TakeDamage().Empty());
  surface.FillRect({4, 5, 5, 6}, Ink);
  EXPECT_EQ(surface.TakeDamage(), (Rect{4, 5, 5, 6}));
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
    surface.FillRect({0, y, SurfaceWidth, y + 1}, y + 1);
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
  const Rect damage = surface.TakeDamage();
  if (c.damageTop == c.damageBottom) {
    EXPECT_TRUE(damage.Empty()) << ::testing::PrintToString(damage);
  } else {
    EXPECT_EQ(damage, (Rect{0, c.damageTop, SurfaceWidth, c.damageBottom}));
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveRowsTest,
                         ::testing::Values(MoveRowsCase{"DownApart", 0, 2, 3, "012015", 3, 5},
                                           MoveRowsCase{"DownOverlapping", 1, 5, 1, "011234", 2, 6},
                                           MoveRowsCase{"UpOverlapping", 2, 5, -1, "023445", 1, 4},
                                           MoveRowsCase{"PastTheBottom", 3, 6, 2, "012343", 5, 6},
                                           MoveRowsCase{"FromAboveTheTop", -2, 2, 3, "012015", 3,
                                                        5},
                                           MoveRowsCase{"PastTheTop", 0, 3, -2, "212345", 0, 1},
                                           MoveRowsCase{"NoDistance", 0, 6, 0, "012345", 0, 0},
                                           MoveRowsCase{"WhollyOff", 0, 3, 6, "012345", 0, 0},
                                           MoveRowsCase{"NoRows", 3, 3, 1, "012345", 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SurfacePaintBlock, WritesFromTheTopLeftRowByRowAndDamagesTheBlock) {
  const Rect block{2, 1, 5, 4};
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};
  surface.PaintBlock(block, [&](Surface::Pixel* origin, std::ptrdiff_t stride) {
    for (int y = 0; y < block.Height(); ++y, origin += stride) {
      std::fill(origin, origin + block.Width(), Surface::ToPixel(Ink));
    }
  });
  EXPECT_TRUE(InkedExactly(surface, PixelsOf(block)));
  EXPECT_EQ(surface.TakeDamage(), block);
}

// Whole-block painting is only for blocks that Holds; the rest go by the clipped fills.
TEST(SurfaceClipTests, HoldsOnlyWhollyOnTouchesWithOnePixelOn) {
  const struct {
    Rect rect;
    bool holds;
    bool touches;
  } cases[] = {
      {{0, 0, SurfaceWidth, SurfaceHeight}, true, true},
      {{2, 1, 5, 4}, true, true},
      {{-1, 0, 1, 1}, false, true},
      {{SurfaceWidth - 1, SurfaceHeight - 1, SurfaceWidth + 1, SurfaceHeight}, false, true},
      {{0, -15, 15, 0}, false, false},
      {{SurfaceWidth, 0, SurfaceWidth + 3, 2}, false, false},
      {{0, SurfaceHeight, 2, SurfaceHeight + 15}, false, false},
      {{3, 3, 3, 4}, false, false}};
  Surface surface{SurfaceWidth, SurfaceHeight, Paper};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.rect));
    EXPECT_EQ(surface.Holds(c.rect), c.holds);
    EXPECT_EQ(surface.Touches(c.rect), c.touches);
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
    surface.FillRect({1, 1, 2, 2}, c.color);
    EXPECT_EQ(surface.Bits()[4], c.word);  // (1, 1): one row of three, then one pixel
    EXPECT_EQ(surface.Bits()[1], Surface::ToPixel(Paper));
    EXPECT_EQ(surface.PixelAt(1, 1), c.color);
  }
  EXPECT_EQ(Surface(3, 2).BytesPerLine(), 12);
}

}  // namespace
}  // namespace brusko
