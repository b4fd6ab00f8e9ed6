#pragma once

#include "board_elements/collectibles/collectible.h"
#include "board_elements/common/obstacle.h"

namespace tilva {

class Label;

/// The anemone bed, which covers its own squares and those round it with grass when it breaks.
class FlowerBedBlock final : public LargeObstacle {
 public:
  explicit FlowerBedBlock(const PieceKind& kind);

  void Init() override;
  void Triggered() override;

 private:
  void UpdateText();

  Ref<Label> hpText;
};

/// The coral pot, which falls, and does the same with purple grass.
class FlowerPotIBlock final : public Collectible {
 public:
  explicit FlowerPotIBlock(const PieceKind& kind);

 private:
  void OnCrack() override;
  void OnBreak() override;
};

}  // namespace tilva
