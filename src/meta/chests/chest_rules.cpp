/*
 * Describes the three chests as records of plain functions, so that one panel and one widget type
 * can serve them all. Each record reads its count and target from the player's data at the time of
 * the call, and its empty function starts the next round. Draw turns a chest's table into three
 * prizes.
 */
#include "meta/chests/chest_rules.h"

#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/chest_tables.h"

namespace tilva {
namespace {

constexpr int openKeyCount = 10;
constexpr int kLevelsBetweenChests = 10;
/// The level chest's target stops at the highest level of the map, and must not be met again and again there.
constexpr UserData::Value<bool> kLastLevelChestTaken{"tilvaLevelBoxLastTaken"};

// Gives each table's own type the common signature that Chest::table needs.
template <class Table>
const ChestTable& TableOf() {
  return Table::Instance();
}

}  // namespace

std::vector<ChestPrize> Chest::Draw() const {
  const ChestTable& rows = table();
  std::vector<ChestPrize> prizes;
  for (const std::string_view position : {"1", "2", "3"}) {
    const std::string key = ChestTable::GetDicKey(rows.GetPos(position));
    // One key serves all three reads, so type, number and name come from the same row.
    prizes.push_back({rows.GetKeyAndType_Int(key, ChestColumn::Reward),
                      rows.GetKeyAndType_Int(key, ChestColumn::Number),
                      rows.GetKeyAndType(key, ChestColumn::Name)});
  }
  return prizes;
}

bool IsLastLevelChestTaken() { return kLastLevelChestTaken.Get(); }

const Chest kKeyChest{
    .rig = "chests/chest",
    .placement = "KeyBox",
    .table = TableOf<DataKeyBox>,
    .count = [] { return UserData::DB_QelKeyBoxCount.Get(); },
    .target = [] { return openKeyCount; },
    .empty =
        [] {
          UserData::DB_QelKeyBoxCount.Set(0);
          UserData::DB_QelKeyBoxLastTime.Set(0);
        },
};

// Its count is a level and is never reset; opening raises the target instead. At level 23 with a
// target of 20 it is full, and afterwards it stands at 23 of 30.
const Chest kLevelChest{
    .rig = "chests/level_chest",
    .placement = "LevelBox",
    .table = TableOf<DataLevelBox>,
    .count = [] { return kLastLevelChestTaken.Get() ? 0 : UserData::DB_QelLevelBoxNumber.Get(); },
    .target = [] { return UserData::DB_QelLevelBoxPassNumber.Get(); },
    .empty =
        [] {
          // Compared before the target is raised, since it concerns the chest just opened.
          if (UserData::DB_QelLevelBoxPassNumber.Get() >= DataManager::iLevelMax)
            kLastLevelChestTaken.Set(true);
          UserData::DB_QelLevelBoxPassNumber.Add(kLevelsBetweenChests);
        },
};

const Chest kStarChest{
    .rig = "chests/star_chest",
    .placement = "StarBox",
    .table = TableOf<DataStarBox>,
    .count = [] { return UserData::DB_QelStarBoxCount.Get(); },
    .target = [] { return UserData::kStarChestStars; },
    .empty = [] { UserData::DB_QelStarBoxCount.Set(0); },
};

}  // namespace tilva
