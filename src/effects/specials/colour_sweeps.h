#pragma once

#include <optional>
#include <vector>

#include "board/pieces/block_type.h"
#include "board/specials/skills.h"
#include "effects/base/reserved_cells.h"

namespace tilva {

class BombBlock;
class ColorBallLineEffect;
class GravityBlock;
class SkillBlock;

/// An effect that marks every piece of one colour in turn, pauses, and takes them all. It locks the board.
class ColourSweep : public Skills {
 protected:
  using Skills::Skills;

  void Begin(CellMatrix& grid, Vec2i own_square, int colour);
  /// The free pieces of the colour, from the bottom left.
  std::vector<GravityBlock*> PiecesOfTheColour() const;
  void AddTarget(GravityBlock& piece);
  /// One target after another, then the pause.
  Sequence MarkTargets();
  void Unlock();

  Ref<CellMatrix> cellMatrix1;
  Vec2i selfCoor{0, 0};
  int targetid = -1;
  /// The targets, which are guarded until they are hit.
  std::vector<Ref<GravityBlock>> blocks;
  ReservedCells reserved_;

 private:
  /// Sends `ray` to the target at `point`.
  virtual void Aim(ColorBallLineEffect& ray, Vec2 point) = 0;
  /// The ray has had its time. Returns the piece that is the target from now on.
  virtual GravityBlock& Marked(GravityBlock& target) { return target; }
};

/// A fired colour ball. With a partner, the pieces of its colour first become special pieces of that kind.
class ColorBallSkill final : public ColourSweep {
 public:
  ColorBallSkill() : ColourSweep(Force::kExplosive) {}

  void Initialize(CellMatrix& grid, Vec2i own_square, std::optional<BlockType> partner, int colour);

 private:
  Sequence Run();
  void FindTarget();
  void Aim(ColorBallLineEffect& ray, Vec2 point) override;
  GravityBlock& Marked(GravityBlock& target) override;
  SkillBlock& PutPartner(Cell& square);
  /// Returns the bombs among the targets, which it leaves alone.
  std::vector<BombBlock*> SetTargetsOff();
  void ExplodeTogether(const std::vector<BombBlock*>& bombs);
  void End();

  std::optional<BlockType> type;
  std::vector<Ref<Object>> lines;
};

/// An opened mystery box. Unlike a ball it lets its targets fall, and nothing beside them is struck.
class MysterySkill final : public ColourSweep {
 public:
  MysterySkill() : ColourSweep(Force::kGentle) {}

  void Initialize(CellMatrix& grid, Vec2i own_square, int colour);

 private:
  Sequence Run();
  void Aim(ColorBallLineEffect& ray, Vec2 point) override;
  void End();
};

}  // namespace tilva
