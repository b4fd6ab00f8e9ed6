#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/time/sequence.h"
#include "foundation/util/flight_pace.h"

namespace tilva {

/// One coin of a shower. It flies on a curve for at most a second, and then destroys itself.
class CollectCoinUI final : public Component {
 public:
  static CollectCoinUI& Build(Object& object);

  /// The curve from `a`, round `b`, to `c`.
  void New(Vec2 a, Vec2 b, Vec2 c);

  /// Whether those points are in the world, or in its parent.
  bool worldPosition = false;
  Callback<> end;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Place();

  Vec2 curve_[3]{};
  FlightPace pace_;
};

/// One shower of coins into the coin counter, whose number counts up in equal steps. It removes itself
/// from its object at the end.
class UI_Main_Send_Coin final : public Component {
 public:
  /// Flies `count` coins, made under `coinNode`, from the world point `start`; the last shows `endcoin`.
  void Run(int count, int endcoin, Vec2 start, Object& coinNode);

  Callback<> end;

 private:
  Sequence Launch(int count, Vec2 start, Ref<Object> coinNode);
  void LandCoin();
  void LandLastCoin();

  int targetCount = 0;
  /// What each coin adds to the number shown.
  int onecount = 0;
};

/// A shower of coins between any two points. The first that is made lasts the whole game.
class CreateCoinToCoinBar final : public Component {
 public:
  static inline Ref<CreateCoinToCoinBar> self;

  /// `start` and `target` are in `parent`. It is ignored while a shower runs.
  void Run(int count, Vec2 start, Vec2 target, Object& parent);

  Signal<> coin_landed;
  /// Called half a second after the last coin has landed.
  Callback<> end;

 private:
  void OnCreate() override;
  Sequence Shower(int count, Vec2 start, Vec2 target, Ref<Object> parent);

  Ref<RunningSequence> shower_;
};

}  // namespace tilva
