/*
 * Turns the moves of one piece into tweens and animator flags, and reports back to the piece when
 * they end. Most moves start a tween on the piece's object and name a private method as its
 * completion step; that step updates the state in `obj->data`, starts the next tween or hands
 * control to `Obj` or the remove manager. Bounces and pushes move the child picture instead, so
 * the piece's own position stays on its cell. Swaps mark an idle piece as `MoveIng` for the length
 * of the trip, and `Arrived` lifts the mark.
 */
#include "legacy_board/core/obj_anim_manager.h"
#include "legacy_board/legacy_level.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/my_resources.h"

namespace tilva::legacy {
namespace {

constexpr float kDropSecondsPerRootCell = 0.2f;
constexpr float kBounceDepth = 0.05f;
constexpr float kBounceDown = 0.05f;
constexpr float kBounceUp = 0.1f;
constexpr float kPulse = 0.0525f;
constexpr float kPulseScale = 1.7f;
constexpr float kShakeStep = 0.07f;
constexpr float kMergeMove = 0.45f;
constexpr float kMergeScale = 0.8f;
constexpr float kMergeScaleSeconds = 0.05f;
constexpr float kMergeShrink = 0.35f;
constexpr float kPush = 0.15f;
constexpr float kPushSeconds = 0.3f;
constexpr float kPushStep = 0.03f;
constexpr float kPushBack = 0.1f;
constexpr float kShuffleSeconds = 0.5f;
constexpr float kPortalStep = 0.1f;

// Writes x alone and takes y as it is at that moment, so a `ScaleY` tween can run on the same
// object without either undoing the other.
Tween& ScaleX(Object& self, float to, float seconds) {
  return tween::Value(
      self, to, seconds, [&self] { return self.scale().x; },
      [&self](float x) {
        self.SetScale({x, self.scale().y});
      });
}

Tween& ScaleY(Object& self, float to, float seconds) {
  return tween::Value(
      self, to, seconds, [&self] { return self.scale().y; },
      [&self](float y) {
        self.SetScale({self.scale().x, y});
      });
}

}  // namespace

void ObjAnimManager::MoveTo(Vec2 position) { MoveIn(position, kExchangeSeconds); }

// The piece that a jumper passes moves with the jump.
void ObjAnimManager::MoveToqw2(Vec2 position) { MoveIn(position, kJumpSeconds); }

// Shared by swaps and by the piece that a jumper passes; only the seconds differ. Tweens already
// on the object are paused before the new one is made, which also sets off their `OnPause` steps.
void ObjAnimManager::MoveIn(Vec2 position, float seconds) {
  if (obj && obj->imgTr) obj->imgTr->SetScale(obj->imgScale);
  tween::SetPaused(object(), true);
  // On its way it takes part in nothing else, so that no other movement stops it half-way.
  if (obj && obj->data.objState == ObjState::None) obj->data.objState = ObjState::MoveIng;
  tween::MoveLocal(object(), position, seconds).OnComplete({this, &ObjAnimManager::Arrived});
}

// Clears only the mark that a move set. A piece that has taken another state on the way, such as
// one waiting for removal, keeps it.
void ObjAnimManager::Arrived() {
  if (obj && obj->data.objState == ObjState::MoveIng) obj->data.objState = ObjState::None;
}

// The move ends after 0.2 s, together with the stretch; the return to scale 1 takes another 0.2 s
// at the new place.
void ObjAnimManager::MoveToQw(Vec2 position) {
  if (obj && obj->imgTr) obj->imgTr->SetScale(obj->imgScale);
  tween::SetPaused(object(), true);
  tween::MoveLocal(object(), position, kJumpSeconds);
  Object& self = object();
  // It stretches up as it jumps, and back.
  ScaleX(self, 0.7f, kJumpSeconds).OnComplete({this, [this] { ScaleX(object(), 1.f, kJumpSeconds); }});
  ScaleY(self, 1.3f, kJumpSeconds).OnComplete({this, [this] { ScaleY(object(), 1.f, kJumpSeconds); }});
}

void ObjAnimManager::DropAnim_Path(std::vector<Vec2> points, float distance, bool) {
  const float seconds = kDropSecondsPerRootCell * std::sqrt(distance / DataManager::gridGap);
  tween::Path(object(), std::move(points), seconds)
      .WithEase(Ease::kInSine)
      .OnComplete({this, &ObjAnimManager::Landed});
}

// The state is reset before the path is tested. If cells were added to `dropPath` meanwhile, the
// piece falls on at once, without a bounce or `DropEnd`.
void ObjAnimManager::Landed() {
  if (!obj) return;
  obj->data.enterGame = true;
  obj->data.objState = ObjState::None;
  if (!obj->dropPath.empty()) {
    obj->DropPath(false);
    return;
  }
  if (obj->imgTr) {
    Object& picture = *obj->imgTr;
    tween::MoveLocalY(picture, -kBounceDepth, kBounceDown).OnComplete({this, &ObjAnimManager::BounceBack});
  }
  DropEnd();
}

void ObjAnimManager::BounceBack() {
  if (obj && obj->imgTr) tween::MoveLocalY(*obj->imgTr, 0, kBounceUp);
}

void ObjAnimManager::DropEnd() {
  if (obj) obj->DropEnd();
}

void ObjAnimManager::DropPortal() {
  if (!obj) return;
  AudioManage::Play3DME("obj_portal");
  const Vec2 down = object().LocalPosition() - Vec2{0, DataManager::gridGap};
  // Each step is finished as if it had ended when another movement pauses it on the way.
  tween::MoveLocal(object(), down, kPortalStep)
      .WithEase(Ease::kLinear)
      .OnComplete({this, &ObjAnimManager::PortalExit})
      .OnPause({this, &ObjAnimManager::PortalExit});
}

// The exit is read before `portalPos` goes back to -1, -1. For an exit at row 4, column 2, the
// piece is put at row 5, one above, and slides down to row 4. The old drop path is dropped, since
// it belonged to the entry side.
void ObjAnimManager::PortalExit() {
  if (!obj) return;
  const Vec2i exit{static_cast<int>(obj->data.portalPos.x), static_cast<int>(obj->data.portalPos.y)};
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), exit.x + 1, exit.y));
  const Vec2 target = DataManager::GetPositionByRowCol(ownLevel(), exit.x, exit.y);
  obj->data.portalPos = {-1, -1};
  obj->dropPath.clear();
  tween::MoveLocal(object(), target, kPortalStep)
      .WithEase(Ease::kLinear)
      .OnComplete({this, &ObjAnimManager::PortalArrived})
      .OnPause({this, &ObjAnimManager::PortalArrived});
}

