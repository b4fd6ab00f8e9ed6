/*
 * Gives the system's time in whole milliseconds since the epoch, and the local zone's offset at
 * that moment.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace tilva {

std::int64_t SystemClock::UtcMilliseconds() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::floor<std::chrono::milliseconds>(now).count();
}

int SystemClock::ZoneOffsetSeconds() const {
  const std::time_t now = UtcMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, daylight saving included: 3600 for UTC+1, negative west of it.
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace tilva
