#pragma once

#include "engine/core/component.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {

/// The base of the home's buttons, and of the meta game's lives and buy buttons.
class Buttons : public Component {
 public:
  virtual void Click() { AudioManage::Bt(); }
};

}  // namespace tilva
