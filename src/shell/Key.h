// The keys the game answers to, translated from each toolkit's own key codes at the edge.
#pragma once

namespace brusko {

enum class Key { Pause, Space, Left, Up, Right, Down, Other };

}  // namespace brusko
