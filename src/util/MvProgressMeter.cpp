#include "util/MvProgressMeter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

MvProgressMeter::MvProgressMeter() { Initialize(std::string(), 100, 100); }

void MvProgressMeter::Initialize(std::string newText, int32_t newTotal, int32_t newRange) {
  text = std::move(newText);
  total = newTotal;
  range = newRange;
  count = 0;
  cancelled = false;
  lastPosition = 0;
  SubInitialize();
}

bool MvProgressMeter::Step(int32_t steps) {
  // The count saturates rather than overflowing in a very long operation.
  const int64_t grown = int64_t{count} + steps;
  count = static_cast<int32_t>(
      std::clamp<int64_t>(grown, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  // A total of 0 gives no position at all, and a position beyond the 32-bit range none
  // that the display could take: the display then stays where it is.
  if (total != 0) {
    const double position = std::trunc(static_cast<double>(count) * range / total);
    if (position > lastPosition && position <= std::numeric_limits<int32_t>::max()) {
      const auto shown = static_cast<int32_t>(position);
      SetPosition(shown);
      lastPosition = shown;
    }
  }
  return !cancelled;
}
