#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/draw/picture.h"
#include "engine/draw/sprite.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"

namespace tilva::legacy {

class TargetItem;

/// The flights of the older board: goal tokens to the goals, specials sent onto pieces, collected pieces into
/// locks and collectors. Each is a copy of a template that follows a curve and acts on arrival.
class FlyGeneration final : public Component {
 public:
  static inline Ref<FlyGeneration> instance;

  /// `parent` holds every flight. It stands at the origin, unscaled, so that its positions are the world's.
  explicit FlyGeneration(Object& parent);

  /// A goal token from `startPos`; during the win bonus a coin to the win counter instead.
  void NewFlyObj(LevelsType levelsType, Vec2 startPos, Picture sprite, const std::string& key,
                 TargetItem* obj, Obj* BaseObj, int crushindex);
  /// The same token, half a second later.
  Sequence Wait(LevelsType levelsType, Vec2 startPos, Picture sprite);
  /// An icon flies from `StartT` onto `obj`, which becomes that special on arrival.
  void sendSkill(Object& StartT, Obj* obj, SkillType skillType);
  /// The win bonus turns a move into a row, column or bomb special on `obj`.
  void sendSkillWin(Object& StartT, Obj* obj);

  /// A point beside the line from `start` to `end`, on its left when `bOrientation` is set.
  static Vec2 GetCenterPost(Vec2 start, Vec2 end, int r, bool bOrientation);
  static float FramesToSeconds(float frames) { return frames / 60; }
  void ShowAndHideText() {}

  Ref<Object> flyParent;
  Template flyPrefab, flyPrefab2, flyPrefabGB, flyWinPrefab, flyPrefabNMAOZI, flyPrefab3zz, flyfeijiPrefab,
      flyfeiji2Prefab;

  /// The time that the goal token of a piece in `row` and `col` takes, on a board `height` high.
  static float TokenSeconds(int height, int row, int col, int crushindex);
  /// The time of a win-bonus coin.
  static float CoinSeconds(int height, int crushindex);

  /// A goal token or win coin is in the air, or a token waits to leave: a count is still to change.
  bool AnyCountingFlight() const;

 private:
  void OnCreate() override { instance = *this; }

  Object& Make(const Template& prefab, Vec2 at);
  void FlyToCell(Object& copy, Vec2 to, Callback<> arrive);
  Sequence CoinLanded(Ref<Object> copy);
  /// Keeps `copy` among the flights that change a count when they land.
  void Counting(Object& copy);

  std::vector<Ref<Object>> countingFlights_;
  int waitingTokens_ = 0;
};

/// The picture of a flight from the cards' openers.
class flyobj3 final : public Component {
 public:
  explicit flyobj3(Sprite& picture) : img(picture) {}

  void SetGT();
  void SetHDJ();
  void SetHFEID();

  Ref<Sprite> img;
};

}  // namespace tilva::legacy
