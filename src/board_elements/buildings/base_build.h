#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Developer;
class HitBox;
class ProgressBar;
class Skills;
class Sprite;
struct BuildData;

/// A fort above the board of a building level. The level is won when the last one is down.
class BaseBuild final : public Component {
 public:
  enum class State { normal, dead };

  /// The layer of the buildings' hit boxes.
  static constexpr int kHitLayer = 11;

  BaseBuild(int kind_index, Vec2i at);

  void Hit(int damage);
  /// Makes it whole again.
  void ReSet();

  const int id;
  /// Its leftmost column, and how many half rows higher than the board's edge it stands.
  const Vec2i coordinate;
  const Vec2i size;
  const int sethp;
  int hp;
  State state = State::normal;
  /// The propellers that have chosen it.
  std::vector<Ref<Skills>> propellerLocking;

 private:
  void OnLateUpdate() override;
  void OnDestroy() override;
  void Fall();

  Ref<Sprite> viewSprite;
  Ref<HitBox> rb2d;
  Ref<ProgressBar> blood;
};

/// Puts a building above the board and adds it to `builds`. Null, and nothing is placed, for an unknown id.
BaseBuild* PlaceBuilding(Developer& board, const BuildData& record);

}  // namespace tilva
