/*
 * Finds pictures by number, in two ways. Rewards, items and collectibles are read from fixed
 * tables, while teams, avatars, frames and fish have their number put into a picture name that
 * must exist. The two namespaces count differently, so the same number can mean different things:
 * 4 is a bomb as a reward type and a propeller as an item id.
 */
#include "foundation/rewards/reward_pictures.h"

#include <fmt/format.h>

#include <span>

#include "foundation/util/strings.h"

namespace tilva {
namespace {

// clang-format off
constexpr std::string_view kByRewardType[] = {
    /*  0 */ "icons/coin", "icons/hammer", "icons/arrow", "icons/cannon",
    /*  4 */ "pieces/bomb", "pieces/rocket", "pieces/colour_ball",
    /*  7 */ "icons/life", "icons/life_infinite", "icons/life_infinite",
    /* 10 */ "icons/timed_bomb", "icons/timed_rocket", "icons/timed_colour_ball", "icons/shuffle",
};

// Items 4 and 16 to 20 grant nothing. The home shows 16 when the plane is unlocked.
constexpr std::string_view kByItemId[] = {
    /*  1 */ "icons/life", "pieces/rocket", "pieces/bomb", "pieces/propeller", "pieces/colour_ball",
    /*  6 */ "icons/hammer", "icons/arrow", "icons/cannon", "icons/shuffle", "icons/life_infinite",
    /* 11 */ "icons/timed_rocket", "icons/timed_bomb", "icons/timed_colour_ball", "icons/coin", "icons/double",
    /* 16 */ "icons/plane", "icons/gift", "icons/gift", "icons/gift", "icons/gift",
    /* 21 */ "icons/plane",
};
// clang-format on

constexpr std::string_view kCollectibles[] = {"icons/pearl"};

Picture Entry(std::span<const std::string_view> names, int index) {
  // `std::ssize` is signed, so the comparison with an `int` stays a signed one. The lower bound
  // matters too, as item id 0 arrives here as -1.
  return index >= 0 && index < std::ssize(names) ? Picture(names[index]) : Picture();
}

Picture Numbered(std::string_view family, int index) {
  const std::string name = fmt::format("{}_{}", family, index);
  // No count is checked here: the pictures that exist set the limit, so adding `icons/team_80`
  // would extend the teams by itself.
  return Picture::Exists(name) ? Picture(name) : Picture();
}

}  // namespace

namespace MyImages {

Picture GetRewardSprite(int reward_type) { return Entry(kByRewardType, reward_type); }

Picture GetRewardSprite(RewardType type) { return GetRewardSprite(static_cast<int>(type)); }

Picture GetRewardPropsSkillSprite(PlayPropsSkillType booster) {
  // Checked before the conversion, which adds 4 and could land on another reward: a booster
  // numbered 3 would become 7 and show a life.
  const bool known =
      booster >= PlayPropsSkillType::PlayPropsSkill_0 && booster <= PlayPropsSkillType::PlayPropsSkill_2;
  return known ? GetRewardSprite(Ulti::PropsToRewardType(booster)) : Picture();
}

// Converting the plane would give 21 + 1 = 22, past the end of the reward table, and so no
// picture.
Picture GetPropsSkillSprite(PropsSkillType booster) {
  // The plane has no reward type.
  return booster == PropsSkillType::PropsSkill_4 ? "icons/plane"
                                                 : GetRewardSprite(Ulti::PropsToRewardType(booster));
}

}  // namespace MyImages

namespace newImagereward {

// Item ids start at 1 and the table at 0, so item 21 reads the last entry, 20.
Picture GetRewardSprite(int item_id) { return Entry(kByItemId, item_id - 1); }

Picture GetBookCollectSprite(int id) { return Entry(kCollectibles, id); }

// The name plays no part, since there is a single collectible.
Picture GetBookCollectSpriteString(std::string_view) { return GetBookCollectSprite(0); }

Picture GetTeamIcon(int index) { return Numbered("icons/team", index); }

Picture GetTeamIcon(std::string_view index) { return GetTeamIcon(TryParseInt(index).value_or(0)); }

Picture GetPlayerIcon(int index) { return Numbered("icons/avatar", index); }

Picture GetPlayerFrame(int index) { return Numbered("icons/frame", index); }

Picture GetFishIcon(int index) { return Numbered("home/fish/icon", index); }

}  // namespace newImagereward
}  // namespace tilva
