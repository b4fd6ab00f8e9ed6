#pragma once

#include <optional>

namespace tilva {

class AnimationLayer;
class Label;
class Object;
class StarAni;

/// Where the star map's purchases fly: over the fish-tank home, its flight layer and star counter; over the
/// tab hub, its flights over the panels and the top bar's star counter.
struct StarMapStage {
  /// The flights go under it.
  Object* flights;
  /// Spent stars leave from it and curve round `curve`.
  Object* stars_from;
  Object* curve;
  /// The number that they count down as they land.
  Label* stars_shown;
  /// The whole star counter, which stays in sight above the panel while that is open.
  Object* star_counter;
  /// The fish-tank home's layer, whose flights hold its pager's lock; none over the hub.
  AnimationLayer* layer;

  /// None while neither home is shown.
  static std::optional<StarMapStage> Current();

  StarAni& AddStar() const;
  /// Stores that `count` stars are spent, and shows it.
  void UseStars(int count) const;
  /// The bubbles that bring in the next map: over the home's layer, or over the hub's panels.
  void PlayAreaUnlockEffect() const;
};

}  // namespace tilva
