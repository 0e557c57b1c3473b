// A random source that hands out scripted numbers first, then seeded ones.
#pragma once

#include <cassert>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "game/RandomSource.h"

namespace brusko::testing {

class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t seed = 1) : fallback_(seed) {}

  // Queues the three draws of ChooseNextFigure for this figure (colour as table index).
  void QueueFigure(int shape, int rotation, int colorIndex) {
    Queue({shape - 1, rotation - 1, colorIndex});
  }
  void Queue(std::initializer_list<int> values) { script_.insert(script_.end(), values); }

  void Randomize() override { ++randomizeCalls; }
  int Random(int n) override {
    if (script_.empty()) {
      return fallback_.Random(n);
    }
    const int value = script_.front();
    script_.pop_front();
    assert(value >= 0 && value < n);
    return value;
  }

  int randomizeCalls = 0;

 private:
  std::deque<int> script_;
  SeededRandom fallback_;
};

}  // namespace brusko::testing
