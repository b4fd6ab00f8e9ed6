#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/panels/panel.h"

namespace tilva {

class Animator;
class UnlockAreasBoxItmeAni;

/// Gives the chest of a finished star map: it opens, its items hover, and they fly to the home's buttons.
/// The events of its own clip drive it; Back leaves it early.
class BoxAnimationPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void Hide() override;
  /// Slides the home's interface back onto the screen.
  void GoldAnimation();

 private:
  void BuildView() override;

  static void Grant();
  void GenerateItem();
  void CloseThis();
  void SendItemsHome();
  static void SendToHub(UnlockAreasBoxItmeAni& item, float delay);
  static void FlyCoinsToHub(Vec2 from);

  /// Where the items come from.
  Ref<Object> box;
  Ref<Animator> animator_;
  std::vector<Ref<UnlockAreasBoxItmeAni>> items;
};

}  // namespace tilva
