// The Windows key codes of Pause, Space and the arrows, and nothing else; F2 for New.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "game/RandomSource.h"
#include "shell/MainWindowCore.h"
#include "shell/null/NullFrontEnd.h"
#include "shell/windows/VirtualKeys.h"

namespace brusko {
namespace {

TEST(KeyFromVirtualKeyTest, TheGamesKeysAndTheirNeighbours) {
  constexpr std::pair<std::uintptr_t, Key> Cases[] = {
      {19, Key::Pause},      {32, Key::Space}, {37, Key::Left},   {38, Key::Up},
      {39, Key::Right},      {40, Key::Down},  {18, Key::Other},  {20, Key::Other},
      {36, Key::Other},      {41, Key::Other}, {113, Key::Other},  // F2 belongs to the menu
      {0x10025, Key::Other},  // no code has bits above the low word
  };
  for (const auto& [code, key] : Cases) {
    EXPECT_EQ(KeyFromVirtualKey(code), key) << code;
  }
}

TEST(ShortcutOfVirtualKeyTest, F2IsNewAndNoOtherKeyIsAShortcut) {
  EXPECT_EQ(ShortcutOfVirtualKey(113), Command::New);
  for (const std::uintptr_t code : {112U, 114U, 32U, 37U, 19U, 0U, 0x10071U}) {
    EXPECT_EQ(ShortcutOfVirtualKey(code), std::nullopt) << code;
  }
}

// A key down reaches the game as the shortcut's command or as the key, and only the two
// count as taken.
TEST(VirtualKeyDownTest, AShortcutIsItsCommandAndAnyOtherKeyGoesToTheGame) {
  NullFrontEnd frontEnd;
  SeededRandom random(3);
  MainWindowCore core(frontEnd, random);
  core.NewGame();
  const int column = core.CurrentGame().State().PosX;

  EXPECT_FALSE(VirtualKeyDown(core, 65));  // A: nothing at all
  EXPECT_TRUE(VirtualKeyDown(core, 37));
  EXPECT_EQ(core.CurrentGame().State().PosX, column - 1);
  EXPECT_TRUE(frontEnd.messages.empty());
  EXPECT_TRUE(VirtualKeyDown(core, 113));
  ASSERT_EQ(frontEnd.messages.size(), 1U);  // New asks first
  EXPECT_EQ(frontEnd.messages[0].buttons, MessageButtons::YesNo);
}

}  // namespace
}  // namespace brusko
