#include "foundation/rewards/reward_pictures.h"

#include <fmt/format.h>

#include <span>

#include "foundation/util/strings.h"

namespace tilva {
namespace {

constexpr std::string_view kByRewardType[] = {
    "icons/coin",
    "icons/hammer",
    "icons/arrow",
    "icons/cannon",
    "pieces/bomb",
    "pieces/rocket",
    "pieces/colour_ball",
    "icons/life",
    "icons/life_infinite",
    "icons/life_infinite",
    "icons/timed_bomb",
    "icons/timed_rocket",
    "icons/timed_colour_ball",
    "icons/shuffle",
};

// Items 4 and 16 to 20 grant nothing, but have their places.
constexpr std::string_view kByItemId[] = {
    "icons/life",  // 1
    "pieces/rocket",       "pieces/bomb",      "pieces/propeller",
    "pieces/colour_ball",  // 5
    "icons/hammer",        "icons/arrow",      "icons/cannon",
    "icons/shuffle",
    "icons/life_infinite",  // 10
    "icons/timed_rocket",  "icons/timed_bomb", "icons/timed_colour_ball",
    "icons/coin",
    "icons/double",  // 15
    "icons/gift",          "icons/gift",       "icons/gift",
    "icons/gift",
    "icons/gift",  // 20
    "icons/plane",
};

constexpr std::string_view kCollectibles[] = {"icons/pearl"};

Picture Entry(std::span<const std::string_view> names, int index) {
  return index >= 0 && index < std::ssize(names) ? Picture(names[index]) : Picture();
}

Picture Numbered(std::string_view family, int index) {
  const std::string name = fmt::format("{}_{}", family, index);
  return Picture::Exists(name) ? Picture(name) : Picture();
}

}  // namespace

namespace MyImages {

Picture GetRewardSprite(int reward_type) { return Entry(kByRewardType, reward_type); }

Picture GetRewardSprite(RewardType type) { return GetRewardSprite(static_cast<int>(type)); }

Picture GetRewardPropsSkillSprite(PlayPropsSkillType booster) {
  const bool known =
      booster >= PlayPropsSkillType::PlayPropsSkill_0 && booster <= PlayPropsSkillType::PlayPropsSkill_2;
  return known ? GetRewardSprite(Ulti::PropsToRewardType(booster)) : Picture();
}

Picture GetPropsSkillSprite(PropsSkillType booster) {
  // The plane has no reward type.
  return booster == PropsSkillType::PropsSkill_4 ? "icons/plane"
                                                 : GetRewardSprite(Ulti::PropsToRewardType(booster));
}

}  // namespace MyImages

namespace newImagereward {

Picture GetRewardSprite(int item_id) { return Entry(kByItemId, item_id - 1); }

Picture GetBookCollectSprite(int id) { return Entry(kCollectibles, id); }

Picture GetBookCollectSpriteString(std::string_view) { return GetBookCollectSprite(0); }

Picture GetTeamIcon(int index) { return Numbered("icons/team", index); }

Picture GetTeamIcon(std::string_view index) { return GetTeamIcon(TryParseInt(index).value_or(0)); }

Picture GetPlayerIcon(int index) { return Numbered("icons/avatar", index); }

Picture GetPlayerFrame(int index) { return Numbered("icons/frame", index); }

Picture GetFishIcon(int index) { return Numbered("home/fish/icon", index); }

}  // namespace newImagereward
}  // namespace tilva
