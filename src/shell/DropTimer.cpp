// Forwards only real changes of Timer1's properties to the toolkit's timer.
#include "shell/DropTimer.h"

#include "game/Game.h"

namespace brusko {

// The first game's pace.
DropTimer::DropTimer(TimerDriver& driver) : driver_(driver), interval_(DropInterval(1)) {}

void DropTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  if (suspended_) {
    return;
  }
  if (enabled_) {
    driver_.StartTimer(interval_);
  } else {
    driver_.StopTimer();
  }
}

void DropTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) {
    return;
  }
  interval_ = milliseconds;
  if (enabled_ && !suspended_) {
    driver_.StartTimer(interval_);
  }
}

void DropTimer::SetSuspended(bool suspended) {
  if (suspended == suspended_) {
    return;
  }
  suspended_ = suspended;
  if (!enabled_) {
    return;
  }
  if (suspended_) {
    driver_.StopTimer();
  } else {
    driver_.StartTimer(interval_);
  }
}

}  // namespace brusko
