#pragma once

#include <vector>

#include "board_elements/common/obstacle.h"
#include "board_elements/common/regrowth.h"

namespace tilva {

/// A bank of four garden eels. Each hit hides one, and each move that does not hit it lets one out again.
class Gophers_Block final : public LargeObstacle {
 public:
  explicit Gophers_Block(const PieceKind& kind);

  void InitStart() override;
  void FrameUpdate() override;
  void MoveSpent() override { regrowth_.OnMove(); }
  void Triggered() override;
  void TriggerToDestroy() override {}

 private:
  struct Burrow {
    Ref<Object> eel;
    Ref<Object> mask;
  };

  void UpdateDisplay();

  std::vector<Burrow> burrows_;
  Regrowth regrowth_;
};

}  // namespace tilva
