#pragma once

#include <optional>

#include "board/pieces/gravity_block.h"

namespace tilva {

class CellMatrix;

/// A special piece. It falls but never matches; once set off it waits its time, leaves, and starts its
/// effect.
class SkillBlock : public GravityBlock {
 public:
  explicit SkillBlock(const PieceKind& kind);

  void InitStart() override;
  void FrameUpdate() override;
  /// Sets it off.
  void Triggered() override { SetOff(); }
  void TriggerToDestroy() override { Triggered(); }
  bool MoveEnd(bool) override { return true; }

  /// Seconds between being set off and firing. A colour ball keeps its own (`SetWaitingTime`).
  float waitingTime = 0;

 protected:
  void SetOff();
  virtual float& TimeToFire() { return waitingTime; }
  virtual void Fire() = 0;
};

/// The colour that most free colour pieces of the grid have, the lowest id among equals; none on a grid
/// without one. A mystery box, and a colour ball without a colour partner, take it.
std::optional<int> CommonestColour(const CellMatrix& grid);

/// Of all that a blast catches, only these two wait before they fire.
void DelayPropellerOrBomb(Block& piece, float seconds);
/// One hit, after which a propeller or a bomb waits a moment.
void HitWithShortFuse(Block& piece);

/// The propeller: it blasts its square and the four beside it, then flies at a target.
class AirplaneBlocks final : public SkillBlock {
 public:
  using SkillBlock::SkillBlock;

  void CreatedAudio() override;
  /// Also sets off the propellers that touch it, one after another.
  void Triggered() override;
  void EndDrop() override;

  void OffFly() { fly = false; }
  /// It makes no blast.
  void OffFire() { fire = false; }
  /// It leaves the propellers that touch it alone.
  void Finded() { find = true; }

 private:
  void Fire() override;
  void FindOrther();
  void Blast();

  bool fly = true;
  bool fire = true;
  bool find = false;
};

/// The rocket, which clears its row or its column.
class RocketBlock final : public SkillBlock {
 public:
  enum class RocketHV { horizontal, vertical };

  using SkillBlock::SkillBlock;

  void CreatedAudio() override;
  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  /// Whoever makes a rocket gives it its direction with this.
  void Initialize(bool vertical);
  /// Changes the direction but not the look.
  void SetHorV(RocketHV direction) { vOrh = direction; }
  std::string_view Direction() const override {
    return vOrh == RocketHV::vertical ? "vertical" : "horizontal";
  }

  RocketHV vOrh = RocketHV::horizontal;

 private:
  void Fire() override;
};

/// The bomb, which clears the squares round it.
class BombBlock final : public SkillBlock {
 public:
  using SkillBlock::SkillBlock;

  void CreatedAudio() override;
  /// Removes it without an explosion.
  void ColorBallTrigger();

 private:
  void Fire() override;
};

/// The colour ball, which takes every piece of one colour.
class ColorBallBlock final : public SkillBlock {
 public:
  using SkillBlock::SkillBlock;

  void InitStart() override;
  void CreatedAudio() override;
  /// Hits leave it alone until the level is won.
  void Triggered() override;
  /// The player sets it off.
  void SpecialTrigger();
  /// The piece that it was swapped with, if any.
  void SetBlock(const Block* partner);
  void SetWaitingTime(float more) { waittime += more; }

 private:
  float& TimeToFire() override { return waittime; }
  void Fire() override;

  /// The id of its partner, and then of the colour that it takes.
  int bid = 0;
  /// The special piece that it turns that colour into.
  std::optional<BlockType> type;
  float waittime = 0.1f;
};

}  // namespace tilva
