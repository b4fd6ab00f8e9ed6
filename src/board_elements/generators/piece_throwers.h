#pragma once

#include "board_elements/generators/generator_block.h"

namespace tilva {

/// A generator that throws falling pieces onto empty squares, or in place of colour pieces.
class PieceThrower : public GeneratorBlock {
 public:
  using GeneratorBlock::GeneratorBlock;

 private:
  int Throw(int count) override;
  /// There are fewer squares to land on than pieces to throw.
  virtual void OnNoRoom() {}
};

/// The purple pieces that the hats have still to throw.
class HatTarget final : public GeneratorTarget {
 public:
  static inline Ref<HatTarget> self;
};

/// The hat, which throws purple pieces.
class HatBlock final : public PieceThrower {
 public:
  explicit HatBlock(const PieceKind& kind);

 private:
  GeneratorTarget& Target() const override;
};

/// The pumpkins that the jars have still to throw.
class PumpkinTarget final : public GeneratorTarget {
 public:
  static inline Ref<PumpkinTarget> self;
};

/// The jar that throws pumpkins.
class PumpkinJarBlock final : public PieceThrower {
 public:
  explicit PumpkinJarBlock(const PieceKind& kind);

 private:
  GeneratorTarget& Target() const override;
  void OnNoRoom() override;
};

}  // namespace tilva
