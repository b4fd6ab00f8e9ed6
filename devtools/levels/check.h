#pragma once

#include <cstdint>
#include <string>

namespace tilva {

/// The levels to check, and how many games of each.
struct CheckOptions {
  int first;
  int last;
  int seeds = 1;
  std::uint64_t first_seed = 1;
  /// Where to draw the win rates as an SVG; nowhere if empty.
  std::string plot;
};

/// Validates the packaged levels, lets the bot play them, and prints a report. False on any fault, error or
/// stuck board; with seeds enough to tell, also when a level is never won or more than one in ten misses its
/// band.
bool CheckLevels(const CheckOptions& options);

}  // namespace tilva
