#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/game_static.h"

/// The weekly treasure hunt: its chain of tasks, its clock and its stored progress.
///
/// Two cursors run along the chain. The data cursor is the task that takes new items. The display cursor is
/// as far as the home's widget has shown them; the widget pays each full task as it passes.
namespace tilva::zhenbao_TreasureHuntReward {

struct TaskReward {
  /// The items that fill the task.
  int TaskCount;
  /// One of `item`.
  int RewardId;
  int RewardCount;
  std::string_view Collection = "red";
};

inline constexpr int kLastTask = 20;

/// Called after a weekly reset outside a level.
inline Callback<>& radioReset = GameStatic<Callback<>>();

/// Tasks count from 1. Any other id gives null, or -1 for the task's `RewardCount`.
const TaskReward* GetTaskReward(int taskId);
int GetMax(int id);

// What has been collected.

int GetDbIndex();
void SetDbIndex(int index);
int GetCollectionCount(int taskId);
/// Adds `count` items to a task, whose surplus goes on to the next. Gives what the task still lacks.
int SetCollectionCount(int taskId, int count);
void ResetCollectCount();
bool IsFull(int taskId);

// What has been shown and paid.

int GetUINow();
void SetUINow(int task);
void ResetNow();
int GetUICount();
void SetUICount(int count);
void ResetCount();
/// The last task that has been paid.
int GetReceive();
void SetReceive(int task);
/// The task at the display cursor.
const TaskReward& ShownTask();
/// The items that have been collected and not yet shown.
int UnshownCount();
/// Pays the task at the display cursor, which must be full, and moves the cursor past it.
void PayShownTask();

// The week.

/// Not above 0 once the week is over, and before the first.
int64_t SecondsLeft();
/// Begins a new week, unless a full task is still unpaid.
void ResetData();

}  // namespace tilva::zhenbao_TreasureHuntReward

/// The tally of the items that levels have handed over in this run.
namespace tilva::Static_Book_Collect_Count {

inline int& count = GameStatic(0);

inline void AddCount(int value) { count += value; }
/// Takes the tally, which is 0 afterwards.
inline int GetCount() { return std::exchange(count, 0); }

}  // namespace tilva::Static_Book_Collect_Count
