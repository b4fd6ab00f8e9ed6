#pragma once

#include <vector>

#include "board_elements/common/obstacle.h"

namespace tilva {

/// The lamp: nine bulbs whose colour changes with every move. A match of the colour shown breaks one.
class LampBlock final : public LargeObstacle {
 public:
  explicit LampBlock(const PieceKind& kind);

  void InitStart() override;
  void FrameUpdate() override;
  void MoveSpent() override;
  void ColorTrigger(int colour) override;
  void Triggered() override;
  bool ReactsTo(int colour) const override;

  /// The editor's choice of its first colour: 0 yellow, 1 green, 2 blue, 3 red.
  void SetFrom(int index);
  BlockDtat Record() const override;

 private:
  std::vector<Ref<Sprite>> bulbs_;
  int currentColor = 0;
};

}  // namespace tilva
