// The main menu's template read back item by item, as Windows reads it: every field where
// Windows looks for it, whatever the lengths of the texts before it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "shell/MainMenu.h"
#include "shell/ShellTexts.h"
#include "shell/windows/MenuTemplate.h"
#include "shell/windows/WindowIds.h"

namespace brusko {
namespace {

struct ReadItem {
  std::uint32_t type = 0;
  std::uint32_t id = 0;
  std::uint16_t flags = 0;
  std::u16string text;
  int depth = 0;  // 0 on the bar, 1 in a menu
};

// Reads the items of one menu from word w on, and the menus they open; returns the word
// after them.
std::size_t ReadMenu(const std::vector<std::uint16_t>& words, std::size_t w, int depth,
                     std::vector<ReadItem>& items) {
  const auto dword = [&words](std::size_t at) {
    return words.at(at) | static_cast<std::uint32_t>(words.at(at + 1)) << 16;
  };
  for (bool last = false; !last;) {
    ReadItem item{dword(w), dword(w + 4), words.at(w + 6), u"", depth};
    EXPECT_EQ(dword(w + 2), 0U) << "state";
    for (w += 7; words.at(w) != 0; ++w) {
      item.text += static_cast<char16_t>(words[w]);
    }
    w += 1 + (w + 1) % 2;  // past the text's end, on to a DWORD
    last = (item.flags & 0x80) != 0;
    items.push_back(item);
    if ((item.flags & 0x01) != 0) {
      EXPECT_EQ(dword(w), 0U) << "help id";
      w = ReadMenu(words, w + 2, depth + 1, items);
    }
  }
  return w;
}

// Byte for byte, which gives texts of odd and even lengths alike.
std::u16string Widened(std::string_view text) {
  std::u16string wide;
  for (const char c : text) {
    wide += static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  return wide;
}

TEST(MenuTemplateTest, TheDesignedMenusInTheExtendedForm) {
  std::vector<std::uint16_t> words;
  for (const std::uint32_t dword : MainMenuTemplate(Widened)) {
    words.push_back(static_cast<std::uint16_t>(dword & 0xFFFF));
    words.push_back(static_cast<std::uint16_t>(dword >> 16));
  }
  ASSERT_GE(words.size(), 4U);
  EXPECT_EQ(words[0], 1) << "extended";
  EXPECT_EQ(words[1], 4) << "items after the help id";

  std::vector<ReadItem> items;
  EXPECT_EQ(ReadMenu(words, 4, 0, items), words.size());
  constexpr std::uint16_t PopUp = 0x01;
  constexpr std::uint16_t Last = 0x80;
  const ReadItem expected[] = {
      {0, 0, PopUp, Widened(texts::MenuGame), 0},
      {0, CommandId(Command::New), 0, Widened(std::string(texts::MenuNew) + "\tF2"), 1},
      {0x800, 0, 0, u"", 1},  // a separator
      {0, CommandId(Command::Exit), Last, Widened(texts::MenuExit), 1},
      {0x4000, 0, PopUp | Last, Widened(texts::MenuHelp), 0},  // at the right end
      {0, CommandId(Command::About), Last, Widened(texts::MenuAbout), 1},
  };
  ASSERT_EQ(items.size(), std::size(expected));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].type, expected[i].type) << i;
    EXPECT_EQ(items[i].id, expected[i].id) << i;
    EXPECT_EQ(items[i].flags, expected[i].flags) << i;
    EXPECT_EQ(items[i].text, expected[i].text) << i;
    EXPECT_EQ(items[i].depth, expected[i].depth) << i;
  }
}

}  // namespace
}  // namespace brusko
