#pragma once

#include "board/specials/skills.h"
#include "effects/base/line_sweep.h"

namespace tilva {

/// A booster that flies along a whole line of the board from its edge. The board is locked meanwhile.
class LineBooster : public Skills {
 protected:
  explicit LineBooster(const HitRule& rule);

  /// Ends it when it has flown `distance` from where it stands now.
  Sequence Fly(Ref<Cell> first, Vec2i step, float distance);

 private:
  LineSweep sweep_;
};

/// The row booster.
class ArrowSkill final : public LineBooster {
 public:
  ArrowSkill() : LineBooster(hit_rule::kArrow) {}

  void Initialize(CellMatrix& grid, int row);
};

/// The column booster.
class CannonSkill final : public LineBooster {
 public:
  CannonSkill() : LineBooster(hit_rule::kCannon) {}

  void Initialize(CellMatrix& grid, int column);

 private:
  Sequence Shoot(Ref<Cell> first);
};

}  // namespace tilva
