// The keys the game answers to, translated from each toolkit's own key codes at the edge.
#pragma once

#include <cstddef>
#include <utility>

namespace brusko {

enum class Key { Pause, Space, Left, Up, Right, Down, Other };

// The key a toolkit's code stands for in its table of (code, key) pairs; Other for a code
// the game does not answer to.
template <typename Code, std::size_t N>
constexpr Key KeyOf(const std::pair<Code, Key> (&table)[N], Code code) {
  for (const auto& [tableCode, key] : table) {
    if (tableCode == code) {
      return key;
    }
  }
  return Key::Other;
}

}  // namespace brusko
