#pragma once

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/draw/picture.h"
#include "engine/draw/sprite.h"
#include "legacy_board/core/board_flights.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

class BoardScreen;
class GoalItem;
class Obj_WJJ;
class TopObj;

/// Where a piece that flies into a colour collector ends, and its landing there, a call that dies with the
/// collector.
struct CollectorFlight {
  Vec2 end;
  Callback<> landed;
};

/// The flights of the older board: goal tokens to the goals, specials sent onto pieces, collected pieces into
/// locks and collectors. Each is a copy of a template that follows a curve and acts on arrival.
class FlyGeneration final : public BoardFlights, public LevelPart<FlyGeneration> {
 public:
  /// `parent` holds every flight. It stands at the origin, unscaled, so that its positions are the world's.
  explicit FlyGeneration(Object& parent);

  void NewFlyObj(LevelsType levelsType, Vec2 startPos, Picture sprite, const std::string& key, GoalItem* obj,
                 Obj* BaseObj, int crushindex) override;
  Sequence Wait(LevelsType levelsType, Vec2 startPos, Picture sprite) override;
  /// An icon flies from `StartT` onto `obj`, which becomes that special on arrival.
  void sendSkill(Object& StartT, Obj* obj, SkillType skillType);
  /// The win bonus turns a move into a row, column or bomb special on `obj`.
  void sendSkillWin(Object& StartT, Obj* obj);

  void topflytop(Vec2 startPos, const std::string& key, TopObj& obj) override;
  void wjjfly(Vec2 startPos, const std::string& key, Obj_WJJ& obj) override;

  /// A point beside the line from `start` to `end`, on its left when `bOrientation` is set.
  static Vec2 GetCenterPost(Vec2 start, Vec2 end, int r, bool bOrientation);
  static float FramesToSeconds(float frames) { return frames / 60; }

  Template flyPrefab, flyPrefab2, flyPrefabGB, flyWinPrefab, flyPrefab3zz, flyfeijiPrefab, flyfeiji2Prefab;
  /// What a flight into a colour collector asks of it, which stands above the flights: the collectors give it
  /// (`CollectorFlightOf`), as the scene is built.
  std::function<CollectorFlight(Obj_WJJ&)> collectorFlight;

  /// The time that the goal token of a piece in `row` and `col` takes, on a board `height` high.
  static float TokenSeconds(int height, int row, int col, int crushindex);
  /// The time of a win-bonus coin.
  static float CoinSeconds(int height, int crushindex);

  /// A goal token is owed that has not yet left: it waits its half second.
  bool TokenWaiting() const { return waitingTokens_ > 0; }

  /// What a goal token shows, and the goal icon that it flies to.
  struct TokenLook {
    Picture picture;
    Vec2 target;
  };

 private:
  void OnCreate() override {
    ownLevel().flyGeneration = *this;
    ownLevel().boardFlights = *this;
  }

  Object& Make(const Template& prefab, Vec2 at);
  void FlyToCell(Object& copy, Vec2 to, Callback<> arrive);
  Sequence CoinLanded(Ref<Object> copy);
  /// During the win bonus a goal token is a coin to the win counter.
  void SendWinCoin(BoardScreen& ui, Vec2 startPos, int crushindex);
  void SendGoalToken(Vec2 startPos, const std::string& key, const TokenLook& look, Obj* BaseObj,
                     int crushindex);
  /// A plain piece's token tips its colour badge aside as it leaves and rights it over the flight.
  void TiltBadge(Object& copy, int key_type, float seconds);
  int waitingTokens_ = 0;
};

/// The picture of a flight from the cards' openers.
class flyobj3 final : public Component, public LevelPart<flyobj3> {
 public:
  explicit flyobj3(Sprite& picture) : img(picture) {}

  void SetGT();
  void SetHDJ();
  void SetHFEID();

  Ref<Sprite> img;
};

}  // namespace tilva::legacy
