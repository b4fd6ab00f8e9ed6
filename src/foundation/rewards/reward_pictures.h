#pragma once

#include <string_view>

#include "engine/draw/picture.h"
#include "foundation/rewards/reward_types.h"

// Every lookup gives no picture for a number outside its catalogue.

/// The icons of reward types and boosters.
namespace tilva::MyImages {

Picture GetRewardSprite(int reward_type);
Picture GetRewardSprite(RewardType type);
Picture GetRewardPropsSkillSprite(PlayPropsSkillType booster);
Picture GetPropsSkillSprite(PropsSkillType booster);

}  // namespace tilva::MyImages

/// The icons of granted items, and the pictures that a player chooses among.
namespace tilva::newImagereward {

inline constexpr int kPlayerIconCount = 9;
inline constexpr int kPlayerFrameCount = 9;
inline constexpr int kTeamIconCount = 80;

/// By item id, from 1 to 21.
Picture GetRewardSprite(int item_id);
/// What the treasure hunt collects.
Picture GetBookCollectSprite(int id);
Picture GetBookCollectSpriteString(std::string_view name);

Picture GetTeamIcon(int index);
/// A text that is not a number gives the first.
Picture GetTeamIcon(std::string_view index);
/// An avatar and a frame of the same size fit each other.
Picture GetPlayerIcon(int index);
Picture GetPlayerFrame(int index);
Picture GetFishIcon(int index);

}  // namespace tilva::newImagereward
