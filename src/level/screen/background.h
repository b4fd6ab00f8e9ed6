#pragma once

#include "engine/core/component.h"

namespace tilva {

class Sprite;

/// The sea behind the board. It changes every few levels.
class Game_Background final : public Component {
 public:
  static inline Ref<Game_Background> self;

  /// Its object covers the screen.
  Game_Background();

  /// Once the level is loaded: a building level has a backdrop of its own, and ground for its buildings.
  void SetBackgroudn();

 private:
  void OnCreate() override { self = this; }

  Ref<Sprite> image;
};

}  // namespace tilva
