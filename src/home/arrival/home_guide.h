#pragma once

#include "engine/core/component.h"
#include "foundation/player/user_value.h"

namespace tilva {

/// Above 0 once the home's guide is done, which in the fish-tank home means that the free fish is taken.
inline constexpr UserData::Value<int> kHomeGuideDone{"tilvaquenbrol_Main_Guide_1"};
/// The pass level at which the player first sees the home.
inline constexpr int kHomeGuideLevel = 2;

/// The last step of the return to the home: it points out the first thing to spend a star on, presents a
/// booster on the level that unlocks it, or leads on to the next level.
class Main_Guide final : public Component {
 public:
  static inline Ref<Main_Guide> self;

  static Main_Guide& Build(Object& object);

  void Go();
  /// Ends the guide to the fish shop, if that is showing.
  void Feed();
  /// Ends the guide to the decoration button, if that is showing.
  void ClickAreaButton();

  Ref<Object> fish_button;
  /// Only a home with decoration areas has one.
  Ref<Object> area_button;

 private:
  void OnCreate() override { self = this; }
  void OnUpdate() override;

  void GuideToFish();
  void GuideToAreas();
  void PresentBooster();
  void Highlight(Object& button);
  void EndHighlight();

  Ref<Object> maskPanel;
  Ref<Object> arrow;
  Ref<Object> fish_hint_;
  Ref<Object> highlighted_;
  /// The guide that is showing is that to the fish shop.
  bool feed = false;
  /// The presses after which that guide lets go by itself.
  int yindao2 = 0;
};

}  // namespace tilva
