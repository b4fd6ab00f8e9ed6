#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/signal.h"

namespace tilva {

/// Gives its object the rig that the table `DataSkelo` names for the object's name.
class SkeloAnimItem final : public Component {
 public:
  /// It stands on a canvas, where the table's layer and `dijiStr` do not count.
  bool isUi = false;
  /// On a canvas it is drawn small, as the button of a chest.
  bool boxui = false;
  /// A clip to loop after the table's, if any.
  std::string dijiStr;

 private:
  void OnCreate() override;
};

/// One of the cat's skins. A tap on one that is not locked counts as playing with the cat.
class SkinItem final : public Component {
 public:
  static inline Signal<>& played_with_cat = GameStatic<Signal<>>();

  void ClickSkin();

  /// Shown while the skin is locked.
  Ref<Object> lockObj;
};

}  // namespace tilva
