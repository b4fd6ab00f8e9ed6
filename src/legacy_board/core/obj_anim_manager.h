#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Animator;
}

namespace tilva::legacy {

class Obj;

/// The tweens and animator states of one piece.
class ObjAnimManager final : public Component, public LevelPart<ObjAnimManager> {
 public:
  /// A swap's trip, within the 0.15 s before the match check.
  static constexpr float kExchangeSeconds = 0.105f;
  static constexpr float kJumpSeconds = 0.2f;

  explicit ObjAnimManager(Obj& obj) : obj(&obj) {}

  void MoveTo(Vec2 position);
  void MoveToQw(Vec2 position);
  void MoveToqw2(Vec2 position);
  /// Moves along `points` (local positions) over 0.2 × √(distance ÷ gap) s, in-sine.
  void DropAnim_Path(std::vector<Vec2> points, float distance, bool isNew);
  void DropEnd();
  void DropPortal();
  void ChangeSkillMove(Vec2 target, int index);
  void ObjDeviationAnim_hv(Vec2 direction, int i);
  void ObjDeviationAnim(Vec2 point);
  /// To `towards` and back to `home`, then a shake.
  void Exchange(Vec2 towards, Vec2 home);
  void ShuffleAnim(Vec2 position);
  void CloseShuffleAnim(Vec2 position);
  void LoadAnimator();
  void Close_Shake();
  void WarnAnim(int direction);
  void PlayTwoSkillTriggerAnim();
  void PlaySkillC_ShakcAnim();

  Ref<Obj> obj;
  Ref<Animator> animator;

 private:
  void MoveIn(Vec2 position, float seconds);
  void Arrived();
  /// The portal's second step: the piece comes out above the exit and moves down into it.
  void PortalExit();
  void PortalArrived();
  void Landed();
  /// A landed piece's picture springs back up after its dip.
  void BounceBack();
  /// A piece that joins a new special shrinks away into it.
  void MergeShrink(int index);
  /// A piece pushed aside by a blast comes back.
  void PushBack();
  /// A move there and back ends: the piece is home, is looked at again, and shakes.
  void ExchangedBack();
  /// A piece that a shuffle dealt anew is drawn in its usual order again.
  void ShuffledIn();
  void Shrink();
};

}  // namespace tilva::legacy
