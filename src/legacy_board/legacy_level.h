#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace tilva::legacy {

class BoardEffects;
class BoardFlights;
class BoardGuide;
class BoardScreen;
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
class PieceObjects;
class PoolManager;
class RemoveManager;
class SkillManager;
class Specials;
class TopGeneration;
class fxpool;
class qelWinPanel;

/// The managers of one level of the older engine. Each takes its place here as it is made; every part of
/// the board reaches the others through it, so that none of them is a static of its own.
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
  /// The same effects, as the core below them shows them.
  Ref<BoardEffects> boardEffects;
  Ref<fxpool> fxPool;
  Ref<FlyGeneration> flyGeneration;
  /// The same flights, as the core below them sends them.
  Ref<BoardFlights> boardFlights;
  Ref<SkillManager> skillManager;
  /// The same special pieces, as the core and the objects below them reach them.
  Ref<Specials> specials;
  Ref<CameraTr> cameraTr;
  Ref<GameUI> gameUI;
  /// Only a level with a tutorial keeps its guide; elsewhere this is empty.
  Ref<GuideUI> guideUI;
  /// The screen and the guide as the board below them reaches them: the same two as `gameUI` and `guideUI`.
  Ref<BoardScreen> boardScreen;
  Ref<BoardGuide> boardGuide;
  Ref<qelWinPanel> winPanel;
  /// What the board asks of the objects on its pieces, whose kinds stand above it; the scene gives it as it
  /// is built.
  PieceObjects* pieceObjects = nullptr;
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

/// The level in play; outside a level scene, the places of the managers made without one. A component of the
/// board asks its own scope (`LevelPart`), and hands its level to the helpers it calls; this is only for the
/// panels opened over the scene by name, which have no place in its tree, and for a part made outside one.
inline LegacyLevel& TheLevel() {
  LegacyLevelScope* scope = LegacyLevelScope::running;
  return scope ? scope->level : LegacyLevelScope::outside;
}

/// A component of the older board. It finds its level once, in the scope at the root of its scene, and keeps
/// it; `Self` is the component. One made outside a level scene, as the tests of a single manager make them,
/// gets the places kept for those.
template <class Self>
class LevelPart {
 public:
  /// Takes the level that `other`, a part of the same scene, has found, so that the parts made in great
  /// numbers, the pieces, need not look for it themselves.
  template <class Other>
  void ShareLevel(const LevelPart<Other>& other) {
    other.ownLevel();
    scope_ = other.scope_;
  }

 protected:
  LegacyLevel& ownLevel() const {
    if (LegacyLevelScope* scope = scope_.get()) return scope->level;
    const Object& object = static_cast<const Self*>(this)->object();
    scope_ = object.template GetInParents<LegacyLevelScope>();
    if (LegacyLevelScope* scope = scope_.get()) return scope->level;
    return TheLevel();
  }

 private:
  template <class>
  friend class LevelPart;

  mutable Ref<LegacyLevelScope> scope_;
};

}  // namespace tilva::legacy
