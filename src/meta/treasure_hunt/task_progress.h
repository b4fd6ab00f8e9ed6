#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "foundation/kit/kit.h"
#include "meta/treasure_hunt/hunt_rules.h"

namespace tilva {

/// The amount of a task's reward: "×200" of coins, else "30m".
std::string TaskRewardText(const zhenbao_TreasureHuntReward::TaskReward& task, std::string_view times = "×");

/// A task of the treasure hunt as a bar that leads from what it collects to its reward.
class UI_BookPanel_Progress final : public Component {
 public:
  /// The icons stand over the ends of the bar.
  static kit::Widget<UI_BookPanel_Progress> Build(const kit::Box& parent, Vec2 bar_size, float icon_side);

  void SetImage(const zhenbao_TreasureHuntReward::TaskReward& task);
  /// Shows the count of the display cursor.
  void RefreshProgress();
  void ShowCount(int count, int need);
  /// Leaves the bar as it is.
  void WriteCount(int count, int need);

  Ref<Sprite> progress;
  Ref<Sprite> collect;
  Ref<Sprite> target;

 private:
  Ref<Label> progressText;
  Ref<Label> targetCountText;
};

}  // namespace tilva
