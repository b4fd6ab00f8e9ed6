#pragma once

#include <cstdint>
#include <string>

namespace tilva {

// Durations in the player's language, each unit from the text table.

/// "30m".
std::string MinutesText(int minutes);
/// "2h", or "1.5h" for a part of an hour.
std::string HoursText(double hours);
/// "45s".
std::string SecondsText(int seconds);

/// The two largest units of a long wait, unpadded: "2d 3h", "5:7" (hours) or "4:9" (minutes).
std::string RoughCountdownText(int64_t seconds);

}  // namespace tilva
