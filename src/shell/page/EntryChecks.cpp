// The limits of what the page's script may hand the program.
#include "shell/page/EntryChecks.h"

#include <cmath>
#include <string>

namespace brusko {

Refusal CheckMetrics(const PageMetrics& metrics) {
  // Written so that NaN, which fails every comparison, is refused too.
  if (!(metrics.devicePixelRatio > 0 && metrics.devicePixelRatio <= MaxDevicePixelRatio)) {
    return "the device pixel ratio is not a number above 0 and up to " +
           std::to_string(MaxDevicePixelRatio);
  }
  if (metrics.viewportWidth < 0 || metrics.viewportWidth > MaxViewport ||
      metrics.viewportHeight < 0 || metrics.viewportHeight > MaxViewport) {
    return "the viewport is not from 0 to " + std::to_string(MaxViewport) + " CSS pixels each way";
  }
  return std::nullopt;
}

Refusal CheckSeed(double seed) {
  if (!std::isfinite(seed) || seed != std::floor(seed)) {
    return "the seed is not a whole number";
  }
  if (seed >= 4294967296.0) {  // 2^32
    return "the seed is 2^32 or more";
  }
  return std::nullopt;
}

Refusal CheckPlace(Point place) {
  const auto far = [](int at) { return at < -MaxPlace || at > MaxPlace; };
  if (far(place.x) || far(place.y)) {
    return "the place is more than " + std::to_string(MaxPlace) +
           " device pixels from the page's corner";
  }
  return std::nullopt;
}

}  // namespace brusko
