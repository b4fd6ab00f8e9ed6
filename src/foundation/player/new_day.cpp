// What a new day brings: the day count, a hot sale and the cat's tasks.

#include <algorithm>
#include <utility>

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/player/user_data.h"
#include "foundation/util/strings.h"
#include "foundation/util/ulti.h"

namespace tilva::UserData {
namespace {

constexpr int kFirstHotSaleLevel = 12;
constexpr int kHotSaleSeconds = 3600;
constexpr Value<bool> kHotSale1Runs{"tilvaHot1_OpenState"};
constexpr Value<bool> kHotSale2Runs{"tilvaHot2_OpenState"};

constexpr size_t kCatTasksPerDay = 5;
constexpr int kCatTaskKinds = 10;
constexpr char kCatTasksKey[] = "tilvaToDayCatTask";

bool& used_in_this_run = GameStatic(false);

void StartHotSale(const Value<bool>& runs) {
  DB_Hot_TodayOpenState.Set(true);
  runs.Set(true);
  DB_HotPackLastTime.Set(Ulti::GetCurrentSecond() + kHotSaleSeconds);
}

// Both sales share one end time, and the flag tells which of them it belongs to. Reading a sale
// that is over clears its flag.
bool HotSaleGoesOn(const Value<bool>& runs) {
  if (runs.Get() && DB_HotPackLastTime.Get() > Ulti::GetCurrentSecond()) return true;
  runs.Set(false);
  return false;
}

void DrawCatTasks() {
  std::vector<std::string> ids;
  // Ids must differ, so a repeated draw is thrown away. The loop can end only while there are at
  // least as many kinds as tasks, here 10 against 5.
  while (ids.size() < kCatTasksPerDay) {
    const std::string id = std::to_string(Ulti::RandomInt(1, kCatTaskKinds + 1));
    if (std::ranges::count(ids, id) > 0) continue;
    ids.push_back(id);
    // Progress and claims have undated keys, so without this reset they would carry over from an
    // earlier day.
    DB_CatTaskValue(id, 0, /*isAddSave=*/false, /*isSave=*/true);
    DB_CatTaskGet(id, 0, /*isSave=*/true);
  }
  DB_ToDayCatTask(ids);
}

void RollOver() {
  DB_ToDayInGame.Set(true);
  DB_GameDayCount.Add(1);
  // Must come before a sale is started, as it clears the flag and end time that the start writes.
  ClearHot();
  if (!DB_Hot_TodayOpenState.Get() && DB_PassLevel.Get() >= kFirstHotSaleLevel) {
    // The day has been counted above, so day 1 gets sale 2 and day 2 gets sale 1.
    StartHotSale(DB_GameDayCount.Get() % 2 == 0 ? kHotSale1Runs : kHotSale2Runs);
  }
  DrawCatTasks();
}

}  // namespace

SettingsStore& Store() {
  // The exchange marks the run as used before `DB_ToDayInGame.Get()` calls back into this
  // function; otherwise the two would recurse without end. A date that changes during play is not
  // rolled over until the next run.
  if (!std::exchange(used_in_this_run, true) && !DB_ToDayInGame.Get()) RollOver();
  return services().store;
}

bool DB_Hot1_OpenState() { return HotSaleGoesOn(kHotSale1Runs); }
bool DB_Hot2_OpenState() { return HotSaleGoesOn(kHotSale2Runs); }
void StartHot1() { StartHotSale(kHotSale1Runs); }
void StartHot2() { StartHotSale(kHotSale2Runs); }

void ClearHot() {
  kHotSale1Runs.Set(false);
  kHotSale2Runs.Set(false);
  DB_HotPackLastTime.Set(0);
}

std::vector<std::string> DB_ToDayCatTask() {
  const std::string stored = Store().GetString(kCatTasksKey, "1,2,3,4,5,");
  std::vector<std::string> ids;
  for (std::string_view id : Split(stored, ",")) {
    if (!id.empty()) ids.emplace_back(id);
  }
  return ids;
}

void DB_ToDayCatTask(const std::vector<std::string>& ids) {
  std::string stored;
  for (const std::string& id : ids) stored += id + ",";
  Store().SetString(kCatTasksKey, stored);
}

}  // namespace tilva::UserData
