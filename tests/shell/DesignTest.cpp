// The designed elements: the about box's contact lines, the bevel and etched-line strokes.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Design.h"
#include "shell/MakerDetails.h"

namespace brusko {
namespace {

TEST(ContactLinesTest, FiveLinesWithNoSpaceAfterTheEmailColon) {
  EXPECT_EQ(maker::ContactLines, "Разработчик - " + std::string(maker::Name) +
                                     "\n"
                                     "\n"
                                     "URL: " +
                                     std::string(maker::Url) +
                                     "\n"
                                     "\n"
                                     "E-mail:" +
                                     std::string(maker::Email));
}

// Strokes painted in their order on a grid of letters: W for the highlight, G for the
// shadow, '.' where nothing was painted.
std::vector<std::string> Paint(Size size, std::span<const BevelStroke> strokes) {
  std::vector<std::string> rows(static_cast<std::size_t>(size.height),
                                std::string(static_cast<std::size_t>(size.width), '.'));
  for (const BevelStroke& stroke : strokes) {
    const char letter =
        stroke.color == BevelHighlight ? 'W' : (stroke.color == BevelShadow ? 'G' : '?');
    for (int y = stroke.box.top; y < stroke.box.Bottom(); ++y) {
      for (int x = stroke.box.left; x < stroke.box.Right(); ++x) {
        rows.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) = letter;
      }
    }
  }
  return rows;
}

struct BevelCase {
  const char* name;
  Size panel;
  BevelCut outer;
  BevelCut inner;
  std::vector<std::string> picture;
};

class PanelBevelsTest : public ::testing::TestWithParam<BevelCase> {};

TEST_P(PanelBevelsTest, LitSidesStopShortOfTheFarCorners) {
  const BevelCase& c = GetParam();
  EXPECT_EQ(Paint(c.panel, PanelBevels(c.panel, c.outer, c.inner).View()), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelBevelsTest,
    ::testing::Values(BevelCase{"Raised",
                                {5, 4},
                                BevelCut::Raised,
                                BevelCut::None,
                                {"WWWWG", "W...G", "W...G", "GGGGG"}},
                      BevelCase{"Lowered",
                                {5, 4},
                                BevelCut::Lowered,
                                BevelCut::None,
                                {"GGGGW", "G...W", "G...W", "WWWWW"}},
                      // A panel with an inner bevel only has it at its edge.
                      BevelCase{"InnerOnly",
                                {5, 4},
                                BevelCut::None,
                                BevelCut::Lowered,
                                {"GGGGW", "G...W", "G...W", "WWWWW"}},
                      BevelCase{"RaisedAroundLowered",
                                {6, 5},
                                BevelCut::Raised,
                                BevelCut::Lowered,
                                {"WWWWWG", "WGGGWG", "WG..WG", "WWWWWG", "GGGGGG"}},
                      BevelCase{"NoBevel", {3, 2}, BevelCut::None, BevelCut::None, {"...", "..."}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EtchedLineTest, AShadowRowOverAHighlightRowAlongTheTop) {
  const Size box{4, 9};
  EXPECT_EQ(Paint({4, 3}, EtchedLine(box)), (std::vector<std::string>{"GGGG", "WWWW", "...."}));
}

}  // namespace
}  // namespace brusko
