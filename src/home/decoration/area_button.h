#pragma once

#include "engine/core/math.h"
#include "home/buttons.h"

namespace tilva {

class Animator;
class Label;
class ProgressBar;

/// The button of the decoration: it shows the next step, from collecting stars to opening the area's chest,
/// and takes it with flights of stars and sparkles.
class AreaButton final : public Buttons {
 public:
  enum class State { getStar, unlockItem, getBox, unlockScene, completed };

  static inline Ref<AreaButton> areaButton;

  /// Furnishes `place`, `kAreaButtonSize` pixels, and adds the button.
  static AreaButton& Build(Object& place);

  void UpdateState();
  void UpdateDisplay();
  void Click() override;
  void SetCanUnlock(int, int) {}
  void starUpdate() {}
  void First() {}

  State state = State::getStar;
  Ref<ProgressBar> progress;
  Ref<Object> nameNode;
  Vec2 nameOriginPosition{};
  Ref<Object> redDot;
  Ref<Object> box;
  Ref<Animator> animator;

 private:
  void OnCreate() override { areaButton = this; }
  void OnStart() override;

  void BuyItem(int area, int index, int price);
  void SparkleToItem(int area, int index, int price);
  void ItemBought(int index, int price);
  void Release();
};

inline constexpr Vec2 kAreaButtonSize{330, 200};

}  // namespace tilva
