#pragma once

#include <vector>

namespace tilva::legacy {

/// One empty cell that the refill plan fills.
struct RefillRequest {
  int row = 0;
  int col = 0;
  /// 1 for a cell reached through a floor that lets pieces drop (its piece falls in from above), else 0.
  int istate = 0;

  bool operator==(const RefillRequest&) const = default;
};

using RefillRequests = std::vector<RefillRequest>;

}  // namespace tilva::legacy
