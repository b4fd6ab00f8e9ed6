/*
 * Holds the player values that need an index, the functions that adjust a value as it is written,
 * and the checks that open features and chests. The adjusting functions run inside `Value::Set`
 * before the store changes, and return what is to be stored. The indexed functions are getter and
 * setter in one: with their flags off the value passed is ignored, otherwise they write first and
 * return the result.
 */
#include "foundation/player/user_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/level_handover.h"
#include "foundation/util/encoding.h"
#include "foundation/util/saturating.h"
#include "foundation/util/ulti.h"

namespace tilva::UserData {
namespace {

constexpr int kFreeRewards = 5;
constexpr int kFirstCrownLevel = 21;
constexpr int kFirstKeyChestLevel = 25;

std::string Indexed(std::string_view key, auto index) {
  return fmt::format("{}{}", key, static_cast<int>(index));
}

int ReadAfterSaving(std::string_view key, bool save, int value) {
  if (save) Store().SetInt(key, value);
  return Store().GetInt(key);
}

/// A stock that is stored below 0 reads as 0, and is stored so.
int ReadStockAfterAdding(std::string_view key, bool add, int amount) {
  const int stock = std::max(Store().GetInt(key), 0);
  // `stock` has already lost the sign, so the stored value is read again. A stored -4 is written
  // back as 0 even by a plain read, and 3 with -5 added ends at 0.
  const bool repair = Store().GetInt(key) < 0;
  return ReadAfterSaving(key, add || repair, std::max(SaturatingAdd(stock, add ? amount : 0), 0));
}

}  // namespace

// `DB_Coin` still holds the old amount here, so going from 500 to 380 reports 120. The new amount
// is already at least 0, so a price beyond the balance reports only what was held.
int ReportSpentCoins(int coins) {
  if (const int before = DB_Coin.Get(); coins < before) {
    tlivamatchAPI::clogInt("usegb", std::to_string(before - coins));
  }
  return coins;
}

// Levels beyond the need are not carried over: 12 with 10 needed is stored as 10.
int CapAtLevelsNeeded(int levels) { return std::min(levels, DB_QelLevelBoxPassNumber.Get()); }

int CapAtHighestMapLevel(int level) { return std::min(level, DataManager::iLevelMax); }

int WrapFreeRewardIndex(int index) { return index >= kFreeRewards ? 0 : index; }

std::string CleanLeaderboardName(std::string name) {
  name = Capitalised(name);
  // These separate the fields of the leaderboard's text.
  std::ranges::replace(name, ',', ' ');
  std::ranges::replace(name, '|', ' ');
  return name;
}

// A save overwrites without comparing, so a caller that wants to keep the best result must check
// first.
int DB_LevelStar(int level, bool isSave, int value) {
  return ReadAfterSaving(Indexed("tilvaLevelStar", level), isSave, value);
}

// `value` is a change, not a total. It stands before the flag, unlike in the booster functions,
// and a swapped call still compiles: `DB_FishCount(2, true, 3)` adds 1, not 3.
int DB_FishCount(int index, int value, bool isAddSave) {
  return ReadStockAfterAdding(Indexed("tilvaFishCount", index), isAddSave, value);
}

int DB_PropsSkill(PropsSkillType type, bool isAddSave, int value) {
  return ReadStockAfterAdding(Indexed("tilvaPropsSkill", type), isAddSave, value);
}

bool DB_PropsSkill_OpenState(PropsSkillType type, bool isSave, int value) {
  return ReadAfterSaving(Indexed("tilvaPropsSkill_OpenState", type), isSave, value) == 1;
}

bool DB_PropsSkill_OpenState_UI(PropsSkillType type, bool isSave, int value) {
  return ReadAfterSaving(Indexed("tilvaPropsSkill_OpenState_UI", type), isSave, value) == 1;
}

int GetPropsOpenLevel(PropsSkillType type) {
  switch (type) {
    case PropsSkillType::PropsSkill_0:
      return 8;
    case PropsSkillType::PropsSkill_1:
      return 17;
    case PropsSkillType::PropsSkill_3:
      return 19;
    default:
      return 14;
  }
}

// Slots follow the order of unlocking, not the booster's number: slot 1 gives 14, whereas
// `PropsSkill_1` gives 17.
int GetPropsOpenLevel_SkillID(int skill_index) {
  constexpr int kLevels[] = {8, 14, 17, 19};
  constexpr int kLevelOfOtherSlots = 23;
  return skill_index >= 0 && skill_index < std::ssize(kLevels) ? kLevels[skill_index] : kLevelOfOtherSlots;
}

int DB_PlayPropsSkill(PlayPropsSkillType type, bool isAddSave, int value) {
  return ReadStockAfterAdding(Indexed("tilvaPlayPropsSkill", type), isAddSave, value);
}

int DB_QelSignLastGetCount_7(int index, int rewardIndex, int value, bool isSave) {
  return ReadAfterSaving(fmt::format("tilvaSignLastGetCount_7{}{}", index, rewardIndex), isSave, value);
}

// Adding wins when both flags are set. With 4 stored, a value of 2 gives 6 when added and 2 when
// saved.
int DB_CatTaskValue(std::string_view key, int value, bool isAddSave, bool isSave) {
  const std::string name = fmt::format("tilvaCatTaskValue{}", key);
  return ReadAfterSaving(name, isAddSave || isSave,
                         isAddSave ? SaturatingAdd(Store().GetInt(name), value) : value);
}

bool DB_CatTaskGet(std::string_view key, int value, bool isSave) {
  return ReadAfterSaving(fmt::format("tilvaCatTaskGet{}", key), isSave, value) == 1;
}

bool QelIsInCrownActiveIng() { return DB_PassLevel.Get() >= kFirstCrownLevel; }

bool QelIsInKeyBoxActiveIng() {
  return DB_QelKeyBoxLastTime.Get() > Ulti::GetCurrentSecond() && DB_PassLevel.Get() >= kFirstKeyChestLevel;
}

bool QelIsCanOpenLevelState() { return DB_QelLevelBoxNumber.Get() >= DB_QelLevelBoxPassNumber.Get(); }

bool QelIsCanOpenStarState() { return DB_QelStarBoxCount.Get() >= kStarChestStars; }

}  // namespace tilva::UserData
