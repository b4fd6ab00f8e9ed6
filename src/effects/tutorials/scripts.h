#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

/// One thing that a tutorial asks of the player.
struct TutorialStep {
  enum class ConditionType { changePosition, clickCell, touchAny, touchSkillButton, useSkill };

  /// Seconds after the step before.
  float delay;
  ConditionType conditionType;
  /// The square to drag from or to tap, and the one to drag onto.
  Vec2i a{0, 0};
  Vec2i b{0, 0};
  /// The squares that are lit. A booster may be used on these only, or anywhere if there are none.
  std::vector<Vec2i> cells;
  /// The height of the bubble; a step without one has no text.
  std::optional<float> text_y;
  /// The slot of the booster that it is about.
  int slot = 0;
  bool points_at_goals = false;
};

/// The tutorial of a level; empty when it has none.
std::vector<TutorialStep> TutorialOf(int level);

}  // namespace tilva
