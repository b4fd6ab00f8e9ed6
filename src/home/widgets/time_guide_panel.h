#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

/// Explains the boosters that last for a time.
class TimeGuidePanel final : public MyUIBase {
 public:
  void ClickContinue() { Close(); }

 private:
  void BuildView() override;
};

}  // namespace tilva
