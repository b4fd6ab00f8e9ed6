#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace tilva {

class AnimationLayer;
class Label;
class MyAnimating;
class Sprite;

/// Something that waits, and then flies in a straight line to an object.
class StraightFlight : public Component {
 public:
  void SetSpeed(float factor) { speed = factor; }

  Ref<Object> target;
  /// The seconds before it moves.
  float stopTime = 1;
  /// In tens of world units a second.
  float speed = 1;
  Callback<> end;
  /// The layer whose lock it holds, if any.
  Ref<AnimationLayer> locking_layer;

 protected:
  /// One frame of the way; true when it is on the target.
  bool Step();
};

/// A spinning coin that flies to the coin counter and adds its `value` to the number shown.
class GoldAni final : public StraightFlight {
 public:
  static GoldAni& Build(Object& object);

  int value = 20;
  Ref<MyAnimating> animating;

 private:
  void OnUpdate() override;
};

/// A reward that rises out of a chest and bobs at its target. Once `destroy` is set, it ends on arrival.
class UnlockAreasBoxItmeAni final : public StraightFlight {
 public:
  static UnlockAreasBoxItmeAni& Build(Object& object);

  /// Shows an amount such as "×2" under the icon.
  void ShowCount(std::string_view text);
  /// Shows a number under the icon that counts up to `coins`.
  void ShowCoins(int coins);
  bool ShowsCoins() const;
  /// Sends it to the play button after `delay`; or, if it shows coins, sends those to their counter at once.
  void SendHome(float delay);
  /// Sends it to `home` after `delay`, where it ends.
  void SendTo(Object& home, float delay);

  int id = 0;
  bool destroy = false;
  /// The phase of its bobbing, which also drives the count of its coins.
  float t = 0;
  int goldCount = 0;
  Ref<Sprite> image;
  Ref<Label> goldCountText;
  Ref<Label> itemCountText;

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  void CountCoins();
  void Bob();
  void BurstIntoCoins();

  bool playGoldAudio = false;
};

}  // namespace tilva
