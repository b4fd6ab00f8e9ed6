#pragma once

#include "board/specials/skills.h"
#include "engine/core/math.h"

namespace tilva {

class Animator;
class BaseBuild;
class Cell;
class CellMatrix;
class Object;
class SkillBlock;
class Sprite;

/// The rocket or bomb that swings under a propeller.
class Flyfeijiobj2obj final : public Component {
 public:
  Flyfeijiobj2obj();

  /// `imageid` is 0 for a horizontal rocket, 1 for a vertical one, 2 for a bomb. `dir` is the side that it is
  /// picked up from: 1 left, 2 right, 3 up, 4 down.
  void SetPrite(int imageid, int dir);
  /// The same by the older board's kinds 2, 3 and 4; any other keeps the picture.
  void setPrite(int type, int dir);

 private:
  Ref<Sprite> spimage;
  Ref<Animator> MyAnimator;
};

/// A propeller swapped with a rocket or a bomb: it flies that to where it does the most good, and drops it.
class AirPlayAndOrOther final : public Skills {
 public:
  AirPlayAndOrOther();

  /// `direction` is the step from `start` to the square that the swap began on.
  void Initialize(CellMatrix& grid, Vec2i start, SkillBlock& carried, Vec2i direction);

 private:
  Cell& FindTarget(const CellMatrix& grid) const;
  Sequence Fly(Vec2 from, Vec2 to);
  void Drop();

  /// Holds the piece itself, out of sight.
  Ref<Object> orther;
  Ref<Flyfeijiobj2obj> flyfeijiobj2obj;
  Ref<SkillBlock> block;
  Ref<BaseBuild> build;
};

}  // namespace tilva
