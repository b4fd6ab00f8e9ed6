#pragma once

#include "engine/core/component.h"

namespace tilva {

/// An offer of five more moves for nothing, which is therefore not part of the level scene.
class Add5Controls final : public Component {
 public:
  Add5Controls();

  void AddButton();
  void CloseButton();
};

}  // namespace tilva
