#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// "CM": a 2×2 basket of strawberries. Every hit takes one, which flies to the goal; an empty basket leaves.
class Obj_Strawberry final : public BlockObject, public LevelPart<Obj_Strawberry> {
 public:
  /// The strawberry it took, already on its way out, or null when the basket is empty.
  Object* Remove();
  void Hit(const ObjectHit& /*hit*/) override { Remove(); }
  /// Every strawberry is gone.
  bool Finished() override { return strawberryObjs.empty(); }
  void SetOrder(int i) override;

  /// The last is taken first.
  std::vector<Ref<Sprite>> strawberryObjs;
  Ref<Sprite> r, rr;
};

/// The basket's drawing.
void BuildStrawberryBasket(Object& made);

}  // namespace tilva::legacy
