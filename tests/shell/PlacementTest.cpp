// The one rule that puts a designed element on a screen: box, font and bevels at a zoom.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/Placement.h"
#include "shell/WindowPlaces.h"
#include "shell/Zoom.h"

namespace brusko {
namespace {

// A face that sets a line 8 pixels wide per pixel of size plus 9, as tall as its size plus
// 3: the title at 21 pixels needs 177, a pixel more than its room of 176.
Size MeasureLine(const FontDesign& font, std::string_view) {
  return {8 * font.pixelHeight + 9, font.pixelHeight + 3};
}

TEST(PlaceElementTest, BoxesAndTextsAreTheDesignTimesTheZoom) {
  for (const int zoom : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
    for (const auto elements : {std::span<const ElementDesign>(AboutBoxElements),
                                std::span<const ElementDesign>(MainWindowElements)}) {
      for (const ElementDesign& element : elements) {
        if (element.autoSize) {
          continue;
        }
        SCOPED_TRACE(std::string(element.name));
        const PlacedElement placed = PlaceElement(elements, element, zoom, MeasureLine);
        EXPECT_EQ(placed.box, Zoomed(BoxInWindow(elements, element), zoom));
        EXPECT_EQ(placed.inParent, Zoomed(element.box, zoom));
        EXPECT_EQ(placed.font.pixelHeight, element.font.pixelHeight * zoom);
        EXPECT_EQ(placed.font.family, element.font.family);
        EXPECT_EQ(placed.font.bold, element.font.bold);
      }
    }
  }
}

// The about box's title takes the size of its text in the largest size up to its designed
// one that keeps it clear of its panel's right bevel, at every zoom alike.
TEST(PlaceElementTest, ATitleThatTakesTheSizeOfItsTextFitsItsRoom) {
  const ElementDesign& title = AboutBoxElements[3];
  ASSERT_TRUE(title.autoSize);
  const struct {
    int zoom;
    int pixels;  // the largest size whose width, 8 × size + 9, is at most 176 × zoom
  } Cases[] = {{1, 20}, {2, 42}, {3, 63}};
  for (const auto& c : Cases) {
    SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom);
    const PlacedElement placed = PlaceElement(AboutBoxElements, title, c.zoom, MeasureLine);
    EXPECT_EQ(placed.font.pixelHeight, c.pixels);
    EXPECT_LE(placed.box.width, TextRoom(AboutBoxElements, title) * c.zoom);
    EXPECT_EQ(placed.box, (Box{80 * c.zoom, 23 * c.zoom, 8 * c.pixels + 9, c.pixels + 3}));
    EXPECT_EQ(placed.inParent, (Box{66 * c.zoom, 15 * c.zoom, 8 * c.pixels + 9, c.pixels + 3}));
  }
}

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
      EXPECT_EQ(PlaceElement(AboutBoxElements, element, zoom, MeasureLine).strokes.count,
                strokes.count);
      if (element.kind == ElementKind::Panel) {
        const BevelStrokes bevels =
            ZoomedPanelBevels(size, element.outerBevel, element.innerBevel, zoom);
        ASSERT_EQ(strokes.count, bevels.count) << element.name;
        for (std::size_t i = 0; i < strokes.count; ++i) {
          EXPECT_EQ(strokes.strokes[i].box, bevels.strokes[i].box) << element.name;
        }
      } else if (element.kind == ElementKind::EtchedLine) {
        const auto etched = EtchedLine(size);
        ASSERT_EQ(strokes.count, etched.size());
        EXPECT_EQ(strokes.strokes[1].box, Zoomed(etched[1].box, zoom));
        EXPECT_EQ(strokes.strokes[1].color, etched[1].color);
      } else {
        EXPECT_EQ(strokes.count, 0U) << element.name;
      }
    }
  }
}

}  // namespace
}  // namespace brusko
