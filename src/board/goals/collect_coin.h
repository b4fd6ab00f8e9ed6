#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

/// A coin that flies from the board to the coin goal, and is counted when it lands.
class CollectCoin final : public Component {
 public:
  /// Sends a coin from `position`, in its turn, to the first goal icon. Null when there is no icon.
  static CollectCoin* Drop(Vec2 position);

  /// Counts at once every coin that is still on its way, so that the coin goal shows its final sum while they
  /// fly on; the win panel reads that sum.
  static void CountFlyingCoins();

  CollectCoin(Vec2 start, Vec2 control, Vec2 goal);

  /// It leaves no trail.
  void NoEffect();

  /// Whether it counts for the coin goal.
  bool collect = true;
  Callback<> end;

 private:
  void OnUpdate() override;
  void WaitForItsTurn();
  void Arrive();
  /// Lowers the first coin goal by this coin, once. Whether it did.
  bool Count();

  Vec2 a;
  Vec2 b;
  Vec2 c;
  float t = 0;
  float waitGoTime = 0;
  Ref<Object> coin;
  Ref<Object> coinEffect;
};

}  // namespace tilva
