#pragma once

#include "engine/core/component.h"
#include "foundation/rewards/reward_types.h"

namespace tilva {

class Label;
class Particles;

/// One booster of the play panel: locked, to be bought, in stock, picked, or running for a time.
class PlayPropsItem final : public Component {
 public:
  /// Builds the button on its object.
  explicit PlayPropsItem(PlayPropsSkillType type);

  /// Whether the boosters are unlocked, as they are stored to be once the player has got far enough.
  static bool UnlockIfDue();

  /// Shows the stock as it is now; `refresh` also drops the pick.
  void Init(bool refresh);
  /// Bursts its lock open.
  void UnLock();
  bool IsPicked() const { return useIng; }
  /// In stock and not running for a time: a lock can only be bursting open.
  bool CanBePicked() const;

  const PlayPropsSkillType playPropsSkillType;

 private:
  enum class Look { kLocked, kEmpty, kStocked, kPicked, kTimed };

  void SetLook(Look look);
  void InitTimeSkill();
  void OnPointerClick();
  Sequence CountDown(int seconds);
  Sequence BurstLock();

  bool useIng = false;
  /// A timed booster of this type is running.
  bool timeState = false;
  Ref<RunningSequence> countdown_;

  Ref<Object> button_;
  Ref<Object> image;
  Ref<Object> lockObj;
  Ref<Object> addObj;
  Ref<Object> numObj;
  Ref<Label> numText;
  Ref<Object> useObj;
  Ref<Object> timeObj;
  Ref<Label> TimeText;
  Ref<Particles> par;
};

}  // namespace tilva
