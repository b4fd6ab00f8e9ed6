#pragma once

#include <vector>

#include "engine/core/object.h"
#include "foundation/rewards/reward_types.h"

namespace tilva {

class Animator;
class Label;
class Sprite;

/// One slot of the reward overlay.
class RewardItem final : public Component {
 public:
  RewardItem();

  void Init(int reward_type, int count);
  void Clear();

 private:
  Ref<Sprite> image;
  Ref<Label> Text;
  Ref<Label> timeText;
  Ref<Object> TimeObj;
  Ref<Animator> animator_;
};

/// The reward overlay: coins burst out and fly to their counter, and other rewards pop up one by one. It
/// shows what has been granted already, and lives with its scene.
class RewardManager final : public Component {
 public:
  static inline Ref<RewardManager> instance;

  /// Makes its object a canvas above the panels.
  RewardManager();

  /// Takes the coins out of `bundle`.
  void RewardShow(RewardControl& bundle);

 private:
  void OnCreate() override;

  Sequence PopItems(RewardControl bundle);
  Sequence Darken();
  Sequence BurstCoins(int icons);
  Object& ThrowCoin();
  void FlyHome(Object& coin);

  std::vector<Ref<RewardItem>> rewardItems;
  Ref<Object> mask;
  Ref<RunningSequence> darkening_;
};

}  // namespace tilva
