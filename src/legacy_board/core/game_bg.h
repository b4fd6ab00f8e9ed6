#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// The backdrop of a legacy level: one of `bgs` by the tens of the selected level.
class GameBg final : public Component {
 public:
  GameBg();

  Ref<Sprite> bg;
  std::vector<std::string> bgs;

 private:
  void OnCreate() override;
};

}  // namespace tilva::legacy
