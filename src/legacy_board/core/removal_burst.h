#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace tilva::legacy {

/// Shows a removal burst and plays every particle system in it.
void ShowBurst(Object& burst);

/// The variants of a special's removal burst, of which one is shown.
class fxLayer final : public Component {
 public:
  explicit fxLayer(std::vector<Ref<Object>> variants) : blast_partx(std::move(variants)) {}

  void hideall();
  void ShowIndex(int index);

  std::vector<Ref<Object>> blast_partx;
};

}  // namespace tilva::legacy
