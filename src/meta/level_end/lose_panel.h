#pragma once

#include "meta/level_entry/play_panel.h"

namespace tilva {

/// The panel of a lost level. It records the loss, and offers the pass level again or the way home.
class LosePanel final : public PlayPanel {
 public:
  void Show(const PanelArgs& args) override;
  void Back() override;

 private:
  void BuildView() override;

  void ClickReStart();
  void ClickExit();
};

}  // namespace tilva
