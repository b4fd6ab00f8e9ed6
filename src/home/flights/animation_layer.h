#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "home/decoration/scene_display.h"

namespace tilva {

class Animator;
class GoldAni;
class StarAni;
class UnlockAreasBoxItmeAni;

/// The layer above the panels in which rewards fly, and the places of the home that they fly between. Each
/// flight that it makes holds the pager's lock until it ends.
class AnimationLayer final : public Component {
 public:
  static inline Ref<AnimationLayer> animationLayer;

  /// Each makes a flight under `parent`; the caller gives it its position, target, delay and `end`.
  StarAni& AddStarAni(Object& parent);
  UnlockAreasBoxItmeAni& AddItemAni(Object& parent);
  GoldAni& AddGoldAni(Object& parent);

  void AddAllAni();
  void RemoveAllAni();
  /// How many flights hold the lock.
  int allAni() const { return all_ani_; }
  /// Coins that are stored already, and that the home's counter will add as they land.
  int64_t CoinsInFlight() const;

  /// Plays the bubbles that bring in a new map: over this layer, or over any other screen-wide `parent`.
  void PlayAreaUnlockEffect();
  static void PlayAreaUnlockEffect(Object& parent);
  /// Two rows of four places above the middle of `parent`, where the items of a chest hover.
  static std::vector<Ref<Object>> AddChestNodes(Object& parent);

  Ref<Object> animationParent;
  /// Where a spent star starts, and what it curves round.
  Ref<Object> startPostion;
  Ref<Object> controlPoint;
  /// Where the items of a chest hover.
  std::vector<Ref<Object>> nodes;

  // Landing points.
  Ref<Object> playTransform;
  Ref<Object> goldButton;
  Ref<Object> heartButton;
  Ref<Object> starBoxTransform;
  Ref<Object> levelBoxTransform;

  /// The whole star counter.
  Ref<Object> starButton;
  /// They slide the menu bar, and the rest of the interface, off the screen and back.
  Ref<Animator> bar;
  Ref<Animator> menu;
  /// The scene of each star map, shown when its area is complete.
  std::vector<Ref<SceneItemAnimation>> scenes;

 private:
  void OnCreate() override { animationLayer = this; }

  int all_ani_ = 0;
};

}  // namespace tilva
