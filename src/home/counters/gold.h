#pragma once

#include "engine/core/math.h"
#include "home/buttons.h"

namespace tilva {

class Animator;
class Label;
class Particles;
class UI_Main_Send_Coin;

/// The home's coin counter, which leads to the shop.
class Gold final : public Buttons {
 public:
  static inline Ref<Gold> gold;
  /// Where showers of coins begin, in the world.
  static constexpr Vec2 kShowerStart{0, -2};

  static Gold& Build(Object& place);

  void Click() override;
  /// Shows the stored coins. Whatever changes them without a flight calls this.
  void UpdateGold();
  void AddGold(int n, bool updatetext);
  /// False, and nothing is taken, unless there are `n` coins. It sends no line to the analytics.
  bool UseGold(int n, bool updatetext);
  /// Showers `n` coins into the counter, with a "+n" at `start`. The caller has stored them already.
  UI_Main_Send_Coin& AddCoin(int n, Vec2 start = kShowerStart);
  /// One coin has landed.
  void PlayCollect();

  Ref<Label> goldCountText;
  /// Where coins land.
  Ref<Object> coinNode;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  UI_Main_Send_Coin& Shower(int flying, Vec2 start);

  Ref<Animator> animator;
  Ref<Particles> particle;
};

/// The "+n" that rises where a shower of coins begins.
class UI_AddCoin final : public Component {
 public:
  static UI_AddCoin& Build(Object& object);

  /// Shows the number, and destroys the object soon after.
  void Set(int count);

 private:
  Ref<Label> coinText;
};

}  // namespace tilva
