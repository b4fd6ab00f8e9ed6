#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace tilva {

/// "05:07"; the minutes go on past 59.
inline std::string MinutesAndSeconds(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

/// "01:02:05" from an hour on, else "02:05"; the hours go on past 23.
inline std::string CountdownText(int seconds) {
  if (seconds < 3600) return MinutesAndSeconds(seconds);
  return fmt::format("{:02}:{}", seconds / 3600, MinutesAndSeconds(seconds % 3600));
}

/// The two largest units of a long wait, unpadded: "2d 3h", "5:7" (hours) or "4:9" (minutes).
inline std::string RoughCountdownText(int64_t seconds) {
  const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  if (days > 0) return fmt::format("{}d {}h", days, hours % 24);
  return hours > 0 ? fmt::format("{}:{}", hours, minutes % 60) : fmt::format("{}:{}", minutes, seconds % 60);
}

}  // namespace tilva
