// The whole-number zoom for a screen's density and work area, and designed values zoomed.
#include <gtest/gtest.h>

#include <string>

#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/Zoom.h"

namespace brusko {
namespace {

struct DpiCase {
  int dpi;
  int zoom;
};

class ZoomForDpiTest : public ::testing::TestWithParam<DpiCase> {};

TEST_P(ZoomForDpiTest, NearestWholeMultipleOfNinetySix) {
  EXPECT_EQ(ZoomForDpi(GetParam().dpi), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Densities, ZoomForDpiTest,
                         ::testing::Values(DpiCase{96, 1}, DpiCase{120, 1}, DpiCase{144, 2},
                                           DpiCase{168, 2}, DpiCase{192, 2}, DpiCase{240, 3},
                                           DpiCase{288, 3}, DpiCase{72, 1}, DpiCase{0, 1}));

struct WorkAreaCase {
  const char* name;
  int zoom;
  Size workArea;
  int fitting;
};

class FittingZoomTest : public ::testing::TestWithParam<WorkAreaCase> {};

// The main window with an 18-pixel menu bar: 261 × 365 at zoom 1.
TEST_P(FittingZoomTest, LoweredUntilTheMainWindowFits) {
  const WorkAreaCase& c = GetParam();
  const auto outerAt = [](int zoom) { return Zoomed(LayOutMainWindow(-18).Outer, zoom); };
  EXPECT_EQ(FittingZoom(c.zoom, c.workArea, outerAt), c.fitting);
}

INSTANTIATE_TEST_SUITE_P(
    WorkAreas, FittingZoomTest,
    ::testing::Values(WorkAreaCase{"RoomyScreenKeepsTheZoom", 3, {1920, 1160}, 3},
                      WorkAreaCase{"ExactFitKeepsTheZoom", 2, {522, 730}, 2},
                      WorkAreaCase{"OnePixelShortLowersIt", 2, {522, 729}, 1},
                      WorkAreaCase{"TooNarrowLowersIt", 3, {700, 2000}, 2},
                      WorkAreaCase{"TooSmallEvenAtOneStaysAtOne", 2, {200, 200}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

struct FontDpiCase {
  int dpi;
  int dialogHeight;
  int titleHeight;
};

class AtDpiTest : public ::testing::TestWithParam<FontDpiCase> {};

// Text follows the real density, a half pixel up, not the whole-number zoom.
TEST_P(AtDpiTest, FontsAtTheScreensRealDensity) {
  EXPECT_EQ(AtDpi(DialogFont, GetParam().dpi).pixelHeight, GetParam().dialogHeight);
  EXPECT_EQ(AtDpi(AboutTitleFont, GetParam().dpi).pixelHeight, GetParam().titleHeight);
  EXPECT_EQ(AtDpi(AboutTitleFont, GetParam().dpi).bold, AboutTitleFont.bold);
}

INSTANTIATE_TEST_SUITE_P(Densities, AtDpiTest,
                         ::testing::Values(FontDpiCase{96, 11, 21}, FontDpiCase{120, 14, 26},
                                           FontDpiCase{144, 17, 32}, FontDpiCase{192, 22, 42},
                                           FontDpiCase{288, 33, 63}));

struct UnderCase {
  const char* name;
  Box area;  // in the window; the surface, 10 × 20, is shown at (5, 7)
  int zoom;
  Box pixels;
};

class SurfacePixelsUnderTest : public ::testing::TestWithParam<UnderCase> {};

TEST_P(SurfacePixelsUnderTest, WholePixelsThatTheAreaTouches) {
  const UnderCase& c = GetParam();
  EXPECT_EQ(SurfacePixelsUnder(c.area, Zoomed(Box{5, 7, 10, 20}, c.zoom), c.zoom, {10, 20}),
            c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SurfacePixelsUnderTest,
    ::testing::Values(UnderCase{"OnePixelAtOne", {6, 8, 1, 1}, 1, {1, 1, 1, 1}},
                      UnderCase{"OneBlockAtTwo", {12, 16, 2, 2}, 2, {1, 1, 1, 1}},
                      UnderCase{"HalfBlocksCountWhole", {13, 17, 2, 2}, 2, {1, 1, 2, 2}},
                      UnderCase{"TheWholeWindow", {0, 0, 1000, 1000}, 3, {0, 0, 10, 20}},
                      UnderCase{"CutAtTheFarEdges", {28, 50, 50, 50}, 2, {9, 18, 1, 2}},
                      UnderCase{"BeforeTheSurface", {0, 0, 10, 14}, 2, {0, 0, 0, 0}},
                      UnderCase{"BeyondTheSurface", {30, 0, 10, 14}, 2, {10, 0, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every pixel of the area comes out as a zoom × zoom block, whatever the scratch held from
// the area before.
TEST(ZoomedPixelsTest, EachPixelAWholeBlock) {
  Surface surface(4, 3);
  surface.PaintBlock({0, 0, 4, 3}, [](Surface::Pixel* origin, std::ptrdiff_t stride) {
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        origin[y * stride + x] = static_cast<Surface::Pixel>(10 * y + x);
      }
    }
  });
  std::vector<Surface::Pixel> scratch;
  for (const Box area : {Box{0, 0, 4, 3}, Box{1, 1, 2, 2}, Box{3, 2, 1, 1}}) {
    for (const int zoom : {1, 2, 3}) {
      const PixelRows rows = ZoomedPixels(surface, area, zoom, scratch);
      for (int y = 0; y < area.height * zoom; ++y) {
        for (int x = 0; x < area.width * zoom; ++x) {
          EXPECT_EQ(rows.first[y * rows.rowLength + rows.left + x],
                    static_cast<Surface::Pixel>(10 * (area.top + y / zoom) + area.left + x / zoom))
              << "zoom " << zoom << ", area at " << area.left << "," << area.top << ", pixel " << x
              << "," << y;
        }
      }
    }
  }
  // At zoom 1 the surface's own rows are shown, without a copy.
  const PixelRows own = ZoomedPixels(surface, {1, 1, 2, 2}, 1, scratch);
  EXPECT_EQ(own.first, surface.Bits() + 4);
  EXPECT_EQ(own.rowLength, 4);
  EXPECT_EQ(own.left, 1);
}

struct ScreenCase {
  const char* name;
  int dpi;
  Box workArea;
  std::optional<std::string_view> menuHeight;
  int systemMenuBar;  // in screen pixels
  int zoom;
  Box frame;
};

class PlaceMainWindowTest : public ::testing::TestWithParam<ScreenCase> {};

// An 18-pixel menu bar makes the window 261 × 365 at zoom 1, at (225, 134) where it fits.
TEST_P(PlaceMainWindowTest, ZoomedFromTheDesignAndMovedIntoView) {
  const ScreenCase& c = GetParam();
  const MainWindowOnScreen window =
      PlaceMainWindow(c.dpi, c.workArea, c.menuHeight, c.systemMenuBar);
  EXPECT_EQ(window.zoom, c.zoom);
  EXPECT_EQ(window.frame, c.frame);
  // The layout stays designed: the zoom is the front end's to apply.
  EXPECT_EQ(window.layout.Panel1, LayOutMainWindow(-18).Panel1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceMainWindowTest,
    ::testing::Values(
        ScreenCase{
            "AtTheDesignsDensity", 96, {0, 0, 1920, 1080}, "-270", 19, 1, {225, 134, 261, 365}},
        ScreenCase{"AtTwice", 192, {0, 0, 3840, 2160}, "-270", 37, 2, {450, 268, 522, 730}},
        ScreenCase{"AtOneAndAHalfMovedIntoView",
                   144,
                   {0, 0, 1024, 768},
                   "-270",
                   28,
                   2,
                   {450, 38, 522, 730}},
        ScreenCase{"SystemBarDividedRoundedUp",
                   192,
                   {0, 0, 3840, 2160},
                   std::nullopt,
                   37,
                   2,
                   {450, 268, 522, 732}},
        ScreenCase{
            "SystemBarAtOne", 96, {0, 0, 1920, 1080}, std::nullopt, 19, 1, {225, 134, 261, 366}},
        ScreenCase{
            "LoweredWhereTooSmall", 288, {0, 0, 1280, 800}, "18", 55, 2, {450, 70, 522, 730}},
        ScreenCase{
            "OnASecondScreen", 96, {1920, 0, 1280, 1024}, "18", 19, 1, {1920, 134, 261, 365}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ZoomedPanelBevelsTest, AOnePixelLineBecomesZoomPixelsWide) {
  const Size panel{64, 64};
  const BevelStrokes designed = PanelBevels(panel, BevelCut::Raised, BevelCut::Lowered);
  const BevelStrokes atOne = ZoomedPanelBevels(panel, BevelCut::Raised, BevelCut::Lowered, 1);
  ASSERT_EQ(atOne.count, designed.count);
  for (std::size_t i = 0; i < designed.count; ++i) {
    EXPECT_EQ(atOne.strokes[i].box, designed.strokes[i].box);
  }
  const BevelStrokes atTwo = ZoomedPanelBevels(panel, BevelCut::Raised, BevelCut::Lowered, 2);
  // The outer lit top line, then the inner bevel's, which starts where the outer one ends.
  EXPECT_EQ(atTwo.strokes[0].box, (Box{0, 0, 126, 2}));
  EXPECT_EQ(atTwo.strokes[4].box, (Box{2, 2, 122, 2}));
  EXPECT_EQ(atTwo.strokes[4].color, designed.strokes[4].color);
}

TEST(ZoomedStrokesTest, EachKindDrawsItsOwnBevels) {
  for (const int zoom : {1, 2, 3}) {
    for (const ElementDesign& element : AboutBoxElements) {
      const Size size{element.box.width, element.box.height};
      const BevelStrokes strokes = ZoomedStrokes(element, zoom);
      if (element.kind == ElementKind::Panel) {
        const BevelStrokes bevels =
            ZoomedPanelBevels(size, element.outerBevel, element.innerBevel, zoom);
        ASSERT_EQ(strokes.count, bevels.count) << element.name;
        for (std::size_t i = 0; i < strokes.count; ++i) {
          EXPECT_EQ(strokes.strokes[i].box, bevels.strokes[i].box) << element.name;
        }
      } else if (element.kind == ElementKind::EtchedLine) {
        const auto etched = ZoomedEtchedLine(size, zoom);
        ASSERT_EQ(strokes.count, etched.size());
        EXPECT_EQ(strokes.strokes[1].box, etched[1].box);
        EXPECT_EQ(strokes.strokes[1].color, etched[1].color);
      } else {
        EXPECT_EQ(strokes.count, 0U) << element.name;
      }
    }
  }
}

}  // namespace
}  // namespace brusko
