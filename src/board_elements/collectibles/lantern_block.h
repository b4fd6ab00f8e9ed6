#pragma once

#include "board_elements/collectibles/collectible.h"
#include "board_elements/common/regrowth.h"

namespace tilva {

/// The lantern, which lights up again after a move that has not hit it.
class lantern_Block final : public Collectible {
 public:
  explicit lantern_Block(const PieceKind& kind);

  void InitStart() override;
  void FrameUpdate() override;
  void MoveSpent() override { regrowth_.OnMove(); }

 private:
  void OnCrack() override;
  void OnBreak() override;

  Regrowth regrowth_;
};

}  // namespace tilva
