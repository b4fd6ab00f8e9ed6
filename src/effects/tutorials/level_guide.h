#pragma once

#include <vector>

#include "effects/tutorials/scripts.h"
#include "engine/core/component.h"

namespace tilva {

/// A tutorial under way. It takes the board and the booster bar over, runs its steps, and gives them back.
class LevelGuide final : public Component {
 public:
  /// There until the tutorial is over.
  static inline Ref<LevelGuide> running;

  /// Starts the tutorial of `level` on the board, and tells whether there is one.
  static bool SetCurrentLevel(int level);

  LevelGuide(int level_number, std::vector<TutorialStep> steps);

 private:
  void OnCreate() override;

  void OpenGuide();
  /// Schedules the next step, or ends the tutorial.
  void SetGuideOperate();
  void ShowStep(const TutorialStep& step);
  /// Also starts the delivery of the level's boosters.
  void OffGuide();

  int level;
  std::vector<TutorialStep> steps_;
  /// The number of the present step in the text keys, from 1.
  int times = 0;
};

}  // namespace tilva
