#pragma once

#include "board/specials/skills.h"
#include "engine/core/math.h"

namespace tilva {

class BaseBuild;
class Block;
class Cell;
class CellMatrix;
class Object;
class Particles;

/// A fired propeller: it rises, then swoops on what the level needs most and hits that one square or
/// building.
class AirplaneSkill final : public Skills {
 public:
  AirplaneSkill();

  void Initialize(CellMatrix& grid, Vec2i start);

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void TakeOff();
  void Go();
  /// These two lock what they find, so that other propellers count on the hit.
  Block* FindBlock();
  BaseBuild* FindBuild();
  void ToRandomCell();
  /// `bend` is the angle by which it sets out beside the straight way.
  void SetCurve(Object& target, float bend);

  void Fly();
  void ReplaceLostTarget();
  Vec2 Bessel(float p) const;
  void Arrive();
  void End();

  Ref<CellMatrix> cellMatrix;
  Vec2i coor{0, 0};
  bool buildLevel = false;
  /// Seconds of the take-off left, and its drift.
  float takeOff;
  Vec2 takeOffDir{0, 0};

  // The curve: from `a` by way of `b` to wherever `c` is, and the seconds flown on it.
  Vec2 a{0, 0};
  Vec2 b{0, 0};
  Ref<Object> c;
  float t = 0;

  // What it will hit: the square if there is one, else the building or the piece.
  Ref<Cell> toRandomCell;
  Ref<BaseBuild> targetBuild;
  Ref<Block> lockingTarget;

  Ref<Particles> wake_;
  /// Shows the player where it is going.
  Ref<Object> sight_;
};

}  // namespace tilva
