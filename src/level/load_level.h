#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace tilva {

/// The levels above this one are replays.
inline constexpr int kLastLevelFile = 1100;

/// The number of the file that the level `selected` is played from.
int FoldLevel(int selected);

/// Loads the selected level onto the board as the level scene starts, and adds the arbiter.
class LoadLevel final : public Component {
 public:
  /// There while a level is running.
  static inline Ref<LoadLevel> loadLevel;

  /// The level's number, folded.
  int level = 0;
  /// The slot of the booster that this level introduces, which has one free use.
  std::optional<int> giftedBooster;
  /// Raised when it is done. The board has no `cellMatrix`, and perhaps no `leveldata`, if the file was bad.
  Signal<> loaded;

 private:
  void OnCreate() override { loadLevel = this; }
  void OnStart() override;
  bool LoadBoard();
  void GiveOpeningGift();
};

}  // namespace tilva
