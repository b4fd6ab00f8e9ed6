#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/draw/picture.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Animator;
class Label;
class Rig;
class Sprite;
}  // namespace tilva

namespace tilva::legacy {

/// One goal of the older board's screen: its icon or fish, the count still wanted, and a tick once it is met.
/// Meeting some goals sweeps what is left of their kind off the board.
class TargetItem final : public GoalItem, public LevelPart<TargetItem> {
 public:
  static constexpr float kSide = 118;
  /// Lifts it above the tutorial's mask.
  static constexpr int kHighlightOrder = 1100;

  TargetItem();

  /// A single-goal level's item: `key` is the level type, whose fish types 2 and 4 show a fish.
  void Init(int key, int number, Picture sprite);
  bool isskelo() const { return MyKey == 4 || MyKey == 2; }
  void initSkelo();
  void skelook();
  /// Shows a new count; at 0 or below the goal is ticked and its leftovers swept.
  void RefreshCount(int number) override;
  void yesok();
  void ClearNow(const std::string& clearKey);
  void SetHightLayer();
  void ClearHightLayer();
  /// Shows `number` without the bump; for the screen's set-up.
  void ShowNumber(int number);

  Ref<Label> numberText;
  Ref<Sprite> image;
  Ref<Object> numObj;
  Ref<Object> yesObj;
  Ref<Object> skelorenwu;
  int MyKey = -1;
  Ref<Rig> renwuani;
  Ref<Animator> openani;

 private:
  /// The icon's bump from its `step` on.
  void Bump(size_t step);
  static constexpr float kSweepPause = 0.01f;
  static constexpr float kPassPause = 5;

  Sequence RemoveClear(std::string swept);
};

}  // namespace tilva::legacy
