// Where the figures' randomness comes from, so tests can script or seed it.
#pragma once

#include <cstdint>
#include <random>

namespace brusko {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Seeds the generator from the clock; called once at the start of every game.
  virtual void Randomize() = 0;
  // A uniform integer in 0..n−1.
  virtual int Random(int n) = 0;
};

// The generator the program plays with.
class ClockRandom final : public RandomSource {
 public:
  void Randomize() override;
  int Random(int n) override;

 private:
  std::mt19937 engine_;
};

// A fixed seed that Randomize leaves alone: the same games every run.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  void Randomize() override {}
  int Random(int n) override;

 private:
  std::mt19937 engine_;
};

}  // namespace brusko
