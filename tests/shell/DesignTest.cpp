// The designed elements: the menu bar, the bevel and etched-line strokes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/Design.h"
#include "shell/Key.h"
#include "shell/MainMenu.h"

namespace brusko {
namespace {

// Whatever the toolkit, a menu bar built from the table must work from the keyboard: one
// access key on every item and menu, none twice where they are chosen among, each command
// on one item, F2 on New alone, and the menu at the right end last.
TEST(MainMenuTest, AccessKeysCommandsAndShortcutsAsAKeyboardUserFindsThem) {
  // What follows the ampersand: one letter, in UTF-8 one to four bytes.
  const auto accessKey = [](std::string_view text) {
    const std::size_t amp = text.find('&');
    if (amp == std::string_view::npos || text.find('&', amp + 1) != std::string_view::npos ||
        amp + 1 >= text.size()) {
      return std::string();
    }
    std::size_t end = amp + 2;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
      ++end;
    }
    return std::string(text.substr(amp + 1, end - amp - 1));
  };
  std::set<std::string_view> names;
  std::set<std::string> menuKeys;
  std::map<Command, std::vector<int>> commands;  // the function keys of each command's items
  int atRightEnd = 0;
  for (std::size_t m = 0; m < MainMenu.size(); ++m) {
    const MenuDesign& menu = MainMenu[m];
    SCOPED_TRACE(std::string(menu.name));
    EXPECT_TRUE(names.insert(menu.name).second) << "a second element of this name";
    const std::string key = accessKey(menu.text);
    EXPECT_FALSE(key.empty()) << "no single access key in " << menu.text;
    EXPECT_TRUE(menuKeys.insert(key).second) << "access key " << key << " twice on the bar";
    if (menu.atRightEnd) {
      ++atRightEnd;
      EXPECT_EQ(m, MainMenu.size() - 1) << "a menu after the one at the right end";
    }
    ASSERT_FALSE(menu.items.empty());
    EXPECT_FALSE(menu.items.front().IsSeparator());
    EXPECT_FALSE(menu.items.back().IsSeparator());
    std::set<std::string> itemKeys;
    for (const MenuItemDesign& item : menu.items) {
      SCOPED_TRACE(std::string(item.name));
      EXPECT_TRUE(names.insert(item.name).second) << "a second element of this name";
      if (item.IsSeparator()) {
        continue;
      }
      const std::string itemKey = accessKey(item.text);
      EXPECT_FALSE(itemKey.empty()) << "no single access key in " << item.text;
      EXPECT_TRUE(itemKeys.insert(itemKey).second) << "access key " << itemKey << " twice";
      commands[item.command].push_back(item.functionKey);
    }
  }
  EXPECT_EQ(atRightEnd, 1);
  const std::map<Command, std::vector<int>> expected{
      {Command::New, {2}}, {Command::Exit, {0}}, {Command::About, {0}}};
  EXPECT_EQ(commands, expected);
}

// Strokes painted in their order on a grid of letters: W for the highlight, G for the
// shadow, F for the face, D for the dark shadow, '.' where nothing was painted.
std::vector<std::string> Paint(Size size, std::span<const BevelStroke> strokes) {
  std::vector<std::string> rows(static_cast<std::size_t>(size.height),
                                std::string(static_cast<std::size_t>(size.width), '.'));
  for (const BevelStroke& stroke : strokes) {
    const std::map<std::uint32_t, char> letters{
        {BevelHighlight, 'W'}, {BevelShadow, 'G'}, {DialogFace, 'F'}, {BevelDarkShadow, 'D'}};
    const char letter = letters.contains(stroke.color) ? letters.at(stroke.color) : '?';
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
                      // A window's frame: the face and the dark shadow outside the raised bevel.
                      BevelCase{"WindowFrame",
                                {6, 5},
                                BevelCut::WindowEdge,
                                BevelCut::Raised,
                                {"FFFFFD", "FWWWGD", "FW..GD", "FGGGGD", "DDDDDD"}},
                      BevelCase{"NoBevel", {3, 2}, BevelCut::None, BevelCut::None, {"...", "..."}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EtchedLineTest, AShadowRowOverAHighlightRowAlongTheTop) {
  const Size box{4, 9};
  EXPECT_EQ(Paint({4, 3}, EtchedLine(box)), (std::vector<std::string>{"GGGG", "WWWW", "...."}));
}

// What a toolkit reads the shortcut from: F2 on New, nothing on the other items.
TEST(MenuItemShortcutTest, FunctionKeyByNameOrNothing) {
  for (const MenuDesign& menu : MainMenu) {
    for (const MenuItemDesign& item : menu.items) {
      EXPECT_EQ(item.ShortcutText(), item.name == "mnuNew" ? "F2" : "") << item.name;
    }
  }
}

// A toolkit's key codes through its table; a code the table lacks is no key of the game's.
TEST(KeyOfTest, TheTablesKeyElseOther) {
  constexpr std::pair<int, Key> table[] = {{7, Key::Left}, {9, Key::Pause}};
  EXPECT_EQ(KeyOf(table, 7), Key::Left);
  EXPECT_EQ(KeyOf(table, 9), Key::Pause);
  EXPECT_EQ(KeyOf(table, 8), Key::Other);
}

// A window's icon gets every rendering up to the about box's picture, smallest first, and
// none bigger: the toolkit decodes each one it is given.
TEST(WindowIconSizesTest, EveryRenderingUpToThePictureAndNoBigger) {
  std::vector<int> expected;
  for (const int size : IconSizes) {
    if (size <= ProgramPictureSize) {
      expected.push_back(size);
    }
  }
  EXPECT_EQ(std::vector<int>(WindowIconSizes.begin(), WindowIconSizes.end()), expected);
  EXPECT_EQ(WindowIconSizes.back(), ProgramPictureSize);
}

}  // namespace
}  // namespace brusko
