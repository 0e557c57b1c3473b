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

 private:
  TimerDriver& driver_;
  // Disabled until the first game enables it, so no tick can come before a figure exists.
  bool enabled_ = false;
  int interval_;
};

}  // namespace brusko
