#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// "CM": a 2×2 basket of strawberries. Every hit takes one, which flies to the goal; an empty basket leaves.
class Obj_Strawberry final : public Component, public LevelPart<Obj_Strawberry> {
 public:
  /// The strawberry it took, already on its way out, or null when the basket is empty.
  Object* Remove();
  /// Strawberries are left.
  bool PD_Count() const { return !strawberryObjs.empty(); }
  void SetHightLayer(int i);

  /// The last is taken first.
  std::vector<Ref<Sprite>> strawberryObjs;
  Ref<Sprite> r, rr;
};

/// The basket's drawing.
void BuildStrawberryBasket(Object& made);

}  // namespace tilva::legacy
