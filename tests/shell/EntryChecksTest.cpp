// What the page's script may hand the program: every value the front end can take, and
// nothing that would make a number it cannot hold.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "shell/page/EntryChecks.h"

namespace brusko {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(CheckMetricsTest, APositiveRatioUpToTheLimitAndAViewportOfAnySizeUpToIt) {
  struct Case {
    PageMetrics metrics;
    bool taken;
  };
  const Case cases[] = {
      {{1, 800, 600}, true},
      {{2.625, 412, 915}, true},
      {{0.25, 0, 0}, true},
      {{MaxDevicePixelRatio, MaxViewport, MaxViewport}, true},
      {{0, 800, 600}, false},
      {{-1, 800, 600}, false},
      {{NaN, 800, 600}, false},
      {{Infinity, 800, 600}, false},
      {{MaxDevicePixelRatio + 0.5, 800, 600}, false},
      {{1e300, 800, 600}, false},
      {{1, -1, 600}, false},
      {{1, 800, MaxViewport + 1}, false},
      {{1, INT_MIN, INT_MAX}, false},
  };
  for (const Case& c : cases) {
    const Refusal refused = CheckMetrics(c.metrics);
    EXPECT_EQ(!refused.has_value(), c.taken)
        << c.metrics.devicePixelRatio << " " << c.metrics.viewportWidth << " × "
        << c.metrics.viewportHeight;
    EXPECT_TRUE(!refused || !refused->empty());
  }
}

// Every seed a 32-bit generator can take, and any whole number below zero for the clock.
TEST(CheckSeedTest, WholeNumbersBelow2To32) {
  const std::pair<double, bool> cases[] = {
      {0, true},          {1, true},     {4294967295.0, true},
      {-1, true},         {-1e12, true}, {4294967296.0, false},
      {1e300, false},     {NaN, false},  {Infinity, false},
      {-Infinity, false}, {1.5, false},  {-0.5, false},
  };
  for (const auto& [seed, taken] : cases) {
    EXPECT_EQ(!CheckSeed(seed).has_value(), taken) << seed;
  }
}

TEST(CheckPlaceTest, WithinReachOfAnyPageEitherWay) {
  const std::pair<Point, bool> cases[] = {
      {{0, 0}, true},
      {{-MaxPlace, MaxPlace}, true},
      {{MaxPlace + 1, 0}, false},
      {{0, -MaxPlace - 1}, false},
      {{INT_MAX, 0}, false},
      {{0, INT_MIN}, false},
  };
  for (const auto& [place, taken] : cases) {
    EXPECT_EQ(!CheckPlace(place).has_value(), taken) << place.x << ", " << place.y;
  }
}

// The keys the page's gestures stand for, and no other number: not the key that stands for
// every other one.
TEST(CheckedTest, OnlyTheValuesListed) {
  for (const Key key : Keys) {
    EXPECT_EQ(Checked(static_cast<int>(key), Keys), key);
  }
  for (const int value : {static_cast<int>(Key::Other), -1, 7, INT_MIN, INT_MAX}) {
    EXPECT_EQ(Checked(value, Keys), std::nullopt) << value;
  }
}

}  // namespace
}  // namespace brusko
