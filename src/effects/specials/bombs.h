#pragma once

#include "board/grid/cell_matrix.h"
#include "board/specials/skills.h"
#include "effects/base/reserved_cells.h"

namespace tilva {

/// A fired bomb, which clears five squares by five at once.
class BombSkill final : public Skills {
 public:
  BombSkill() : Skills(Force::kExplosive) {}

  void Initialize(CellMatrix& grid, Vec2i centre);

 private:
  void End();

  ReservedCells cells;
};

/// Two bombs swapped: they swell, then clear nine squares by nine.
class SuperBombSkill final : public Skills {
 public:
  SuperBombSkill();

  void Initialize(CellMatrix& grid, Vec2i centre) { StartSequence(Run(grid, centre)); }

 private:
  void OnAwake() override;
  Sequence Run(Ref<CellMatrix> grid, Vec2i centre);

  ReservedCells cells;
};

}  // namespace tilva
