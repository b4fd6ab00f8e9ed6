/*
 * Puts a number of minutes, hours or seconds into the pattern that the text table holds for its
 * unit.
 */
#include "foundation/text/durations.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/text/text.h"

namespace tilva {

std::string MinutesText(int minutes) { return Text("*m", minutes); }

std::string HoursText(double hours) {
  // A whole 2.0 is passed on as the integer 2, while 1.96 is not whole and is rounded to "2.0".
  if (hours == std::floor(hours)) return Text("*h", static_cast<int>(hours));
  return Text("*h", fmt::format("{:.1f}", hours));
}

std::string SecondsText(int seconds) { return Text("*s", seconds); }

std::string RoughCountdownText(int64_t seconds) {
  // 93784 seconds are 1563 minutes, 26 hours and 1 day, so the hours beside the day are 26 % 24 =
  // 2.
  const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  if (days > 0) return Text("*d", static_cast<int>(days)) + " " + Text("*h", static_cast<int>(hours % 24));
  return hours > 0 ? fmt::format("{}:{}", hours, minutes % 60) : fmt::format("{}:{}", minutes, seconds % 60);
}

}  // namespace tilva
