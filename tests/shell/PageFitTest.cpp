// Where the page's main window stands in the viewport: on a desktop at its designed place and
// no larger than the screen's zoom, on a touch screen centred at the largest zoom that shows
// it whole, whichever way the screen is turned.
#include <gtest/gtest.h>

#include "shell/Design.h"
#include "shell/Zoom.h"
#include "shell/page/PageFit.h"

namespace brusko {
namespace {

TEST(FitMainWindowTest, TheDesignedOuterSizeInThePagesFrame) {
  EXPECT_EQ(PageMainWindowOuter, (Size{261, 365}));
}

struct FitCase {
  const char* what;
  PageMetrics metrics;
  PageScreen screen;
  int zoom;
  Point place;
};

TEST(FitMainWindowTest, DesktopAtItsPlaceTouchScreenCentred) {
  const FitCase cases[] = {
      {"a desktop, room to spare", {1, 1280, 800}, PageScreen::Desktop, 1, {225, 134}},
      {"a dense desktop", {2, 1280, 800}, PageScreen::Desktop, 2, {450, 268}},
      // Moved the least into view: flush right, as the designed place would stand out.
      {"a desktop narrowed to a phone's width", {1, 375, 667}, PageScreen::Desktop, 1, {114, 134}},
      {"a dense desktop with little room", {2, 300, 400}, PageScreen::Desktop, 2, {78, 70}},
      {"a dense desktop too small at its own zoom",
       {2, 250, 400},
       PageScreen::Desktop,
       1,
       {225, 134}},
      {"a phone upright", {2, 375, 667}, PageScreen::Touch, 2, {114, 302}},
      {"a phone turned", {2, 667, 375}, PageScreen::Touch, 2, {406, 10}},
      // Larger than the screen's own zoom where the window still shows whole.
      {"a dense phone upright", {3, 375, 667}, PageScreen::Touch, 4, {40, 270}},
      {"a tablet", {1, 1024, 1366}, PageScreen::Touch, 3, {120, 135}},
      // Never below 1: the caption stays in view.
      {"a touch screen smaller than the window", {1, 200, 300}, PageScreen::Touch, 1, {0, 0}},
  };
  for (const FitCase& c : cases) {
    const MainWindowOnPage fit = FitMainWindow(c.metrics, c.screen);
    EXPECT_EQ(fit.zoom, c.zoom) << c.what;
    EXPECT_EQ(fit.place, c.place) << c.what;
    const auto ratio = c.metrics.devicePixelRatio;
    EXPECT_EQ(fit.room, (Size{static_cast<int>(c.metrics.viewportWidth * ratio),
                              static_cast<int>(c.metrics.viewportHeight * ratio)}))
        << c.what;
  }
}

}  // namespace
}  // namespace brusko
