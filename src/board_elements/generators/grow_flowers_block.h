#pragma once

#include "board_elements/generators/generator_block.h"

namespace tilva {

/// The hits of grass that the growers have still to sow.
class GrassTarget final : public GeneratorTarget {
 public:
  static inline Ref<GrassTarget> self;
};

/// The sponge that sows grass under the pieces.
class GrowFlowersBlock final : public GeneratorBlock {
 public:
  explicit GrowFlowersBlock(const PieceKind& kind);

 private:
  GeneratorTarget& Target() const override;
  int Throw(int count) override;
  void OnExhausted() override;
  void Sow(Cell& square);
};

}  // namespace tilva
