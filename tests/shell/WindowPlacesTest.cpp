// The windows' elements placed straight in their client areas.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "shell/Layout.h"
#include "shell/WindowPlaces.h"

namespace brusko {
namespace {

TEST(BoxInWindowTest, EveryParentsPlaceAddsUp) {
  constexpr std::pair<std::string_view, Box> Expected[] = {
      {"Panel2", {14, 8, 243, 153}},  {"Panel1", {22, 16, 48, 48}}, {"Image1", {23, 17, 48, 48}},
      {"Label1", {80, 23, 170, 24}},  {"Bevel1", {22, 68, 225, 9}}, {"Label3", {22, 82, 225, 71}},
      {"Button1", {91, 168, 94, 17}},
  };
  ASSERT_EQ(std::size(Expected), AboutBoxElements.size());
  for (std::size_t i = 0; i < AboutBoxElements.size(); ++i) {
    const ElementDesign& element = AboutBoxElements[i];
    EXPECT_EQ(element.name, Expected[i].first);
    EXPECT_EQ(BoxInWindow(AboutBoxElements, element), Expected[i].second) << element.name;
  }
}

TEST(TextRoomTest, AnAutoSizedLabelReachesItsParentsBevel) {
  const struct {
    const char* name;
    std::string_view parent;
    bool autoSize;
    int room;
  } Cases[] = {
      {"auto-sized in a panel", "Panel", true, 89},
      {"fixed in a panel", "Panel", false, 50},
      {"auto-sized in the window", "Form", true, 50},
  };
  for (const auto& c : Cases) {
    const ElementDesign elements[] = {
        {.name = "Panel", .box = {0, 0, 100, 40}},
        {.kind = ElementKind::Label,
         .parent = c.parent,
         .box = {10, 5, 50, 20},
         .autoSize = c.autoSize},
    };
    EXPECT_EQ(TextRoom(elements, elements[1]), c.room) << c.name;
  }
  // The about box's title: 243 - 1 - 66.
  EXPECT_EQ(TextRoom(AboutBoxElements, AboutBoxElements[3]), 176);
}

TEST(PlaceInsideTest, TheMainWindowsSurfacesInItsClientArea) {
  const MainWindowLayout& l = MainWindowPlaces;
  EXPECT_EQ(PlaceInside(l.Panel1, l.Image1), (Box{7, 7, 150, 300}));
  EXPECT_EQ(PlaceInside(l.Panel2, l.Image2), (Box{171, 7, 60, 60}));
}

}  // namespace
}  // namespace brusko
