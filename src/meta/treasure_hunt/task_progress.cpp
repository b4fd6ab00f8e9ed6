/*
 * Builds a bar with an icon at each end and shows a task's count on it. SetImage sets what belongs
 * to the task, and ShowCount and WriteCount what belongs to the progress. The text can be written
 * without the fill, which lets the widget give the new count while the bar is still on its way.
 */
#include "meta/treasure_hunt/task_progress.h"

#include <fmt/format.h>

#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/durations.h"

namespace tilva {

namespace hunt = zhenbao_TreasureHuntReward;

// The sign stands only before coins; another reward is given as minutes, without it.
std::string TaskRewardText(const hunt::TaskReward& task, std::string_view times) {
  return task.RewardId == item::kCoins ? fmt::format("{}{}", times, task.RewardCount)
                                       : MinutesText(task.RewardCount);
}

kit::Widget<UI_BookPanel_Progress> UI_BookPanel_Progress::Build(const kit::Box& parent, Vec2 bar_size,
                                                                float icon_side) {
  const auto track = parent.Picture("ui/bar_back", bar_size).Named("progress");
  auto& block = track.object().Add<UI_BookPanel_Progress>();
  block.progress = track.Picture("ui/bar_green", bar_size - 12.f);
  block.progressText = track.Label("", bar_size.y * .62f, bar_size.x - icon_side);
  // Icons of 116 are shifted outward by 34.8 at either end.
  const float overhang = icon_side * .3f;
  block.collect = track.Icon({}, icon_side).At(anchor::kLeft, -overhang, 4);
  const auto reward = track.Item({}, "", icon_side).At(anchor::kRight, overhang, 8);
  block.target = reward;
  block.targetCountText = reward.label();
  return {track.object(), block};
}

void UI_BookPanel_Progress::SetImage(const hunt::TaskReward& task) {
  collect->SetPicture(newImagereward::GetBookCollectSpriteString(task.Collection));
  target->SetPicture(newImagereward::GetRewardSprite(task.RewardId));
  targetCountText->SetText(TaskRewardText(task));
}

void UI_BookPanel_Progress::RefreshProgress() { ShowCount(hunt::GetUICount(), hunt::ShownTask().TaskCount); }

// The need is a divisor, so it must not be 0. A count of 15 of 60 fills a quarter.
void UI_BookPanel_Progress::ShowCount(int count, int need) {
  progress->SetFill(static_cast<float>(count) / need);
  WriteCount(count, need);
}

void UI_BookPanel_Progress::WriteCount(int count, int need) {
  progressText->SetText(fmt::format("{} / {}", count, need));
}

}  // namespace tilva
