#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_static.h"

namespace tilva {

class StarMap;
enum class Material;

/// The decorations of the current star map in the tank; each is hidden until it is bought.
class TestUnlocks final : public Component {
 public:
  static inline Ref<TestUnlocks> action;

  /// Replaces the items with those of `map`, all hidden.
  void Furnish(const StarMap& map);
  /// Shows an item; one that was hidden drops into its place.
  void show(int index);
  void showAndNoPlayAni(int index);

  std::vector<Ref<Object>> items;

 private:
  void OnCreate() override { action = this; }
};

/// Answers the events of the clips that bring in a decoration, which the animator on its object plays.
class Anieven final : public Component {
 public:
  /// The item that was unlocked last.
  static inline int& indexMapLevel = GameStatic(0);

  /// Two animators play side by side, and only the `active` one's events hand the input back.
  explicit Anieven(bool active) : active(active) {}

  static void PlayMaterialSound(Material material);

 private:
  void OnCreate() override;

  void mapopenover();
  void ItemEnd();
  void Audio_Effect_UnlockItem();

  bool active;
};

}  // namespace tilva
