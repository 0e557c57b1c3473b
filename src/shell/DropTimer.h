// Timer1's Enabled and Interval, with the rule that only a new value restarts the countdown.
#pragma once

#include "shell/TimerDriver.h"

namespace brusko {

class DropTimer {
 public:
  explicit DropTimer(TimerDriver& driver);

  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }

  // Assigning the value a property already has changes nothing.
  void SetEnabled(bool enabled);
  void SetInterval(int milliseconds);

  // A suspended timer keeps Enabled and Interval but leaves the toolkit's timer stopped;
  // resumed, an enabled one counts down afresh.
  bool Suspended() const { return suspended_; }
  void SetSuspended(bool suspended);

 private:
  TimerDriver& driver_;
  // Disabled until the first game enables it, so no tick can come before a figure exists.
  bool enabled_ = false;
  bool suspended_ = false;
  int interval_;
};

}  // namespace brusko
