#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/picture.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"

namespace tilva::legacy {

class GoalItem;
class Obj_WJJ;
class TopObj;

/// The flights that the core sends, which stand above it (`FlyGeneration`): goal tokens, collected pieces
/// into locks and collectors, and the board's throws. They take their place in the level as `boardFlights`.
class BoardFlights : public Component {
 public:
  /// Holds every flight. It stands at the origin, unscaled, so that its positions are the world's.
  Ref<Object> flyParent;
  /// What the board and the hats throw onto cells.
  Template flyPrefabNMAOZI;

  /// A goal token from `startPos`; during the win bonus a coin to the win counter instead.
  virtual void NewFlyObj(LevelsType levelsType, Vec2 startPos, Picture sprite, const std::string& key,
                         GoalItem* obj, Obj* BaseObj, int crushindex) = 0;
  /// The same token, half a second later.
  virtual Sequence Wait(LevelsType levelsType, Vec2 startPos, Picture sprite) = 0;
  /// A collected piece flies from `startPos` into `obj`, a lock that wants `key`, which counts it on arrival.
  virtual void topflytop(Vec2 startPos, const std::string& key, TopObj& obj) = 0;
  /// A removed piece of colour `key` flies from `startPos` into the collector that took it.
  virtual void wjjfly(Vec2 startPos, const std::string& key, Obj_WJJ& obj) = 0;

 protected:
  explicit BoardFlights(Object& parent) : flyParent(parent) {}
};

}  // namespace tilva::legacy
