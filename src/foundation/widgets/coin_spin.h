#pragma once

#include "engine/core/component.h"

namespace tilva {

class Sprite;

/// Shows a coin that turns round and round on its object.
class CoinSpin final : public Component {
 public:
  CoinSpin();

 private:
  void OnUpdate() override;

  Ref<Sprite> coin;
  float timer = 0;
  int index = 0;
};

}  // namespace tilva
