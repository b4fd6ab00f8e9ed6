#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace tilva {

class AnimationLayer;
class Animator;
class Label;

/// A spinning star that flies on the curve from `a`, round `b`, to `c`.
class CurveFlight : public Component {
 public:
  void New(Object& start, Object& control, Object& goal, float delay = 0);

  Callback<> end;
  /// Anything but 0 freezes it.
  int moveType = 0;

 protected:
  /// Moves `t` on by `rate` a second; false while it waits.
  bool Advance(float rate);
  void PlaceAt(float share);

  Ref<Object> a;
  Ref<Object> b;
  Ref<Object> c;
  /// The part that spins.
  Ref<Object> sta;
  float t = 0;

 private:
  float stopTime = 0;
};

/// A star that is spent or won; its flight takes a second.
class StarAni final : public CurveFlight {
 public:
  static StarAni& Build(Object& object);

  /// The button that it pays for, if any, and the stars shown. Its landing bumps that, and takes one from
  /// these.
  Ref<Animator> buttonAni;
  Ref<Label> counter;
  /// The layer whose lock it holds, if any.
  Ref<AnimationLayer> locking_layer;

 private:
  void OnUpdate() override;
  void Land();
};

/// A star that is not made by the layer, and so holds no lock.
using GetStarAni = StarAni;

/// The star of a won level: it pops up in the middle of the home, winds up and darts to the counter.
class UI_NewStar final : public CurveFlight {
 public:
  static UI_NewStar& Build(Object& object);

  /// Begins the flight.
  void Resets();
  void GoToStar();

  /// Called as the star appears; the treasure hunt's widget answers with its sparks.
  Callback<> popped;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Pop();
  void Fly();

  Ref<Animator> animator;
  Ref<Object> star;
  float waitTime = 0;
  float goTime = 0;
  bool go = false;
};

}  // namespace tilva
