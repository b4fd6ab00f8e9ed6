#pragma once

#include "board_elements/common/obstacle.h"

namespace tilva {

/// An obstacle of one square, with a picture for each hit point.
class StagedBlock : public Obstacle {
 public:
  struct Look {
    std::string_view sound;
    int takes;
    Color material;
  };

  StagedBlock(const PieceKind& kind, const Look& look) : Obstacle(kind), look_(look) {}

  void Init() override;
  void Triggered() override { TakeHit(multipleCollection); }

 protected:
  void TakeHit(bool always_counts);

 private:
  Look look_;
};

/// The crate.
class WoodBlock final : public StagedBlock {
 public:
  explicit WoodBlock(const PieceKind& kind);
};

/// The stone owl, which matches do not harm.
class OwlBloack final : public StagedBlock {
 public:
  explicit OwlBloack(const PieceKind& kind);
};

/// The painted crate, which only matches of its own colour harm.
class ColorWoodBlock final : public StagedBlock {
 public:
  explicit ColorWoodBlock(const PieceKind& kind);

  void ColorTrigger(int colour) override;
  bool ReactsTo(int colour) const override { return colour == targetID; }
  std::optional<BlockType> Colour() const override { return BlockType(targetID); }

 private:
  int targetID;
};

/// Keeps its square empty when the board is first filled.
class NoBlock final : public FixedBlock {
 public:
  using FixedBlock::FixedBlock;

  void Destroy() override { object().Destroy(); }
};

}  // namespace tilva
