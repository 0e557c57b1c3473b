// The Windows key codes of Pause, Space and the arrows, and nothing else.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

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

}  // namespace
}  // namespace brusko
