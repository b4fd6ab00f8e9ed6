#pragma once

#include <iterator>

namespace tilva {

/// The special pieces that a level starts with: each crown adds the next.
inline constexpr const char* kCrownGifts[] = {"pieces/rocket", "pieces/bomb", "pieces/colour_ball"};
inline constexpr int kCrownGiftCount = std::size(kCrownGifts);

}  // namespace tilva
