#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "meta/treasure_hunt/hunt_rules.h"

namespace tilva {

class Label;
class Pages;
class Sprite;

/// An icon with an amount that flies for the treasure hunt. It holds the home's input lock while it lives.
class HuntFlight : public Component {
 public:
  /// Called as it arrives.
  Callback<> end;

 protected:
  HuntFlight();

  /// Takes the place and the scale of one of the widget's anchors.
  void StandOn(const Object& anchor);
  /// Stands on the curve from one anchor to the other, whose control point is `bend` away from the first.
  void PlaceBetween(const Object& from, const Object& to, Vec2 bend, float way, float growth);

  Ref<Sprite> icon;
  Ref<Label> targetCountText;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Pages> locked_;
};

/// The items that levels have won, on their way into the widget.
class Book_Collected final : public HuntFlight {
 public:
  void Set(const zhenbao_TreasureHuntReward::TaskReward& task, Object& start, Object& send, int count);

 private:
  Sequence Fly(Ref<Object> start, Ref<Object> send);
};

/// A task's reward, which leaps out of the widget and goes on to where it is kept. It has been paid already.
class UI_Book_SendTreasure final : public HuntFlight {
 public:
  void Send(const zhenbao_TreasureHuntReward::TaskReward& task, Object& start, Object& send);

 private:
  Sequence Fly(int id, int count, Ref<Object> start, Ref<Object> send);
  Sequence Leap(Ref<Object> start, Ref<Object> send);
  Sequence TurnIntoCoins(int count);
  Sequence DashHome(bool lives);
};

}  // namespace tilva
