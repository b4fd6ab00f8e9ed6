/*
 * Reduces a settings store to comparable forms: a map of what the player owns, and a single number
 * for the whole store. The map adds rewards earned but not yet paid to the stored counts, so
 * paying them out later shows no difference between two maps. The numbers can be written to a text
 * file and read back by another process.
 */
#include "devtools/endurance/holdings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/core/errors.h"
#include "engine/services/settings_store.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "meta/treasure_hunt/hunt_rules.h"

namespace tilva {
namespace {

void AddWhatIsOwed(Holdings& holdings, const SettingsStore& store) {
  using namespace UserData;
  using namespace zhenbao_TreasureHuntReward;
  holdings[DB_Coin.key] += store.GetInt(kCoinsForHomeKey);
  // Starts after the last task received, so a reward already paid is not counted twice.
  for (int task = store.GetInt("tilvaBook_Receive") + 1; task <= kLastTask; ++task) {
    const TaskReward& reward = *GetTaskReward(task);
    const bool earned = store.GetInt(fmt::format("tilvacollectionCount{}", task)) >= reward.TaskCount;
    if (earned && reward.RewardId == item::kCoins) holdings[DB_Coin.key] += reward.RewardCount;
  }
  // The boosters count as owed only at exactly the opening level and while the open flag is still
  // zero.
  if (holdings[DB_PassLevel.key] == GetPlayPropsOpenLevel() &&
      !store.GetInt(DB_PlayPropsSkill_OpenState.key)) {
    for (int booster = 0; booster < 3; ++booster) ++holdings[fmt::format("tilvaPlayPropsSkill{}", booster)];
  }
}

}  // namespace

Holdings HoldingsIn(const SettingsStore& store) {
  using namespace UserData;
  Holdings holdings;
  for (const Value<int>& value : {DB_PassLevel, DB_Coin, DB_NewStar, DB_FishCoin, DB_QelStarBoxCount}) {
    holdings[value.key] = store.GetInt(value.key, value.fallback);
  }
  for (const auto& [key, value] : store.values()) {
    for (const std::string_view stock : {"tilvaPropsSkill", "tilvaPlayPropsSkill", "tilvaFishCount"}) {
      if (key.starts_with(stock) && key.find("_OpenState") == key.npos) holdings[key] = store.GetInt(key);
    }
  }
  AddWhatIsOwed(holdings, store);
  // Lookups above leave zero entries behind; dropping them makes a stored zero equal to an absent
  // key.
  std::erase_if(holdings, [](const auto& holding) { return holding.second == 0; });
  return holdings;
}

std::string Differences(Holdings before, Holdings after) {
  // Gives keys found only in `after` a count of zero, so {a: 3} against {b: 2} yields "a 3 -> 0, b
  // 0 -> 2".
  for (const auto& [key, count] : after) before.try_emplace(key);
  std::vector<std::string> differences;
  for (const auto& [key, count] : before) {
    if (count != after[key]) differences.push_back(fmt::format("{} {} -> {}", key, count, after[key]));
  }
  return fmt::format("{}", fmt::join(differences, ", "));
}

size_t Digest(const SettingsStore& store) {
  size_t digest = 0;
  for (const auto& [key, value] : store.values()) {
    // The running product makes the result depend on the order of entries; overflow just wraps, as
    // size_t is unsigned.
    digest = digest * 31 + std::hash<std::string>()(key) * 7 + std::hash<SettingsStore::Value>()(value);
  }
  return digest;
}

void WriteDigests(const std::string& file, std::vector<size_t> first_to_last) {
  std::ranges::reverse(first_to_last);
  std::ofstream text(file);
  for (const size_t digest : first_to_last) text << digest << ' ';
  // A file that could not be opened also fails here, since the stream stays in its failed state.
  if (!text.flush()) Fail("cannot write {}", file);
}

// Keeps the file's order, last frame first; a file that cannot be opened gives an empty list.
std::vector<size_t> ReadDigests(const std::string& file) {
  std::ifstream words(file);
  std::vector<size_t> digests;
  for (size_t digest = 0; words >> digest;) digests.push_back(digest);
  return digests;
}

}  // namespace tilva
