#pragma once

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/time/sequence.h"

namespace tilva {

class Animator;
class Label;
class Sprite;

/// The amount of a granted item as it is shown: "30m" for those that last for minutes, else "+3".
std::string ItemAmountText(int id, int count);

/// A card that pops up with an item, holds still, and dashes to the play button. It grants nothing.
class Send_Item final : public Component {
 public:
  /// A card of infinite lives has arrived; the lives counter answers with its sparks.
  static inline Signal<>& lives_arrived = GameStatic<Signal<>>();

  static Send_Item& Build(Object& object);

  /// Pops up near the world point `sta` after `wait` seconds.
  void Send(int id, int count, Vec2 sta, float wait);

  /// How long it holds still; 1.5 of it is a second.
  float state1 = 1;
  Callback<> end;

 private:
  Sequence Fly(int id, int count, float wait);
  Sequence Dash();
  Sequence Shrink();

  Ref<Sprite> reward;
  Ref<Label> targetCountText;
  Ref<Animator> animator;
  Vec2 start{};
  Vec2 target{};
};

/// Deals the cards that present a newly unlocked booster.
class UI_Main_Sends final : public Component {
 public:
  static inline Ref<UI_Main_Sends> self;

  /// Deals `times` cards. The one made last leaves first, and its arrival calls `SendEnd`.
  void Send(int id, int count, int times);
  /// The end of the return to the home: on to the offline reward or the next level.
  void SendEnd();

 private:
  void OnCreate() override { self = this; }
  void OnUpdate() override;

  Send_Item& Deal(int id, int count, int place);
};

}  // namespace tilva
