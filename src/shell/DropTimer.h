// Timer1's Enabled and Interval, with the rule that only a new value restarts the countdown.
#pragma once

#include "game/Game.h"

namespace brusko {

// The toolkit's own repeating timer.
class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  // (Re)starts the countdown from zero with this period.
  virtual void StartTimer(int milliseconds) = 0;
  virtual void StopTimer() = 0;
};

class DropTimer {
 public:
  explicit DropTimer(TimerDriver& driver) : driver_(driver) {}

  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }

  // Assigning the value a property already has changes nothing.
  void SetEnabled(bool enabled);
  void SetInterval(int milliseconds);

 private:
  TimerDriver& driver_;
  // Disabled until the first game enables it, so no tick can come before a figure exists.
  bool enabled_ = false;
  int interval_ = DropInterval(1);
};

}  // namespace brusko
