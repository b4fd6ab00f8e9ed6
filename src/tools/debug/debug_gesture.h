#pragma once

#include <array>

#include "engine/core/component.h"

namespace tilva {

/// Two unmarked spots that turn debug mode on when they are tapped in a hidden pattern. The bridge then stops
/// calling the phone side for the rest of the run, and the game starts again from its splash.
class UI_GM final : public Component {
 public:
  /// The spots' ids, in the order in which they are to be tapped.
  static constexpr std::array kPattern{1, 1, 1, 2, 2, 2, 1};
  /// A pause this long forgets the taps so far.
  static constexpr float kIdleSeconds = 3;

  /// A tap on the spot `id`.
  void Click(int id);

  /// How many taps of the pattern have been made.
  int progress() const { return progress_; }

 private:
  void OnUpdate() override;

  void EnterDebugMode();

  int progress_ = 0;
  /// Counts down while a pattern is begun.
  float idle_ = 0;
};

}  // namespace tilva
