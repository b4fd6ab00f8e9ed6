/*
 * Keeps the hunt's progress in the settings store and applies its rules. Won items go in through
 * SetCollectionCount, which fills tasks and moves the data cursor on. The display cursor follows
 * separately: UnshownCount tells how far it lags behind, and PayShownTask pays a task and moves it
 * forward. SecondsLeft reads the stored end of the week, and ResetData clears everything for a new
 * one, but not before every full task has been paid.
 */
#include "meta/treasure_hunt/hunt_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/services/settings_store.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_value.h"
#include "foundation/rewards/grants.h"
#include "foundation/util/strings.h"
#include "foundation/util/ulti.h"
#include "level/load_level.h"
#include "meta/store/pay_manager.h"

namespace tilva::zhenbao_TreasureHuntReward {
namespace {

// Row 1 is task 1, and the first number is the items that it needs, 35,100 over the whole chain.
// Counts and cursors are stored by task number, so reordering rows or changing needs also changes
// what saved progress means.
constexpr TaskReward TaskRewards[kLastTask] = {
    {200, item::kCoins, 200},            // 1
    {100, item::kTimedRocket, 30},       // 2
    {500, item::kTimedBomb, 30},         // 3
    {800, item::kTimedColourBall, 30},   // 4
    {600, item::kTimedRocket, 30},       // 5
    {800, item::kTimedBomb, 30},         // 6
    {900, item::kTimedColourBall, 30},   // 7
    {1600, item::kCoins, 2000},          // 8
    {800, item::kTimedBomb, 30},         // 9
    {1000, item::kTimedRocket, 60},      // 10
    {2000, item::kTimedBomb, 60},        // 11
    {800, item::kTimedRocket, 30},       // 12
    {3000, item::kTimedColourBall, 30},  // 13
    {2000, item::kTimedBomb, 60},        // 14
    {1500, item::kCoins, 5000},          // 15
    {2000, item::kTimedColourBall, 30},  // 16
    {3000, item::kTimedRocket, 60},      // 17
    {3500, item::kTimedColourBall, 30},  // 18
    {4000, item::kTimedBomb, 60},        // 19
    {6000, item::kCoins, 15000},         // 20
};

// Players' progress lives under these keys; renaming one abandons what is stored there.
constexpr UserData::Value<int> kDataTask{"tilvazhenbaodbindex", 1};
constexpr UserData::Value<int> kShownTask{"tilvaBook_UI_now", 1};
constexpr UserData::Value<int> kShownCount{"tilvaBook_UI_count"};
constexpr UserData::Value<int> kPaidTask{"tilvaBook_Receive"};

std::string CountKey(int task) { return "tilvacollectionCount" + std::to_string(task); }
std::string WeekEndKey() { return fmt::format("tilva{}", Configuration::bookRefreshSave); }

// Dereferences the lookup unchecked, so `task` must be from 1 to kLastTask.
int Need(int task) { return GetTaskReward(task)->TaskCount; }

bool OwesReward() {
  // The data cursor stays on the last task when that is full, and that task must be paid too before the week
  // resets, or its reward would go with the reset.
  const int last_full = IsFull(kLastTask) ? kLastTask : GetDbIndex() - 1;
  // With the data cursor on 4, task 3 is the last full one: a paid task of 2 means that a reward
  // is owed, 3 means none.
  return GetReceive() < last_full;
}

}  // namespace

const TaskReward* GetTaskReward(int taskId) {
  return taskId >= 1 && taskId <= kLastTask ? &TaskRewards[taskId - 1] : nullptr;
}

int GetMax(int id) {
  const TaskReward* task = GetTaskReward(id);
  return task ? task->RewardCount : -1;
}

// The clamp keeps a stored value outside the chain from reaching the table.
int GetDbIndex() { return std::clamp(kDataTask.Get(), 1, kLastTask); }
void SetDbIndex(int index) { kDataTask.Set(index); }

int GetCollectionCount(int taskId) { return UserData::Store().GetInt(CountKey(taskId)); }

// `taskId` must be the data cursor, because a full task moves that cursor and not `taskId`. Adding
// 180 to task 1 at 150 makes 330: 200 stay, 100 fill task 2, and the last 30 go to task 3. The
// outer call still gives 0, for its own task.
int SetCollectionCount(int taskId, int count) {
  const int sum = GetCollectionCount(taskId) + count;
  const int need = Need(taskId);
  UserData::Store().SetInt(CountKey(taskId), std::min(sum, need));
  if (sum < need) return need - sum;
  // The chain ends here, so any surplus is dropped.
  if (GetDbIndex() == kLastTask) return 0;
  SetDbIndex(GetDbIndex() + 1);
  if (sum > need) SetCollectionCount(GetDbIndex(), sum - need);
  return 0;
}

void ResetCollectCount() {
  for (int task = 1; task <= kLastTask; ++task) UserData::Store().SetInt(CountKey(task), 0);
}

bool IsFull(int taskId) { return GetCollectionCount(taskId) >= Need(taskId); }

int GetUINow() { return std::clamp(kShownTask.Get(), 1, kLastTask); }
void SetUINow(int task) { kShownTask.Set(task); }
void ResetNow() { SetUINow(1); }

int GetUICount() { return kShownCount.Get(); }
void SetUICount(int count) { kShownCount.Set(count); }
void ResetCount() { SetUICount(0); }

int GetReceive() { return kPaidTask.Get(); }
void SetReceive(int task) { kPaidTask.Set(task); }

const TaskReward& ShownTask() { return *GetTaskReward(GetUINow()); }

// Sums from the display cursor onwards, as earlier tasks have been shown in full. With 200, 100
// and 30 stored and 150 of task 1 shown, 180 remain.
int UnshownCount() {
  int sum = 0;
  for (int task = GetUINow(); task <= kLastTask; ++task) sum += GetCollectionCount(task);
  return sum - GetUICount();
}

void PayShownTask() {
  const int task = GetUINow();
  PayManager::SendProductID(ShownTask().RewardId, ShownTask().RewardCount);
  SetReceive(task);
  // There is no next task, so the cursor stays. Marking all the items as shown makes UnshownCount
  // give 0.
  if (task == kLastTask) return SetUICount(GetCollectionCount(task));
  SetUINow(task + 1);
  ResetCount();
}

int64_t SecondsLeft() {
  const int64_t now = Ulti::GetCurrentSecond();
  // A missing or unreadable end counts as now, which gives 0 and lets the caller start the first
  // week.
  const int64_t end = TryParseInt<int64_t>(UserData::Store().GetString(WeekEndKey())).value_or(now);
  if (end <= now + Configuration::bookRefreshTime) return end - now;
  // A clock put back leaves the end further off than a whole week: it is brought in, as the lives' clock is.
  UserData::Store().SetString(WeekEndKey(), std::to_string(now + Configuration::bookRefreshTime));
  return Configuration::bookRefreshTime;
}

void ResetData() {
  // Partly filled tasks do not hold up the reset, and their items are lost with it.
  if (OwesReward()) return;
  // Counted from now and not from the old end, so weeks that passed unplayed do not have to be
  // caught up one by one.
  const int64_t end = Ulti::GetCurrentSecond() + Configuration::bookRefreshTime;
  UserData::Store().SetString(WeekEndKey(), std::to_string(end));
  SetDbIndex(1);
  ResetCollectCount();
  ResetCount();
  ResetNow();
  SetReceive(0);
  // Comes last, so that the listener reads the new week's values.
  if (!LoadLevel::loadLevel) radioReset();
}

}  // namespace tilva::zhenbao_TreasureHuntReward
