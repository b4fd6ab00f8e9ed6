#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class Label;

/// Sells a full set of lives for coins or a video, and counts down to the next free one.
class BuyLovePanelUI final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void ResetUI() override;

 private:
  void BuildView() override;
  void OnUpdate() override;

  /// For coins, and for a video.
  void ClickBuyLive1();
  void ClickBuyLive3();

  Ref<Object> adsbtb;
  Ref<Label> heartCountText;
  Ref<Label> timeText;
  Ref<Label> coins_;
};

/// What the lives counter opens while no life is missing.
class AddFreeHeartPanel final : public MyUIBase {
 private:
  void BuildView() override;
};

/// Tells how lives come back.
class GetLifePanel final : public MyUIBase {
 private:
  void BuildView() override;
};

}  // namespace tilva
