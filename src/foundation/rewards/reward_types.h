#pragma once

#include <vector>

namespace tilva {

/// What chests, sign-in days and events give. The numbers stand in the tables.
enum class RewardType {
  Reward00,     ///< Coins.
  Reward01,     ///< Hammers.
  Reward02,     ///< Row clearers.
  Reward03,     ///< Column clearers.
  Reward04,     ///< Starting bombs.
  Reward05,     ///< Starting rockets.
  Reward06,     ///< Starting colour balls.
  Reward07,     ///< Lives.
  Reward08,     ///< Half hours of infinite lives.
  Reward09,     ///< Hours of infinite lives.
  TimeSkill10,  ///< Minutes of free starting bombs.
  TimeSkill11,  ///< Minutes of free starting rockets.
  TimeSkill12,  ///< Minutes of free starting colour balls.
  Reward044,    ///< Shuffles.
};

/// The boosters used during a level. The numbers are part of stored keys.
enum class PropsSkillType {
  PropsSkill_0 = 0,   ///< Hammer.
  PropsSkill_1 = 1,   ///< Row clearer.
  PropsSkill_2 = 2,   ///< Column clearer.
  PropsSkill_3 = 12,  ///< Shuffle.
  PropsSkill_4 = 21,  ///< Plane.
};

/// The boosters chosen before a level.
enum class PlayPropsSkillType {
  PlayPropsSkill_0,  ///< Bomb.
  PlayPropsSkill_1,  ///< Rocket.
  PlayPropsSkill_2,  ///< Colour ball.
};

/// A bundle of rewards: `lnum[i]` of the `RewardType` `ltype[i]`, each type at most once.
struct RewardControl {
  void Add(int type, int num);
  void Add(RewardType type, int num) { Add(static_cast<int>(type), num); }

  std::vector<int> ltype;
  std::vector<int> lnum;
};

namespace Ulti {

inline constexpr int kFirstPropsReward = static_cast<int>(RewardType::Reward01);
inline constexpr int kFirstPlayPropsReward = static_cast<int>(RewardType::Reward04);

constexpr RewardType PropsToRewardType(PropsSkillType booster) {
  return static_cast<RewardType>(static_cast<int>(booster) + kFirstPropsReward);
}
constexpr RewardType PropsToRewardType(PlayPropsSkillType booster) {
  return static_cast<RewardType>(static_cast<int>(booster) + kFirstPlayPropsReward);
}
constexpr PropsSkillType RewardTypeToProps(RewardType reward) {
  return static_cast<PropsSkillType>(static_cast<int>(reward) - kFirstPropsReward);
}
constexpr PlayPropsSkillType RewardTypeToPlayProps(RewardType reward) {
  return static_cast<PlayPropsSkillType>(static_cast<int>(reward) - kFirstPlayPropsReward);
}

/// Whether a shop item is granted in minutes: infinite lives and the timed boosters.
constexpr bool getpidfortime(int pid) { return pid >= 10 && pid <= 13; }

}  // namespace Ulti
}  // namespace tilva
