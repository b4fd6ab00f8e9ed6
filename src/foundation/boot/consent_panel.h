#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

/// Asks a new player to accept the terms of use and the privacy policy. A build that needs it opens it in the
/// boot scene; ours does not.
class tongyiPanel final : public MyUIBase {
 private:
  void BuildView() override;

  void ClickContinueok();
  /// These open the terms of use and the privacy policy.
  void click1fuwu();
  void click2yinsi();
};

}  // namespace tilva
