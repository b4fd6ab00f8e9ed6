#pragma once

#include "board_elements/collectibles/collectible.h"

namespace tilva {

/// The egg, which any hit breaks.
class EggBlock final : public Collectible {
 public:
  explicit EggBlock(const PieceKind& kind);

 private:
  void OnBreak() override;
};

/// The amphora.
class BottleBlock final : public Collectible {
 public:
  explicit BottleBlock(const PieceKind& kind);

 private:
  void OnCrack() override;
  void OnBreak() override;
};

/// The piggy bank, which matches do not harm.
class PigBlock final : public Collectible {
 public:
  explicit PigBlock(const PieceKind& kind);

  void TriggerToDestroy() override { Triggered(); }

 private:
  void OnBreak() override;
};

/// The rock with a gem inside. Matches harm it only once something else has cracked it.
class RockBlock final : public Collectible {
 public:
  explicit RockBlock(const PieceKind& kind);

 private:
  void OnCrack() override;
  void OnBreak() override;
};

/// The oyster: it gapes, it opens, and its pearl flies off.
class OysterBlock final : public Collectible {
 public:
  explicit OysterBlock(const PieceKind& kind);

 private:
  void OnCrack() override;
  void OnBreak() override;
};

/// The pumpkin, as a jar throws it.
class PumpkinBlock final : public Collectible {
 public:
  explicit PumpkinBlock(const PieceKind& kind);

 private:
  void OnCrack() override;
  void OnBreak() override;
};

/// The rubber duck, which has to be got out of its foam and its bubble.
class Duck_Block final : public Collectible {
 public:
  explicit Duck_Block(const PieceKind& kind);

 private:
  void OnBreak() override;
};

/// The gold coin of a coin level, which counts when it has flown to its goal.
class GoldCoinBlock final : public Collectible {
 public:
  explicit GoldCoinBlock(const PieceKind& kind);

 private:
  void OnBreak() override;
};

/// The lucky bag, which leaves a special piece.
class LuckyBagBlock final : public Collectible {
 public:
  explicit LuckyBagBlock(const PieceKind& kind);

 private:
  void OnCrack() override;
  void OnBreak() override;
};

}  // namespace tilva
