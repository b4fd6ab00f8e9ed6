#pragma once

#include <string>
#include <string_view>

namespace tilva {

/// An event in which each won level is a task, and ten tasks are exchanged for coins.
struct TaskEvent {
  static constexpr int kTasksForReward = 10;

  bool CanClaim() const { return tasks() >= kTasksForReward; }
  /// Exchanges ten tasks for `times` the reward, and gives the coins; 0 when there are too few tasks.
  int Claim(int times) const;

  /// Of its pictures in "events/", and of its button in the home.
  std::string_view name;
  /// Its video's name when asking whether one is ready, and its placement.
  std::string_view video;
  std::string_view placement;
  /// Its panel closes as the video begins, not as it ends.
  bool closes_for_video;

  /// 0 or less while it is not running.
  int (*seconds_left)();
  int (*tasks)();
  void (*add_tasks)(int);
  int (*reward)();
  std::string (*title)();
  std::string (*remark)();
};

extern const TaskEvent kFestival;
extern const TaskEvent kWeekend;

}  // namespace tilva
