// Timer1's rule that only a new value restarts the countdown, seen from the toolkit's timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/DropTimer.h"

namespace brusko {
namespace {

// Writes down every call the toolkit's timer gets, with the period it is started with.
struct RecordingDriver final : TimerDriver {
  std::vector<std::string> calls;
  void StartTimer(int milliseconds) override {
    calls.push_back("start " + std::to_string(milliseconds));
  }
  void StopTimer() override { calls.push_back("stop"); }
};

struct Step {
  enum { Enable, Disable, Interval } what;
  int milliseconds = 0;
};

struct TimerCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> calls;
  bool enabled;
  int interval;
};

class DropTimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(DropTimerTest, DriverSeesOnlyRealChanges) {
  const TimerCase& c = GetParam();
  RecordingDriver driver;
  DropTimer timer(driver);
  for (const Step& step : c.steps) {
    switch (step.what) {
      case Step::Enable:
        timer.SetEnabled(true);
        break;
      case Step::Disable:
        timer.SetEnabled(false);
        break;
      case Step::Interval:
        timer.SetInterval(step.milliseconds);
        break;
    }
  }
  EXPECT_EQ(driver.calls, c.calls);
  EXPECT_EQ(timer.Enabled(), c.enabled);
  EXPECT_EQ(timer.Interval(), c.interval);
}

const TimerCase timerCases[] = {
    {"StartsDisabledAt500", {}, {}, false, 500},
    {"EnablingStartsWithTheDefaultInterval", {{Step::Enable}}, {"start 500"}, true, 500},
    {"SameValuesChangeNothingWhileDisabled",
     {{Step::Disable}, {Step::Interval, 500}},
     {},
     false,
     500},
    {"SameValuesChangeNothingWhileEnabled",
     {{Step::Enable}, {Step::Enable}, {Step::Interval, 500}},
     {"start 500"},
     true,
     500},
    {"NewIntervalWhileDisabledOnlyWaits", {{Step::Interval, 300}}, {}, false, 300},
    {"EnablingStartsWithTheCurrentInterval",
     {{Step::Interval, 300}, {Step::Enable}},
     {"start 300"},
     true,
     300},
    {"NewIntervalWhileEnabledRestarts",
     {{Step::Enable}, {Step::Interval, 200}, {Step::Interval, 200}},
     {"start 500", "start 200"},
     true,
     200},
    {"DisablingStopsOnce",
     {{Step::Enable}, {Step::Disable}, {Step::Disable}},
     {"start 500", "stop"},
     false,
     500},
    {"ReenablingStartsAfresh",
     {{Step::Enable}, {Step::Disable}, {Step::Interval, 400}, {Step::Enable}},
     {"start 500", "stop", "start 400"},
     true,
     400},
};

INSTANTIATE_TEST_SUITE_P(Cases, DropTimerTest, ::testing::ValuesIn(timerCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brusko
