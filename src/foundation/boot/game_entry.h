#pragma once

#include "engine/core/component.h"

namespace tilva {

/// The object that is made once the first scene is there, and kept for the whole game.
class GameEntry final : public Component {
 public:
  /// Makes it, unless it is there.
  static void Init() { Instance(); }
  static GameEntry& Instance();

  /// Whether the screen is a tall one.
  static bool GetFullWindow();
  /// For a host that hides the game's view: game time stands still while it is hidden.
  static void OnHideVantor(bool isGameShown);

  /// An animated button is held down, so no other takes a press.
  bool isButtonDown = false;
};

}  // namespace tilva
