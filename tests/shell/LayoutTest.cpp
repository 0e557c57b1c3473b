// The main window's boxes and outer size, the menu bar height and the about box's place.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "shell/Design.h"
#include "shell/Layout.h"

namespace brusko {
namespace {

TEST(LayOutMainWindowTest, EveryBoxTheClientAreaAndTheOuterSize) {
  const MainWindowLayout& l = MainWindowPlaces;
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
  // 347 plus the menu bar high: 365 with an 18-pixel bar, in a frame of 3 and a caption of 19.
  EXPECT_EQ(MainWindowOuterSize(18), (Size{261, 365}));
  EXPECT_EQ(MainWindowOuterSize(19), (Size{261, 366}));
  EXPECT_EQ(MainWindowClientSize, (Size{255, 322}));
}

// Parents first, so a front end can build the window in one pass over the table; each
// element where the layout puts it, inside its parent, under a name of its own; each canvas
// showing the surface of its name.
TEST(MainWindowElementsTest, ParentsFirstEachInsideItsParentWhereTheLayoutPutsIt) {
  const MainWindowLayout& l = MainWindowPlaces;
  const std::map<std::string_view, Box> layoutBoxes{
      {"Panel1", l.Panel1}, {"Image1", l.Image1}, {"Panel2", l.Panel2}, {"Image2", l.Image2},
      {"Label1", l.Label1}, {"Label2", l.Label2}, {"Label3", l.Label3}};
  std::map<std::string_view, Box> built;
  for (const ElementDesign& e : MainWindowElements) {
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
    if (e.kind == ElementKind::Canvas) {
      EXPECT_EQ(e.image, e.name == "Image2" ? ImageId::Image2 : ImageId::Image1);
    }
    built.emplace(e.name, e.box);
  }
  EXPECT_EQ(built.size(), layoutBoxes.size());
}

// The client area is what the designed outer size leaves in the classic frame under a menu
// bar of any height, and it shows both panels and all labels whole.
TEST(MainWindowClientSizeTest, ShowsBothPanelsAndAllLabelsWholeWhateverTheMenuBar) {
  for (const int menuBar : {18, 19, 25, 200}) {
    SCOPED_TRACE(menuBar);
    FrameSizes frame = ClassicFrame;
    frame.menuBar = menuBar;
    EXPECT_EQ(OuterSize(MainWindowClientSize, frame), MainWindowOuterSize(menuBar));
  }
  const MainWindowLayout& l = MainWindowPlaces;
  for (const Box& box : {l.Panel1, l.Panel2, l.Label1, l.Label2, l.Label3}) {
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.Right(), MainWindowClientSize.width);
    EXPECT_LE(box.Bottom(), MainWindowClientSize.height);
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

// What was painted on each surface goes to the canvas that shows it: the well's to Image1, the
// preview's to Image2.
TEST(PaintedCanvasesTest, EachSurfacesRectangleToTheCanvasShowingIt) {
  const Box image1{1, 2, 3, 4};
  const Box image2{5, 6, 7, 8};
  const std::array<PaintedCanvas, 2> canvases = PaintedCanvases(image1, image2);
  ASSERT_EQ(MainWindowElements.at(canvases[0].element).name, "Image1");
  ASSERT_EQ(MainWindowElements.at(canvases[1].element).name, "Image2");
  EXPECT_EQ(canvases[0].painted, image1);
  EXPECT_EQ(canvases[1].painted, image2);
}

// A box not yet shown is guessed to wear the main window's frame: the about box's client
// area in the classic frame of 3 and a caption of 19 is 279 × 217, wherever the window is.
TEST(InSameFrameTest, AddsWhatTheFrameAddsToTheOtherWindow) {
  EXPECT_EQ(InSameFrame(AboutBoxClientSize, {225, 134, 261, 365}, {228, 156, 255, 340}),
            (Size{279, 217}));
  EXPECT_EQ(InSameFrame(AboutBoxClientSize, {0, 0, 255, 340}, {0, 0, 255, 340}),
            AboutBoxClientSize);
}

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
