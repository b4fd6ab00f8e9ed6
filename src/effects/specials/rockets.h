#pragma once

#include <vector>

#include "board/seams.h"
#include "board/specials/skills.h"
#include "effects/base/line_sweep.h"

namespace tilva {

class BaseBuild;
class Rig;

/// One half of a fired rocket: it flies off the board and hits every square on its way.
class RocketSkill final : public Skills {
 public:
  using RocketDirection = tilva::RocketDirection;

  RocketSkill();

  /// From a `start` that is off the grid it only flies, and can still hit buildings.
  void Initialize(CellMatrix& grid, Vec2i start, RocketDirection dir);

 private:
  void OnUpdate() override;
  Sequence HoldCells();
  void MeetBuildings(Vec2 before, Vec2 now);
  void HitBuilding(BaseBuild& building, Vec2 point);

  Vec2 direction{0, 1};
  LineSweep sweep_;
  /// The buildings that it has flown through.
  std::vector<Ref<BaseBuild>> attacked;
};

/// The sight of a rocket and a bomb merging.
class THVSKILL final : public Component {
 public:
  THVSKILL();

  /// 1 for a swap along a column; anything else for one along a row.
  void initSetDir(int index);

 private:
  Ref<Rig> THVAnimator;
};

/// A rocket swapped with a bomb: rockets along three rows and three columns.
class SuperRocketSkill final : public Skills {
 public:
  SuperRocketSkill() : Skills(Force::kExplosive) {}

  /// The rockets are centred on `cb`.
  void Init(const Cell& ca, const Cell& cb);

 private:
  void Run(Vec2i centre);
};

}  // namespace tilva
