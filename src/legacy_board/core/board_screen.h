#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/math.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/store/store_seams.h"

namespace tilva::legacy {

/// A goal of the level as the board counts it: the key that it wants and how many of it are still wanted.
/// The screen shows it as an item of its top bar, which the goal's tokens fly to.
class GoalItem : public Component {
 public:
  std::string key;
  int numberint = 0;
  /// A pass of the sweep that takes the goal's last pieces off the board is under way.
  bool sweeping = false;

  /// Shows a new count; at 0 or below the goal is met.
  virtual void RefreshCount(int number) = 0;
};

/// What the board tells the screen round it, and asks of it: the screen counts the goals and the moves,
/// shows the chosen booster and runs the end of the level. `GameUI` is the one screen.
class BoardScreen : public LegacyLevelScreen {
 public:
  static constexpr int kGoalSlots = 4;

  /// How often the level in play has been lost, while it is played again; another level starts anew.
  static inline std::map<int, int>& level_LoseCount = GameStatic<std::map<int, int>>();

  /// The win bonus's coins counted so far.
  int NewTargetWinNumber = 10;

  /// The last step of the level's set-up.
  virtual void Init() = 0;

  /// The goal items in their slots, an empty slot null.
  virtual std::array<Ref<GoalItem>, kGoalSlots> Goals() const = 0;
  /// Where the single goal's item is; one more flight is on its way there.
  virtual Vec2 GetTargetPos() = 0;
  virtual void TargetAdd(const std::string& key, int n) = 0;
  /// A collected thing has reached the goals.
  virtual void RefreshTargetNumber_FlyEnd(Vec2 position, const std::string& key) = 0;
  /// Where the win bonus's coins land, and the count that they show as they do.
  virtual Vec2 WinCoinTarget() const = 0;
  virtual void ShowWinNumber(int number) = 0;

  // The moves.
  virtual void RefreshMoveStep() = 0;
  virtual void PD_AdFreeCSkillIsShow(Vec2 screen) = 0;
  virtual void PlayGoods(std::string_view name) = 0;
  /// At the end of each move, once the board has settled.
  virtual Sequence Clear() = 0;
  /// Ends the level once its goals are met.
  virtual void EndWhenWon() = 0;
  /// The win bonus has set off what it sent and waits for the end of the last move to open the win.
  virtual bool IsWinMoveEnd() const = 0;
  virtual void WinNextOpenPlay() = 0;
  virtual void Lose() = 0;
  /// The pause menu is open: the board takes no touch.
  virtual bool IsPaused() const = 0;

  // The chosen booster.
  virtual PropsSkillType GetCurrentPropsSkillType() const = 0;
  virtual void CloseLastPropsSkill() = 0;
};

}  // namespace tilva::legacy
