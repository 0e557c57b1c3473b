// The menu bar height as Windows keeps it, and the main window's zoom, size and place there.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "shell/Layout.h"
#include "shell/windows/MainWindowPlacement.h"

namespace brusko {
namespace {

struct MenuHeightCase {
  const char* name;
  std::optional<std::string_view> value;  // nothing: missing, or not a string
  int dpi;
  int height;
};

class MenuBarHeightTest : public ::testing::TestWithParam<MenuHeightCase> {};

// The system's own menu bar in these cases is 21 pixels, so a fallback shows.
constexpr int SystemMenuBar = 21;

TEST_P(MenuBarHeightTest, TwipsOrPixelsElseTheSystemsMenuBar) {
  const MenuHeightCase& c = GetParam();
  EXPECT_EQ(MenuBarHeight(c.value, c.dpi, SystemMenuBar), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MenuBarHeightTest,
    ::testing::Values(
        MenuHeightCase{"Twips270", "-270", 96, 18}, MenuHeightCase{"Twips285", "-285", 96, 19},
        // 19.33 truncates to 19, not up to 20.
        MenuHeightCase{"Twips290", "-290", 96, 19}, MenuHeightCase{"Twips299", "-299", 96, 19},
        MenuHeightCase{"Pixels", "18", 96, 18}, MenuHeightCase{"Pixels20", "20", 96, 20},
        MenuHeightCase{"TallestTwips", "-3000", 96, 200},
        MenuHeightCase{"TallestPixels", "200", 96, 200},
        // A twip is a length, so the same bar is more pixels on a denser screen.
        MenuHeightCase{"TwipsAtOneAndAHalf", "-270", 144, 27},
        MenuHeightCase{"TwipsAtTwice", "-290", 192, 38},
        MenuHeightCase{"PixelsAtOneAndAHalf", "18", 144, 27},
        MenuHeightCase{"MissingAtTwice", std::nullopt, 192, SystemMenuBar},
        MenuHeightCase{"Missing", std::nullopt, 96, SystemMenuBar},
        MenuHeightCase{"Empty", "", 96, SystemMenuBar},
        MenuHeightCase{"Zero", "0", 96, SystemMenuBar},
        // Less than a pixel of twips is no menu bar either.
        MenuHeightCase{"UnderAPixel", "-14", 96, SystemMenuBar},
        MenuHeightCase{"TooTallTwips", "-3015", 96, SystemMenuBar},
        MenuHeightCase{"TooTallPixels", "201", 96, SystemMenuBar},
        MenuHeightCase{"Letters", "abc", 96, SystemMenuBar},
        MenuHeightCase{"SignOnly", "-", 96, SystemMenuBar},
        MenuHeightCase{"TrailingLetter", "12x", 96, SystemMenuBar},
        MenuHeightCase{"LeadingSpace", " -270", 96, SystemMenuBar},
        MenuHeightCase{"Overflow", "99999999999", 96, SystemMenuBar},
        MenuHeightCase{"NegativeOverflow", "-99999999999", 96, SystemMenuBar}),
    [](const auto& row) { return std::string(row.param.name); });

struct ScreenCase {
  const char* name;
  int dpi;
  Box workArea;
  std::optional<std::string_view> menuHeight;
  FrameSizes system;  // the system's border, caption and menu bar at that density
  int zoom;
  Box frame;
};

class PlaceMainWindowTest : public ::testing::TestWithParam<ScreenCase> {};

// The client area is 255 × 322 times the zoom in the system's frame, menu bar included; only
// at the design's density does a stored menu bar count, so that in the classic frame with
// an 18-pixel menu bar the window is 261 × 365.
TEST_P(PlaceMainWindowTest, ClientZoomedFrameTheSystemsAndMovedIntoView) {
  const ScreenCase& c = GetParam();
  const MainWindowOnScreen window = PlaceMainWindow(c.dpi, c.workArea, c.menuHeight, c.system);
  EXPECT_EQ(window.zoom, c.zoom);
  EXPECT_EQ(window.frame, c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceMainWindowTest,
    ::testing::Values(
        ScreenCase{"AtTheDesignsDensity",
                   96,
                   {0, 0, 1920, 1080},
                   "-270",
                   {3, 19, 19},
                   1,
                   {225, 134, 261, 365}},
        ScreenCase{"AtTheDesignsDensityATallerBar",
                   96,
                   {0, 0, 1920, 1080},
                   "-285",
                   {3, 19, 19},
                   1,
                   {225, 134, 261, 366}},
        // 510 + 2 × 6 wide; 644 + 2 × 6 + 37 + 37 high: the system's bar, not the 36 pixels
        // "-270" is at this density, which are its items without the line under them.
        ScreenCase{
            "AtTwice", 192, {0, 0, 3840, 2160}, "-270", {6, 37, 37}, 2, {450, 268, 522, 730}},
        // At zoom 1 too, where the density is not the design's.
        ScreenCase{"AtOneAndAQuarter",
                   120,
                   {0, 0, 1920, 1080},
                   "-270",
                   {3, 24, 24},
                   1,
                   {225, 134, 261, 376}},
        ScreenCase{"AtOneAndAHalfMovedIntoView",
                   144,
                   {0, 0, 1024, 768},
                   "-270",
                   {4, 28, 28},
                   2,
                   {450, 60, 518, 708}},
        ScreenCase{"TheSystemsBarWhereNoneIsStored",
                   192,
                   {0, 0, 3840, 2160},
                   std::nullopt,
                   {6, 37, 37},
                   2,
                   {450, 268, 522, 730}},
        ScreenCase{"TheSystemsBarAtOne",
                   96,
                   {0, 0, 1920, 1080},
                   std::nullopt,
                   {3, 19, 19},
                   1,
                   {225, 134, 261, 366}},
        // Zoom 3 would be 966 high in a work area of 800.
        ScreenCase{"LoweredWhereTooSmall",
                   288,
                   {0, 0, 1280, 800},
                   "18",
                   {9, 55, 55},
                   2,
                   {450, 28, 528, 772}},
        ScreenCase{"OnASecondScreen",
                   96,
                   {1920, 0, 1280, 1024},
                   "18",
                   {3, 19, 19},
                   1,
                   {1920, 134, 261, 365}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brusko
