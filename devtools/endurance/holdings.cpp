#include "devtools/endurance/holdings.h"

#include <fmt/format.h>

#include "engine/services/settings_store.h"
#include "foundation/player/user_data.h"

namespace tilva {

Holdings HoldingsIn(const SettingsStore& store) {
  using namespace UserData;
  Holdings holdings;
  for (const Value<int>& value : {DB_PassLevel, DB_Coin, DB_NewStar, DB_FishCoin, DB_QelStarBoxCount}) {
    holdings[value.key] = store.GetInt(value.key, value.fallback);
  }
  holdings[DB_Coin.key] += store.GetInt("tilvaquenbrol_MainCoin");
  for (const auto& [key, value] : store.values()) {
    for (const std::string_view stock : {"tilvaPropsSkill", "tilvaPlayPropsSkill", "tilvaFishCount"}) {
      if (key.starts_with(stock) && key.find("_OpenState") == key.npos) holdings[key] = store.GetInt(key);
    }
  }
  std::erase_if(holdings, [](const auto& holding) { return holding.second == 0; });
  return holdings;
}

std::string Differences(Holdings before, Holdings after) {
  for (const auto& [key, count] : after) before.try_emplace(key);
  std::vector<std::string> differences;
  for (const auto& [key, count] : before) {
    if (count != after[key]) differences.push_back(fmt::format("{} {} -> {}", key, count, after[key]));
  }
  return fmt::format("{}", fmt::join(differences, ", "));
}

}  // namespace tilva
