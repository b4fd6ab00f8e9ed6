#pragma once

#include <string>

#include "foundation/rewards/reward_types.h"
#include "foundation/text/durations.h"
#include "foundation/text/text.h"

namespace tilva {

/// "x3", with the letter that the calendar and the chests write, or "15m" for the minutes of a timed
/// booster.
inline std::string RewardAmountText(int reward_type, int count) {
  const auto type = static_cast<RewardType>(reward_type);
  const bool timed = type >= RewardType::TimeSkill10 && type <= RewardType::TimeSkill12;
  return timed ? MinutesText(count) : Text("x*", count);
}

}  // namespace tilva
