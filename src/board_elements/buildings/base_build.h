#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class CellMatrix;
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

/// The template of a building, by `BuildData::id`.
struct BuildingKind {
  std::string_view art;
  /// The columns that it stands over, and the half rows that it is high.
  Vec2i size;
  int sethp;
  /// From its map square to its middle.
  Vec2 offset;
};

std::span<const BuildingKind> BuildingKinds();

/// The rows of half a square above the board on which buildings stand.
inline constexpr int kBuildMapRows = 10;
/// The middle of the square (column, half row) of that map.
Vec2 BuildMapSquarePosition(const CellMatrix& grid, Vec2i at);

/// Puts a building above the board and adds it to `builds`. Null, and nothing is placed, for an unknown id.
BaseBuild* PlaceBuilding(Developer& board, const BuildData& record);

}  // namespace tilva
