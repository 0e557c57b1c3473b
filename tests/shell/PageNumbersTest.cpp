// The script's table of what the program's numbers stand for (page/numbers.js) against the
// C++ enums it mirrors: the same members with the same numbers, none missing, none over.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "game/Display.h"
#include "shell/Design.h"
#include "shell/Key.h"
#include "shell/page/PageRecords.h"

namespace brusko {
namespace {

using Table = std::map<std::string, int>;

// Each "export const Name = { Member: 0, ... };" of the script, by its name.
std::map<std::string, Table> ScriptTables() {
  std::ifstream file(BRUSKO_PAGE_NUMBERS);
  EXPECT_TRUE(file.is_open()) << BRUSKO_PAGE_NUMBERS;
  std::ostringstream text;
  text << file.rdbuf();
  const std::string script = text.str();
  std::map<std::string, Table> tables;
  const std::regex table(R"(export const (\w+) = \{([^}]*)\};)");
  const std::regex member(R"((\w+): (\d+),?)");
  for (std::sregex_iterator t(script.begin(), script.end(), table), end; t != end; ++t) {
    const std::string body = (*t)[2];
    Table& members = tables[(*t)[1]];
    for (std::sregex_iterator m(body.begin(), body.end(), member); m != end; ++m) {
      members[(*m)[1]] = std::stoi((*m)[2]);
    }
  }
  return tables;
}

// Each member's name. Switches without a default: a member added to an enum and not here
// is a warning, which the build takes as an error.
std::string_view NameOf(PageWindow window) {
  switch (window) {
    case PageWindow::Main:
      return "Main";
    case PageWindow::AboutBox:
      return "AboutBox";
    case PageWindow::Message:
      return "Message";
  }
  return {};
}
std::string_view NameOf(PageScreen screen) {
  switch (screen) {
    case PageScreen::Desktop:
      return "Desktop";
    case PageScreen::Touch:
      return "Touch";
  }
  return {};
}
std::string_view NameOf(ElementKind kind) {
  switch (kind) {
    case ElementKind::Panel:
      return "Panel";
    case ElementKind::Picture:
      return "Picture";
    case ElementKind::Canvas:
      return "Canvas";
    case ElementKind::Label:
      return "Label";
    case ElementKind::EtchedLine:
      return "EtchedLine";
    case ElementKind::Button:
      return "Button";
  }
  return {};
}
std::string_view NameOf(ElementRole role) {
  switch (role) {
    case ElementRole::None:
      return "None";
    case ElementRole::Canvas:
      return "Canvas";
    case ElementRole::GameLabel:
      return "GameLabel";
    case ElementRole::CloseButton:
      return "CloseButton";
    case ElementRole::Frame:
      return "Frame";
    case ElementRole::Caption:
      return "Caption";
    case ElementRole::CaptionIcon:
      return "CaptionIcon";
    case ElementRole::CaptionText:
      return "CaptionText";
    case ElementRole::CloseBox:
      return "CloseBox";
    case ElementRole::PauseBox:
      return "PauseBox";
  }
  return {};
}
std::string_view NameOf(Key key) {
  switch (key) {
    case Key::Pause:
      return "Pause";
    case Key::Space:
      return "Space";
    case Key::Left:
      return "Left";
    case Key::Up:
      return "Up";
    case Key::Right:
      return "Right";
    case Key::Down:
      return "Down";
    case Key::Other:
      return "Other";
  }
  return {};
}
std::string_view NameOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return "Information";
    case MessageIcon::Question:
      return "Question";
  }
  return {};
}

// The enum's members by name with their numbers, counted from 0 as enums number them.
template <typename Enum>
Table Members() {
  Table members;
  for (int value = 0;; ++value) {
    const std::string_view name = NameOf(static_cast<Enum>(value));
    if (name.empty()) {
      return members;
    }
    members.emplace(name, value);
  }
}

TEST(PageNumbersTest, EachTableOfTheScriptIsItsEnum) {
  const std::map<std::string, Table> expected{
      {"Window", Members<PageWindow>()}, {"Screen", Members<PageScreen>()},
      {"Kind", Members<ElementKind>()},  {"Role", Members<ElementRole>()},
      {"Key", Members<Key>()},           {"Icon", Members<MessageIcon>()}};
  EXPECT_EQ(ScriptTables(), expected);
}

}  // namespace
}  // namespace brusko
