// The whole-number zoom for a screen's density and work area, and designed values zoomed.
#include <gtest/gtest.h>

#include <string>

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
  const auto outerAt = [](int zoom) { return Zoomed(MainWindowOuterSize(18), zoom); };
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

}  // namespace
}  // namespace brusko
