#pragma once

#include "board_elements/collectibles/collectible.h"

namespace tilva {

/// The bowtie in its case, which opens and closes with the moves. It has a hit point only while it is open.
class BowtieBlock final : public Collectible {
 public:
  explicit BowtieBlock(const PieceKind& kind);

  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void InitStart() override;
  void FrameUpdate() override;
  void MoveSpent() override;

  /// 0 is open, and any other closed.
  void SetForm(int form);

 private:
  void OnBreak() override;
  void SetOpen(bool open);

  int from = 0;
  /// Moves that it has not answered yet, and the undisturbed time since the last.
  int moveCount = 0;
  float timer = 0;
};

}  // namespace tilva
