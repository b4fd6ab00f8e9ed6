/*
 * Merges rewards into a bundle, raising the count at the matching index or appending to both lists
 * together.
 */
#include "foundation/rewards/reward_types.h"

#include <algorithm>

namespace tilva {

void RewardControl::Add(int type, int num) {
  if (const auto present = std::ranges::find(ltype, type); present != ltype.end()) {
    lnum[present - ltype.begin()] += num;
    return;
  }
  ltype.push_back(type);
  lnum.push_back(num);
}

}  // namespace tilva
