#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

/// Asks for a rating the first time and for feedback after that. Whatever the answer, the win panel follows.
class HaoPing1Pane final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void Click() override;
  void Des() override;
  void Back() override { Des(); }

 private:
  void BuildView() override;
};

}  // namespace tilva
