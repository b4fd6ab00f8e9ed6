#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

/// Says that the level could not be loaded and leads home. No loss is counted.
class BrokenLevelPanel final : public MyUIBase {
 public:
  void Back() override { Leave(); }

 private:
  void BuildView() override;
  void Leave();
};

}  // namespace tilva
