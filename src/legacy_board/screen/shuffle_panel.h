#pragma once

#include "foundation/panels/panel.h"

namespace tilva::legacy {

/// Asks before the shuffle booster mixes up the board. The booster is paid only when the board is shuffled.
class Skill4Panel final : public MyUIBase {
 public:
  void ClickOKUseSKill();

 private:
  void BuildView() override;
};

}  // namespace tilva::legacy
