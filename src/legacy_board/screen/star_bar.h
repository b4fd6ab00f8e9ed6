#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// The score bar at the top of the older board's screen, which lights three stars at the level's thresholds.
class GameStarTop final : public Component, public LevelPart<GameStarTop> {
 public:
  static constexpr float kWidth = 500;
  static constexpr int kStars = 3;

  GameStarTop();

  /// Puts the marks at the thresholds.
  void Init();
  /// The threshold of star `i`; -1 is that of the star reached last.
  int GetNextScore(int i) const;
  /// Follows the score, and lights the stars that it has reached.
  void RefreshFill();
  void StarAnim(int i);

  Ref<Sprite> fill;
  std::array<Ref<Object>, kStars> starObj_hui;
  std::array<Ref<Object>, kStars> starObj;
  std::array<Ref<Object>, kStars> starObj_Fly;
  int index = -1;
  std::vector<float> targetF;

 private:
  static constexpr float kFillSeconds = 0.3f;

  Sequence Fly(int i);
};

}  // namespace tilva::legacy
