#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Animator;
class Button;
class StarMap;
class StarAni;
class StarMapPanel;

/// A countdown that runs while its object is active, and then calls `end`.
class CastleHook final : public Component {
 public:
  explicit CastleHook(float seconds) : t(seconds) {}

  Callback<> end;

 private:
  void OnUpdate() override;

  float t;
};

/// One offered item of the star map: a row with its picture, its name and a button with its price.
class MapStarObj final : public Component {
 public:
  static constexpr Vec2 kSize{820, 210};

  /// Furnishes its object.
  MapStarObj(StarMapPanel& panel, const StarMap& map, int index);

  /// Flies the price to the button star by star; a tick then shows, and the item is unlocked.
  void clickStar();

 private:
  void OnUpdate() override;
  void HookEnd();
  void StarAniEnd();
  void jiesuo();

  Ref<StarMapPanel> panel;
  int index;
  /// The price.
  int StarInt;
  Ref<Button> button;
  Ref<Animator> buttonAni;
  Ref<Object> starPos;
  Ref<CastleHook> hook;
  /// The last star of a purchase under way, until it lands.
  Ref<StarAni> last_star_;
  bool paying_ = false;
};

}  // namespace tilva
