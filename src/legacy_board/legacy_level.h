#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tilva::legacy {

class CameraTr;
class DownGeneration;
class DropManager;
class FlyGeneration;
class FxGeneration;
class GameManager;
class GameUI;
class GridGeneration;
class GuideUI;
class LevelManager;
class MyResources;
class ObjGeneration;
class PoolManager;
class RemoveManager;
class SkillManager;
class TopGeneration;
class fxpool;
class qelWinPanel;

/// The managers of one level of the older engine. Each takes its place here as it is made; every part of
/// the board reaches the others through it (`TheLevel()`), so that none of them is a static of its own.
struct LegacyLevel {
  Ref<GameManager> gameManager;
  Ref<LevelManager> levelManager;
  Ref<ObjGeneration> objGeneration;
  Ref<RemoveManager> removeManager;
  Ref<DropManager> dropManager;
  Ref<TopGeneration> topGeneration;
  Ref<DownGeneration> downGeneration;
  Ref<GridGeneration> gridGeneration;
  Ref<PoolManager> poolManager;
  Ref<MyResources> myResources;
  Ref<FxGeneration> fxGeneration;
  Ref<fxpool> fxPool;
  Ref<FlyGeneration> flyGeneration;
  Ref<SkillManager> skillManager;
  Ref<CameraTr> cameraTr;
  Ref<GameUI> gameUI;
  /// Only a level with a tutorial keeps its guide; elsewhere this is empty.
  Ref<GuideUI> guideUI;
  Ref<qelWinPanel> winPanel;
};

/// Owns the level's managers' places: the level scene makes it first, and it lasts as long as the scene.
class LegacyLevelScope final : public Component {
 public:
  // It runs at once: the managers below it may be made before its object has been created.
  LegacyLevelScope() { running = *this; }

  LegacyLevel level;

 private:
  friend LegacyLevel& TheLevel();
  static inline Ref<LegacyLevelScope> running;
  /// Where managers made outside a level scene take their places, as the tests of a single manager do.
  static inline LegacyLevel outside;
};

/// The level in play; outside a level scene, the places of the managers made without one.
inline LegacyLevel& TheLevel() {
  LegacyLevelScope* scope = LegacyLevelScope::running;
  return scope ? scope->level : LegacyLevelScope::outside;
}

}  // namespace tilva::legacy
