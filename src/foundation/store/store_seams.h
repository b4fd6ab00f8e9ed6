#pragma once

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/math.h"

namespace tilva {

class Label;

/// The flags of `PayManager` that the homes read too.
struct MapEntry {
  /// The level was entered from the level map. Nothing sets it at present.
  static inline bool& inmap = GameStatic(false);
  /// The level map has not been opened yet in this run.
  static inline bool& initstate = GameStatic(true);
};

/// What the store and its rewards need of the tab hub, while that is the scene.
class HubDisplay : public Component {
 public:
  static inline Ref<HubDisplay> current;

  /// Redraws the chests and the free-reward button.
  virtual void RefreshBox() = 0;
  /// The top bar shows the stored coins: at once, or by counting up to them.
  virtual void Refresh() = 0;
  virtual void RefreshAnim(float seconds) = 0;
  /// Where in the world flying coins land, and the bump of one that does.
  virtual Vec2 CoinTarget() const = 0;
  virtual void FlyCoinEndShakeAnim() = 0;

  /// The star counter: the whole of it, which a panel that spends stars lifts above itself, its icon, where
  /// spent stars leave from, and its number, which they count down as they land.
  virtual Object& StarCounter() const = 0;
  virtual Object& StarIcon() const = 0;
  virtual Label& StarNumber() const = 0;
  /// The star counter shows the stored stars.
  virtual void RefreshStars() = 0;
  /// A layer over the panels for flights between a panel and the counters, and the point that stars from the
  /// star counter curve round.
  virtual Object& PanelFlights() const = 0;
  virtual Object& StarCurve() const = 0;
  /// Where the items of a chest that a panel opens hover, one place each; and where they land after.
  virtual Object& ChestNode(int index) const = 0;
  virtual Object& ItemTarget() const = 0;
};

/// What they need of the legacy board's screen, while one of its levels is played.
class LegacyLevelScreen : public Component {
 public:
  static inline Ref<LegacyLevelScreen> current;

  /// Redraws the stocks of boosters.
  virtual void RefreshPropsSkill() = 0;
  /// Turns a piece into a colour bomb, for a video.
  virtual void AdFreeC_SkillReward() = 0;
  /// Records the level as lost.
  virtual void LoseData() = 0;
  /// The level's goals are met.
  virtual bool IsWon() const = 0;
  /// The win's double-coins video has been watched.
  virtual void WinVideoReward() = 0;

  /// The out-of-moves offer's videos asked for while a screen of the older board is shown.
  static inline int& lookads = GameStatic(0);
};

/// What the out-of-moves offer needs of the legacy board, while one of its levels is played.
class LegacyMoves : public Component {
 public:
  static inline Ref<LegacyMoves> current;

  /// Five more moves bought: play goes on, with a plane special.
  virtual void AddFive() = 0;
};

}  // namespace tilva
