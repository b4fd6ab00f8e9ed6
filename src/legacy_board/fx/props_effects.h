#pragma once

#include "engine/core/object.h"

namespace tilva {
class Rig;
}

namespace tilva::legacy {

class Obj;

/// The line boosters' effect, whose second arm is placed apart from the first.
class PropsHV final : public Component {
 public:
  explicit PropsHV(Object& second_arm) : _v(second_arm) {}

  /// Puts the second arm at `pos_v`, a position on the board; `pos_h` is where the effect stands already.
  void Init(Vec2 pos_h, Vec2 pos_v);

  Ref<Object> _v;
};

/// The swap booster's two hands, which hold the two pieces, follow them while they move and let go.
class PropsSwop final : public Component {
 public:
  static constexpr int kSortingOrder = 2000;

  /// Each hand follows its piece while that is on the board.
  void Init(Obj* obj1, Obj* obj2);
  /// Lets go; the effect ends when the first hand has shrunk away.
  void Play2();

  Ref<Obj> obj1, obj2;
  Ref<Object> skeletonAnimation1Obj, skeletonAnimation2Obj;
  Ref<Rig> skeletonAnimation1, skeletonAnimation2;

 private:
  static constexpr float kShrinkSeconds = 0.2f;

  void OnCreate() override;
  void OnUpdate() override;
  void Follow(Object& hand, const Ref<Obj>& piece);
  void Shrink(Object& hand, bool ends_effect);
};

}  // namespace tilva::legacy
