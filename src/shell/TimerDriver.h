// The toolkit's own repeating timer, as the drop timer drives it.
#pragma once

namespace brusko {

class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  // (Re)starts the countdown from zero with this period.
  virtual void StartTimer(int milliseconds) = 0;
  virtual void StopTimer() = 0;
};

}  // namespace brusko
