// The ids the Windows program finds its controls and menu commands by: a control's from its
// element's role and place in its window's table, a command's from the menu item that has it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <span>

#include "shell/Design.h"
#include "shell/Layout.h"
#include "shell/MainMenu.h"
#include "shell/windows/Controls.h"
#include "shell/windows/WindowIds.h"

namespace brusko {
namespace {

// The ids dialogs keep for their own buttons, IDOK 1 and IDCANCEL 2 up to IDCONTINUE 11:
// Enter and Escape press a control of such an id.
constexpr int LastDialogButtonId = 11;

std::set<int> ControlIds(std::span<const ElementDesign> elements) {
  std::set<int> ids;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (ControlOf(elements[i])) {
      EXPECT_TRUE(ids.insert(ControlId(i)).second) << elements[i].name << " shares its id";
    }
  }
  return ids;
}

TEST(ControlIdTest, UniqueInEachWindowAndNoneADialogButtonsOrAMenuCommands) {
  for (const std::span<const ElementDesign> window :
       {std::span<const ElementDesign>(MainWindowElements),
        std::span<const ElementDesign>(AboutBoxElements)}) {
    const std::set<int> ids = ControlIds(window);
    EXPECT_FALSE(ids.empty());
    for (const int id : ids) {
      EXPECT_GT(id, LastDialogButtonId);
      // The main window takes any command of a menu item's id for that item's.
      EXPECT_EQ(CommandOf(static_cast<std::uint16_t>(id)), std::nullopt) << id;
      EXPECT_LE(id, 0xFFFF) << "a WORD";
    }
  }
}

// The label the game writes to and the about box's button are the controls of their roles.
TEST(ControlIdTest, FoundByRole) {
  const std::set<int> mainIds = ControlIds(MainWindowElements);
  for (const LabelId label : {LabelId::Label1, LabelId::Label2, LabelId::Label3}) {
    const std::size_t i = IndexOfLabel(MainWindowElements, label);
    ASSERT_LT(i, MainWindowElements.size());
    EXPECT_EQ(ControlId(label), ControlId(i));
    EXPECT_TRUE(mainIds.contains(ControlId(label)));
  }
  const std::size_t button = IndexOfRole(AboutBoxElements, ElementRole::CloseButton);
  ASSERT_LT(button, AboutBoxElements.size());
  EXPECT_EQ(AboutBoxElements[button].kind, ElementKind::Button);
  EXPECT_EQ(Button1Id, ControlId(button));
}

// Every menu item's id gives its command back, and no other id gives any: not a separator's
// 0, nor one past the items, nor one with bits beyond the WORD a command travels in.
TEST(CommandOfTest, EveryMenuItemsIdAndNoOther) {
  std::set<std::uint16_t> itemIds;
  for (const MenuDesign& menu : MainMenu) {
    for (const MenuItemDesign& item : menu.items) {
      if (!item.IsSeparator()) {
        itemIds.insert(CommandId(item.command));
        EXPECT_EQ(CommandOf(CommandId(item.command)), item.command) << item.name;
      }
    }
  }
  ASSERT_EQ(itemIds.size(), 3U);
  for (const int id : {0, 4, 255, 0x101, 0xFFFF}) {
    EXPECT_EQ(CommandOf(static_cast<std::uint16_t>(id)), std::nullopt) << id;
  }
}

}  // namespace
}  // namespace brusko
