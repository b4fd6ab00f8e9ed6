/*
 * Turns item ids, product keys and reward types into additions to the player's stored data. A
 * product is split into its table rows, each row is granted as an item, and an item listed in the
 * table below goes on as a reward. Infinite lives, double rewards and the plane have no row there,
 * so the item path stores them itself.
 */
#include "foundation/rewards/grants.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/tables.h"

namespace tilva {
namespace {

using enum RewardType;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

struct ItemAsReward {
  int id;
  RewardType type;
};

// Item ids and reward numbers run in different orders, so a cast cannot replace this table: the
// timed bomb is item 12 but reward 10.
constexpr ItemAsReward kItemsAsRewards[] = {
    {item::kLife, Reward07},           {item::kCoins, Reward00},        {item::kRocket, Reward05},
    {item::kBomb, Reward04},           {item::kColourBall, Reward06},   {item::kHammer, Reward01},
    {item::kArrow, Reward02},          {item::kCannon, Reward03},       {item::kShuffle, Reward044},
    {item::kTimedRocket, TimeSkill11}, {item::kTimedBomb, TimeSkill10}, {item::kTimedColourBall, TimeSkill12},
};

}  // namespace

bool IsGrantedItem(int id) {
  // The three ids outside the table are those that `GrantItem` handles by hand; a new one has to
  // be added in both places.
  return std::ranges::any_of(kItemsAsRewards, [id](const ItemAsReward& row) { return row.id == id; }) ||
         id == item::kInfiniteLives || id == item::kDoubleRewards || id == item::kPlane;
}

void GrantItem(int id, int count) {
  UserData::Store().KeepCopyAfterCommit();
  for (const ItemAsReward& row : kItemsAsRewards) {
    if (row.id == id) return GrantReward(row.type, count);
  }
  if (id == item::kInfiniteLives) UserData::AddLoveInfinite(count * kMinute);
  if (id == item::kDoubleRewards) Configuration::AddDoubleTime(count);
  if (id == item::kPlane) UserData::DB_PropsSkill(PropsSkillType::PropsSkill_4, true, count);
}

void GrantProduct(std::string_view product_key) {
  LogDebug("根据商品Id 来发放道具={}", product_key);
  for (const ProDuctS& row : DataProductS::Instance().GetList(product_key)) {
    LogDebug("ID={}", row.ID);
    LogDebug("Count={}", row.Count);
    GrantItem(row.ID, row.Count);
  }
}

void GrantReward(RewardType type, int count) {
  UserData::Store().KeepCopyAfterCommit();
  switch (type) {
    case Reward00:
      return UserData::DB_Coin.Add(count);
    case Reward01:
    case Reward02:
    case Reward03:
    case Reward044:
      // The shuffle fits the same conversion although it stands last among the rewards: 13 - 1 =
      // 12, which is `PropsSkill_3`.
      UserData::DB_PropsSkill(Ulti::RewardTypeToProps(type), true, count);
      return;
    case Reward04:
    case Reward05:
    case Reward06:
      UserData::DB_PlayPropsSkill(Ulti::RewardTypeToPlayProps(type), true, count);
      return;
    case Reward07:
      return UserData::AddLoveCount(count);
    case Reward08:
      // Multiplying before halving keeps odd counts exact: 3 gives 3 * 3600 / 2 = 5400 seconds.
      return UserData::AddLoveInfinite(count * kHour / 2);
    case Reward09:
      return UserData::AddLoveInfinite(count * kHour);
    case TimeSkill10:
    case TimeSkill11:
    case TimeSkill12:
      return UserData::addTimeSkill(static_cast<int>(type), count);
  }
}

}  // namespace tilva
