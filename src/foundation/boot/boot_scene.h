#pragma once

#include "engine/core/component.h"

namespace tilva {

/// The script of the boot scene: it shows the splash, then sends the player to the first level or the home.
class HomeScene final : public Component {
 public:
  static inline Ref<HomeScene> actions;

  /// The template of the scene `fishhome`.
  static void Build(Object& root);
  /// Records that the game has been run, and tells whether this is the first time.
  static bool TakeFirstRun();

  /// Goes on to the level without waiting for the splash.
  void startgo() { StartSequence(GoToLevel()); }

 private:
  void OnStart() override;

  Sequence Boot();
  Sequence GoToLevel();
};

}  // namespace tilva
