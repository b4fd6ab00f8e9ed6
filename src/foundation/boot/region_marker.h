#pragma once

#include "engine/core/object.h"
#include "foundation/player/configuration.h"

namespace tilva {

/// Marks an object as belonging to the Chinese variant of the game or to the other; in the wrong one it goes.
class checkcn final : public Component {
 public:
  explicit checkcn(bool ischina) : ischina(ischina) {}

 private:
  void OnStart() override {
    if (ischina != Configuration::isChinaAndroid) object().Destroy();
  }

  bool ischina;
};

}  // namespace tilva
