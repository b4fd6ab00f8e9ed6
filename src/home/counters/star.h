#pragma once

#include "engine/core/callback.h"
#include "engine/core/signal.h"
#include "foundation/panels/panel.h"
#include "home/buttons.h"

namespace tilva {

class Animator;
class Label;
class Particles;

/// The home's star counter.
class Star final : public Buttons {
 public:
  static inline Ref<Star> star;

  static Star& Build(Object& place);

  void Click() override;
  void UpdateStarText();
  void AddStar(int count);
  /// It has no floor: check the price first.
  void UseStar(int count);
  /// A star has landed.
  void CollectParticle();

  Ref<Label> starCountText;
  /// Where stars land and leave.
  Ref<Object> icon;
  /// Called after each `UpdateStarText`.
  Callback<> starUpdate;
  /// Raised after each `UpdateStarText`, for the other places that show the stars owned.
  Signal<> starsShown;

 private:
  void OnCreate() override;

  Ref<Particles> collectParticle;
  Ref<Animator> animator;
};

/// Tells how stars are earned, and leads to the next level.
class GetStarPanel final : public MyUIBase {
 public:
  void ContinueButton();

 private:
  void BuildView() override;
};

}  // namespace tilva
