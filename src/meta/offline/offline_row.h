#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "meta/offline/offline_rules.h"

namespace tilva {

class Animator;
class lixianPanel;

/// One reward in the queue of the offline rewards. It moves up slot by slot, and can be taken on the first.
class lixianobj final : public Component {
 public:
  static constexpr Vec2 kSize{360, 310};

  /// Builds the row on its object, hidden until it has a slot.
  lixianobj(const LixianData::OfflineReward& reward, lixianPanel& panel);

  const LixianData::OfflineReward& reward() const { return reward_; }

  /// Shows the button by which it can be had now, if any.
  void ResetData();
  /// Appears on a slot, or moves up to it.
  void UpdatePosition(int slot);
  /// Leaves the queue.
  void Off();
  /// It has been paid: the queue moves up, and the reward rises from it.
  void ShowTaken();

 private:
  void OnUpdate() override;

  void SetInNode(int slot);
  void UpdateLock();
  void clickReward();
  void clickpayorads();

  const LixianData::OfflineReward reward_;
  Ref<lixianPanel> panel_;
  Ref<Object> clickbtn;
  Ref<Object> adsbtn;
  /// Stands in for the button of a row that an earlier row's video will free.
  Ref<Object> promise_;
  Ref<Object> ulock;
  Ref<Animator> animator;

  /// The slot that it has last reached, or -1; and the one that it moves to.
  int inNode = -1;
  int target = -1;
  bool locked = true;
  bool off = false;
};

}  // namespace tilva
