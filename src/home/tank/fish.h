#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Rig;
class Particles;

/// One fish of the tank. It crosses from side to side at random heights, hurries to food and darts off when
/// it is tapped. Its object's parent is the area in which it swims.
class UI_Fish final : public Component {
 public:
  enum class FishState { left, right, fooding };
  /// The layer of the box by which a tap finds it.
  static constexpr int kLayer = 12;

  /// Gives it the look of its kind. One that was just bought (`first`) waits in the middle of the tank.
  void Init(int id, bool first);
  /// Plays the entry of a bought fish, after which it swims in from the right.
  void NewFishAnimation();
  /// What a tap on it does.
  void Feed();
  /// Chooses a new goal, and gives the tilt towards it in degrees.
  float ChangeTarget(bool food);
  Vec2 RandomTarget() const;
  void Big(bool big);
  /// The direction from `p1` to `p2`, from 0 to 360 degrees.
  static float Angle(Vec2 p1, Vec2 p2);

  int fishid = 0;
  Ref<Rig> ani;
  Vec2 target{0, 0};
  float speed = 0;
  FishState fishState = FishState::right;
  /// Set by the food button: it heads for the food in its next frame.
  bool foodstatestatic = false;
  /// It is pausing at the food.
  bool feeding = false;
  /// Its entry is playing.
  bool buyfish = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void EndEntry();
  void Swim();
  void Face();
  void Pose();
  Vec2 AreaSize() const;

  Ref<Object> fishImage;
  Ref<Object> hungerNode;
  Ref<Particles> bubbles_;
  /// Its tilt in degrees.
  float angleOfLine1 = 0;
  /// Its turn about the upright axis: 0 faces right, 180 left.
  float fanzhuan = 0;
  float beforex = 0;
  /// Its goal is the food.
  bool foodstatestatic1 = false;
  float feedTime = 0;
  /// Its entry has just ended.
  bool buyfishok = false;
  /// The turn and the tilt as they are drawn, which follow the true ones.
  float shown_turn_ = 0;
  float shown_tilt_ = 0;
};

}  // namespace tilva
