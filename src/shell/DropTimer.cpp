// Forwards only real changes of Timer1's properties to the toolkit's timer.
#include "shell/DropTimer.h"

namespace brusko {

void DropTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  if (enabled_) {
    driver_.Start(interval_);
  } else {
    driver_.Stop();
  }
}

void DropTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) {
    return;
  }
  interval_ = milliseconds;
  if (enabled_) {
    driver_.Start(interval_);
  }
}

}  // namespace brusko