void ObjAnimManager::PortalArrived() {
  if (!obj) return;
  obj->data.portalDropIng = false;
  ownLevel().removeManager->CheckObj(*obj);
}

// Growing to 0.8 takes 0.05 s and shrinking 0.35 s, so the piece has vanished at 0.4 s, just
// before its 0.45 s move ends.
void ObjAnimManager::ChangeSkillMove(Vec2 target, int index) {
  tween::MoveLocal(object(), target, kMergeMove);
  tween::Scale(object(), kMergeScale, kMergeScaleSeconds).OnComplete({this, [this, index] {
                                                                        MergeShrink(index);
                                                                      }});
}

// The piece is told of the end as the shrink starts, not when it is over.
void ObjAnimManager::MergeShrink(int index) {
  tween::Scale(object(), 0, kMergeShrink);
  if (!obj) return;
  obj->data.changeSkillMove = false;
  obj->ChangeSkillMoveEnd(index);
}

// `i` staggers the pushes: the piece with `i` = 3 starts 0.09 s after the one with 0.
void ObjAnimManager::ObjDeviationAnim_hv(Vec2 direction, int i) {
  if (!obj || !obj->imgTr) return;
  tween::MoveLocal(*obj->imgTr, Normalised(direction) * kPush, kPushSeconds)
      .WithDelay(static_cast<float>(i) * kPushStep)
      .OnComplete({this, &ObjAnimManager::PushBack});
}

void ObjAnimManager::PushBack() {
  if (obj && obj->imgTr) tween::MoveLocal(*obj->imgTr, {0, 0}, kPushBack);
}

