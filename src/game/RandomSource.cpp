// The two generators behind RandomSource.
#include "game/RandomSource.h"

#include <chrono>

namespace brusko {

namespace {
int Uniform(std::mt19937& engine, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(engine);
}
}  // namespace

void ClockRandom::Randomize() {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

int ClockRandom::Random(int n) {
  return Uniform(engine_, n);
}

int SeededRandom::Random(int n) {
  return Uniform(engine_, n);
}

}  // namespace brusko
