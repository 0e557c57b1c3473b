// The main window's boxes and outer size, the menu bar height and the about box's place.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "shell/Design.h"
#include "shell/Layout.h"

namespace brusko {
namespace {

TEST(LayOutMainWindowTest, EveryBoxForAnEighteenPixelMenuBar) {
  const MainWindowLayout l = LayOutMainWindow(-18);
  EXPECT_EQ(l.Image1, (Box{2, 2, 150, 300}));
  EXPECT_EQ(l.Panel1, (Box{5, 5, 154, 304}));
  EXPECT_EQ(l.Image2, (Box{2, 2, 60, 60}));
  EXPECT_EQ(l.Panel2, (Box{169, 5, 64, 64}));
  EXPECT_EQ(l.Label1.left, 169);
  EXPECT_EQ(l.Label1.top, 79);
  EXPECT_EQ(l.Label2.left, 169);
  EXPECT_EQ(l.Label2.top, 106);
  EXPECT_EQ(l.Label3.left, 169);
  EXPECT_EQ(l.Label3.top, 133);
  EXPECT_EQ(l.Outer, (Size{261, 365}));
}

// Parents first, so a front end can build the window in one pass over the table; each
// element where the layout puts it, inside its parent, under a name of its own.
TEST(MainWindowElementsTest, ParentsFirstEachInsideItsParentWhereTheLayoutPutsIt) {
  for (const int menuHeight : {-18, -40}) {
    SCOPED_TRACE(::testing::Message() << "menu height " << menuHeight);
    const MainWindowLayout l = LayOutMainWindow(menuHeight);
    const std::map<std::string_view, Box> layoutBoxes{
        {"Panel1", l.Panel1}, {"Image1", l.Image1}, {"Panel2", l.Panel2}, {"Image2", l.Image2},
        {"Label1", l.Label1}, {"Label2", l.Label2}, {"Label3", l.Label3}};
    std::map<std::string_view, Box> built;
    for (const ElementDesign& e : MainWindowElements(l)) {
      SCOPED_TRACE(std::string(e.name));
      EXPECT_FALSE(built.contains(e.name)) << "a second element of this name";
      ASSERT_TRUE(layoutBoxes.contains(e.name)) << "an element the layout does not place";
      EXPECT_EQ(e.box, layoutBoxes.at(e.name));
      if (e.parent != MainWindowName) {
        ASSERT_TRUE(built.contains(e.parent)) << "its parent " << e.parent << " comes later";
        const Box parent = built.at(e.parent);
        EXPECT_TRUE(e.box.left >= 0 && e.box.top >= 0 && e.box.Right() <= parent.width &&
                    e.box.Bottom() <= parent.height)
            << "sticks out of " << e.parent;
      }
      built.emplace(e.name, e.box);
    }
    EXPECT_EQ(built.size(), layoutBoxes.size());
  }
}

struct MenuHeightCase {
  const char* name;
  std::optional<std::string_view> value;  // nothing: missing, or not a string
  int menuHeight;
};

class ReadMenuHeightTest : public ::testing::TestWithParam<MenuHeightCase> {};

// The system's own menu bar in these cases is 21 pixels, so a fallback shows.
constexpr int SystemMenuBar = 21;

TEST_P(ReadMenuHeightTest, TwipsOrPixelsElseTheSystemsMenuBar) {
  const MenuHeightCase& c = GetParam();
  const int menuHeight = ReadMenuHeight(c.value, SystemMenuBar);
  EXPECT_EQ(menuHeight, c.menuHeight);
  EXPECT_EQ(LayOutMainWindow(menuHeight).Outer, (Size{261, 347 - c.menuHeight}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadMenuHeightTest,
    ::testing::Values(
        MenuHeightCase{"Twips270", "-270", -18}, MenuHeightCase{"Twips285", "-285", -19},
        // −19.33 truncates to −19, not down to −20.
        MenuHeightCase{"Twips290", "-290", -19}, MenuHeightCase{"Twips299", "-299", -19},
        MenuHeightCase{"Pixels", "18", -18}, MenuHeightCase{"Pixels20", "20", -20},
        MenuHeightCase{"TallestTwips", "-3000", -200}, MenuHeightCase{"TallestPixels", "200", -200},
        MenuHeightCase{"Missing", std::nullopt, -SystemMenuBar},
        MenuHeightCase{"Empty", "", -SystemMenuBar}, MenuHeightCase{"Zero", "0", -SystemMenuBar},
        // Less than a pixel of twips is no menu bar either.
        MenuHeightCase{"UnderAPixel", "-14", -SystemMenuBar},
        MenuHeightCase{"TooTallTwips", "-3015", -SystemMenuBar},
        MenuHeightCase{"TooTallPixels", "201", -SystemMenuBar},
        MenuHeightCase{"Letters", "abc", -SystemMenuBar},
        MenuHeightCase{"SignOnly", "-", -SystemMenuBar},
        MenuHeightCase{"TrailingLetter", "12x", -SystemMenuBar},
        MenuHeightCase{"LeadingSpace", " -270", -SystemMenuBar},
        MenuHeightCase{"Overflow", "99999999999", -SystemMenuBar},
        MenuHeightCase{"NegativeOverflow", "-99999999999", -SystemMenuBar}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ClientSizeTest, ShowsBothPanelsAndAllLabelsWholeWhateverTheMenuBar) {
  const Size reference = ClientSize(LayOutMainWindow(-18), -18);
  for (const int menuHeight : {-18, -19, -25, -MaxMenuBarHeight}) {
    SCOPED_TRACE(menuHeight);
    const MainWindowLayout l = LayOutMainWindow(menuHeight);
    const Size client = ClientSize(l, menuHeight);
    // The window grows with the menu bar; the area below it stays the same.
    EXPECT_EQ(client, reference);
    for (const Box& box : {l.Panel1, l.Panel2, l.Label1, l.Label2, l.Label3}) {
      EXPECT_GE(box.left, 0);
      EXPECT_GE(box.top, 0);
      EXPECT_LE(box.Right(), client.width);
      EXPECT_LE(box.Bottom(), client.height);
    }
  }
}

struct CentreCase {
  const char* name;
  Box mainWindow;
  Size aboutBox;
  Point expected;
};

class CentreOnMainWindowTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreOnMainWindowTest, HalvesTruncateTowardZeroAndStopAtZero) {
  const CentreCase& c = GetParam();
  const Point p = CentreOnMainWindow(c.mainWindow, c.aboutBox);
  EXPECT_EQ(p.x, c.expected.x);
  EXPECT_EQ(p.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, CentreOnMainWindowTest,
                         ::testing::Values(
                             // 225 + 17 / 2 and 134 + 145 / 2.
                             CentreCase{"SmallerBox", {225, 134, 261, 365}, {244, 220}, {233, 206}},
                             // (261 − 280) / 2 is −9, not −10; (365 − 400) / 2 is −17, not −18.
                             CentreCase{
                                 "WiderTallerBox", {225, 134, 261, 365}, {280, 400}, {216, 117}},
                             // 10 − 9 and 18 − 17 leave 1; rounding down first would give 0.
                             CentreCase{"NearTheEdge", {10, 18, 261, 365}, {280, 400}, {1, 1}},
                             CentreCase{"OffTheTopLeft", {-40, -30, 261, 365}, {280, 400}, {0, 0}}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ScreenCase {
  const char* name;
  Box screen;
  Point expected;
};

class PlaceOnScreenTest : public ::testing::TestWithParam<ScreenCase> {};

// The designed main window, 261 × 365 at 225, 134, on screens of several sizes.
TEST_P(PlaceOnScreenTest, DesignedPlaceWhereItFitsElseTheLeastMoveIntoView) {
  const ScreenCase& c = GetParam();
  EXPECT_EQ(PlaceOnScreen({225, 134}, {261, 365}, c.screen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOnScreenTest,
    ::testing::Values(ScreenCase{"RoomEnough", {0, 0, 1024, 768}, {225, 134}},
                      ScreenCase{"ExactlyEnough", {0, 0, 486, 499}, {225, 134}},
                      // One pixel short each way: moved by one pixel, no more.
                      ScreenCase{"OnePixelShort", {0, 0, 485, 498}, {224, 133}},
                      // A panel along the top and left takes part of the screen.
                      ScreenCase{"BehindAPanel", {250, 150, 1024, 768}, {250, 150}},
                      // Smaller than the window: its top-left corner, caption and menu show.
                      ScreenCase{"SmallerThanTheWindow", {0, 0, 200, 200}, {0, 0}},
                      ScreenCase{"ScreenLeftOfTheOrigin", {-800, 0, 800, 600}, {-261, 134}}),
    [](const auto& row) { return std::string(row.param.name); });

// The title's face sets "Morvane - Brusko" a pixel wider per pixel of size than the room.
TEST(LargestFittingSizeTest, KeepsTheDesignedSizeWhereItFitsElseTheLargestThatDoes) {
  const auto width = [](int size) { return 8 * size + 9; };  // 177 at 21, 169 at 20
  EXPECT_EQ(LargestFittingSize(21, 177, width), 21);
  EXPECT_EQ(LargestFittingSize(21, 176, width), 20);
  EXPECT_EQ(LargestFittingSize(21, 100, width), 11);
  EXPECT_EQ(LargestFittingSize(21, 0, width), 1);  // never below one pixel
}

}  // namespace
}  // namespace brusko