// Along the line from `point` the push comes to length × (7 − length) × 0.02. At distance 2 that
// is 0.2, after a delay of 0.2 s; it peaks at 3.5, is nil at 7 and turns inwards beyond. A piece
// on the point itself gets a zero direction, which avoids a division by zero.
void ObjAnimManager::ObjDeviationAnim(Vec2 point) {
  if (!obj || !obj->imgTr) return;
  const Vec2 d = object().WorldPosition() - point;
  const float length = glm::length(d);
  const Vec2 u = length <= 0.00001f ? Vec2{0, 0} : d / length;
  const Vec2 to{length * (7 * u.x - d.x) * 0.02f, length * (7 * u.y - d.y) * 0.02f};
  tween::MoveLocal(*obj->imgTr, to, kPushSeconds)
      .WithDelay(length * 0.1f)
      .OnComplete({this, &ObjAnimManager::PushBack});
}

// Out by 0.105 s, a rest until 0.185 s, home by 0.29 s. The tweens are all queued now, so the size
// is read before the first pulse changes it.
void ObjAnimManager::Exchange(Vec2 towards, Vec2 home) {
  Object& self = object();
  const Vec2 start = home;
  // The pulses are of its own size, which its key may have set.
  const Vec2 size = self.scale();
  if (obj && obj->data.objState == ObjState::None) obj->data.objState = ObjState::MoveIng;
  tween::MoveLocal(self, towards, kExchangeSeconds);
  tween::Scale(self, size * kPulseScale, kPulse);
  tween::Scale(self, size, kPulse).WithDelay(kPulse);
  tween::Scale(self, size * kPulseScale, kPulse).WithDelay(0.185f);
  tween::Scale(self, size, kPulse).WithDelay(0.227f);
  tween::MoveLocal(self, start, kExchangeSeconds)
      .WithDelay(0.185f)
      .OnComplete({this, &ObjAnimManager::ExchangedBack});
}

// `Arrived` must come first, as the test below lets only an idle piece through.
void ObjAnimManager::ExchangedBack() {
  Arrived();
  // Back at rest, it is looked at again: a jumper may have brought a piece of its colour beside it while it
  // was away, and that piece found it on the move. Not looked at, their line would stand on the settled
  // board with nothing to take it.
  if (obj && obj->data.objState == ObjState::None && obj->StandsInItsCell()) {
    ownLevel().removeManager->CheckObj(*obj);
  }
  Object& me = object();
  // The shake swings around the present rotation and ends on it after 0.21 s.
  const float z = me.rotation();
  tween::Rotate(me, z + 20, kShakeStep);
  tween::Rotate(me, z - 15, kShakeStep).WithDelay(kShakeStep);
  tween::Rotate(me, z, kShakeStep).WithDelay(2 * kShakeStep);
}

void ObjAnimManager::ShuffleAnim(Vec2 position) {
  tween::MoveLocal(object(), position, kShuffleSeconds).WithEase(Ease::kInOutCubic);
}

void ObjAnimManager::CloseShuffleAnim(Vec2 position) {
  tween::MoveLocal(object(), position, kShuffleSeconds)
      .WithEase(Ease::kInOutCubic)
      .OnComplete({this, &ObjAnimManager::ShuffledIn});
}

void ObjAnimManager::ShuffledIn() {
  if (obj) obj->SetOrderLayer(true, Obj::kDefaultOrder);
}

// Made on first need and then kept. With no animator on the object and none in the resources it
// stays null, hence the callers' tests.
void ObjAnimManager::LoadAnimator() {
  if (animator) return;
  animator = object().Get<Animator>();
  if (!animator && !ownLevel().myResources->objAnimObj.empty()) {
    animator = object().Add<Animator>(ownLevel().myResources->objAnimObj);
  }
}

// Does not load an animator: without one, no flag was ever set.
void ObjAnimManager::Close_Shake() {
  if (!animator) return;
  animator->SetTrigger("Clear");
  for (const char* flag : {"U", "D", "L", "R", "Size"}) animator->SetBool(flag, false);
}

// `direction` runs from 0 to 3 in the order of `kFlags`; other values set nothing.
void ObjAnimManager::WarnAnim(int direction) {
  LoadAnimator();
  constexpr const char* kFlags[] = {"U", "D", "L", "R"};
  if (animator && direction >= 0 && direction < 4) animator->SetBool(kFlags[direction], true);
}

void ObjAnimManager::PlayTwoSkillTriggerAnim() {
  LoadAnimator();
  if (animator) animator->SetBool("Size", true);
}

void ObjAnimManager::PlaySkillC_ShakcAnim() {
  LoadAnimator();
  if (animator) animator->SetBool("Shake_C", true);
}

}  // namespace tilva::legacy
