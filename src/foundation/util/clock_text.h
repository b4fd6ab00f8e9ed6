#pragma once

#include <fmt/format.h>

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

}  // namespace tilva
