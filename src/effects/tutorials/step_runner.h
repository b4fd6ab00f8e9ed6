#pragma once

#include <optional>
#include <vector>

#include "effects/tutorials/scripts.h"
#include "engine/core/component.h"

namespace tilva {

class Cell;

/// Presents one step of a tutorial at a time: it dims the level, lights some squares, lets the board take
/// only what is asked for, shows the hand, and calls `okay` when the player has done it.
class LevelGuideOperate final : public Component {
 public:
  static inline Ref<LevelGuideOperate> self;

  /// The squares of `step` must be on the board. `items` are shown with it: one tagged "NoHideUI" is lifted
  /// above the dimming, any other is activated.
  void Begin(const TutorialStep& step, std::vector<Ref<Object>> items);
  /// Takes the step down without calling `okay`.
  void End();
  /// The step that waits for the player; or null.
  const TutorialStep* step() const { return step_ ? &*step_ : nullptr; }
  /// The part of the world that its lit squares cover.
  Rect LitArea() const;

  Callback<> okay;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetChange();
  void SetClickCell();
  void SetTouchSkillButton();
  void SetReleaseSkill();
  void Completed();
  bool LawDirection(Vec2i from, Vec2i to);
  bool ClickCell(Vec2i square);
  void ShowItems();
  void HideItems();
  Sequence ShowDrag(Vec2 from, Vec2 to);
  Sequence ShowTap(Vec2 square);

  std::optional<TutorialStep> step_;
  std::vector<Ref<Cell>> highCells;
  std::vector<Ref<Object>> displayItems;
  std::vector<Ref<Object>> beforeParents;
  float protectTimer = 0;
  float impossible_for_ = 0;
};

}  // namespace tilva
