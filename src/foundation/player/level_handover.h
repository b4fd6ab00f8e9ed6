#pragma once

#include <vector>

#include "engine/core/game_static.h"
#include "foundation/rewards/reward_types.h"

namespace tilva {

/// How a level was left. `Win2` is a win of a level that had been passed before.
enum class GameEndState { No, Win, Lose, Restart, Exit, Win2 };

/// What a level paid.
struct GameEndData {
  int coin = 0;
  int fish = 0;
  int star = 0;
  int key = 0;
  int jingzhuCoin = 0;
};

/// All that the home hands to a level and the level hands back. It is used through the three names below,
/// from which the legacy board's classes of the same names derive.
struct LevelHandover {
  bool event_level = false;
  bool in_crown_streak = false;
  bool entered_by_video = false;
  std::vector<PlayPropsSkillType> chosen_boosters;

  int moves_left = 0;
  int moves_made = 0;
  float play_time = 0;
  int score = 0;
  int stars = 0;

  GameEndState end_state = GameEndState::Exit;
  GameEndData rewards;
  bool has_lost = false;
  int losses = 0;
};

inline LevelHandover& level_handover = GameStatic(LevelHandover{});

/// How the last level ended.
struct GameManager {
  static inline GameEndState& gameEndState = level_handover.end_state;
  static inline GameEndData& gameEndData = level_handover.rewards;
  static inline bool& isLose = level_handover.has_lost;
  static inline int& isLoseCount = level_handover.losses;
  static inline bool& playCrown = level_handover.in_crown_streak;
  static void SetPlayCrown(bool b) { playCrown = b; }
};

/// Which level is being entered.
struct LevelManager {
  /// The stored selected level.
  static int level();
  /// A negative level is stored as 1.
  static void SetLevel(int level);
  /// The level belongs to the 300-level event.
  static inline bool& hd100 = level_handover.event_level;
};

/// What the level is entered with, and the counters of the legacy board.
struct DataManager {
  /// The pages of the level map, and the highest level on it.
  static constexpr int iMapSize = 200;
  static constexpr int iLevelMax = 5000;

  static inline std::vector<PlayPropsSkillType>& playUsePropsList = level_handover.chosen_boosters;
  static inline bool& adPlay = level_handover.entered_by_video;

  static int moveStep() { return level_handover.moves_left; }
  static void SetMoveStep(int moves) { level_handover.moves_left = moves < 0 ? 0 : moves; }
  static inline int& alreadyMoveStep = level_handover.moves_made;
  static inline float& gameTime = level_handover.play_time;
  static inline int& score = level_handover.score;
  static inline int& star = level_handover.stars;
};

}  // namespace tilva
