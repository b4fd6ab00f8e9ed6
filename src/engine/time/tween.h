#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/time/ease.h"

namespace tilva {

class Object;

/// A change over time, made by the functions of `tween` and set up in one chain:
///
///     tween::Scale(object(), 1, 0.2f).WithEase(Ease::kOutBack).OnComplete({this, &Chest::Open});
///
/// It takes its starting value when its delay is over, goes on under an inactive object, dies silently with
/// its target, and completes even with no duration.
class Tween final : public Entity {
 public:
  /// Sets the value for a share of the change, from 0 to 1 (or beyond, under an ease that overshoots).
  using Apply = std::function<void(float share)>;
  /// Reads the starting value.
  using Begin = std::function<Apply()>;

  enum class Repeat { kNever, kFromStart, kThereAndBack };

  static Tween& Make(const Entity& target, float seconds, Begin begin);

  /// `kOutQuad` unless set.
  Tween& WithEase(Ease ease);
  Tween& WithDelay(float seconds);
  Tween& Repeating(Repeat repeat);
  Tween& OnUpdate(Callback<> callback);
  Tween& OnComplete(Callback<> callback);
  /// Runs when it is paused, in place of its completion: the tween then ends where it stands.
  Tween& OnPause(Callback<> callback);

  void SetPaused(bool paused);
  /// Ends it where it is, without completing.
  void Kill() { Expire(); }
  const Entity* target() const { return target_; }

  /// The engine's step.
  static void AdvanceAll();

 private:
  Tween(const Entity& target, float seconds, Begin begin);

  void Advance();
  float Progress() const;

  Ref<const Entity> target_;
  float seconds_;
  /// Below zero during the delay.
  double elapsed_ = 0;
  Ease ease_ = Ease::kOutQuad;
  Repeat repeat_ = Repeat::kNever;
  bool paused_ = false;
  Begin begin_;
  Apply apply_;
  Callback<> on_update_;
  Callback<> on_complete_;
  Callback<> on_pause_;
};

/// Tweens of a sprite's or a label's own colour and fill are in engine/draw/.
namespace tween {

/// Changes any value that `Lerp` takes. `get` and `set` are called only while `target` exists.
template <class T, class Get, class Set>
Tween& Value(const Entity& target, T to, float seconds, Get get, Set set) {
  return Tween::Make(target, seconds, [=]() -> Tween::Apply {
    return [=, from = T(get())](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
  });
}

Tween& Number(const Entity& target, float from, float to, float seconds, std::function<void(float)> set);
Tween& MoveWorld(Object& object, Vec2 to, float seconds);
Tween& MoveLocal(Object& object, Vec2 to, float seconds);
Tween& MoveLocalY(Object& object, float to, float seconds);
Tween& MoveAnchored(Object& object, Vec2 to, float seconds);
Tween& Scale(Object& object, Vec2 to, float seconds);
Tween& Scale(Object& object, float to, float seconds);
Tween& Rotate(Object& object, float degrees, float seconds);
/// Fades the object with all that is under it.
Tween& Fade(Object& object, float alpha, float seconds);

enum class PathShape { kStraight, kCatmullRom };
/// From where the object is through the world positions `points`, at an even speed before easing.
Tween& Path(Object& object, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::kStraight);

void Kill(const Entity& target);
void SetPaused(const Entity& target, bool paused);

}  // namespace tween
}  // namespace tilva
