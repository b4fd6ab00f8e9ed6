#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class Label;

/// The moves have run out: five more for coins or a video, or the level is lost.
class LoseBuyStepPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void ResetUI() override;
  void Back() override;

  /// Gives the moves, which have been paid for.
  void Reward();

 private:
  void BuildView() override;

  void ClickBuyStep();
  void ClickLookStepAds();
  void ClickClose();

  /// The buttons with a video on offer, and without.
  Ref<Object> bt1;
  Ref<Object> bt2;
  Ref<Label> MycoinTexts;
};

}  // namespace tilva
