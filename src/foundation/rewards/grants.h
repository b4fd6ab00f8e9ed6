#pragma once

#include <string_view>

#include "foundation/rewards/reward_types.h"

namespace tilva {

/// The ids by which products and event tables name what they give. Any other id gives nothing.
namespace item {
inline constexpr int kLife = 1, kCoins = 14;
/// Boosters to start a level with.
inline constexpr int kRocket = 2, kBomb = 3, kPropeller = 4, kColourBall = 5;
/// Boosters to use in a level.
inline constexpr int kHammer = 6, kArrow = 7, kCannon = 8, kShuffle = 9, kPlane = 21;
/// Counted in minutes.
inline constexpr int kInfiniteLives = 10, kTimedRocket = 11, kTimedBomb = 12, kTimedColourBall = 13,
                     kDoubleRewards = 15;
}  // namespace item

/// Whether `GrantItem` gives anything for the id.
bool IsGrantedItem(int id);

// These store what is given, and show nothing. The copies of the saved game are brought up to it as the frame
// ends.

void GrantItem(int id, int count);
/// Every row of the product table for that key.
void GrantProduct(std::string_view product_key);
void GrantReward(RewardType type, int count);

}  // namespace tilva
