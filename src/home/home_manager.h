#pragma once

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/signal.h"

namespace tilva {

class Animator;

/// Starts the home's music, opens the star map, and slides the interface away while a decoration arrives.
class MapManagerUI final : public Component {
 public:
  static inline Ref<MapManagerUI> action;
  /// The coins of `winlevelEvent`.
  static inline int& winaddgb = GameStatic(100);

  void Go();
  void clickOpenMapUI();
  void ResStar();
  /// Hide the interface and show it again; `start` is a share of the animation.
  void Play(float speed, float start);
  void PlayShow(float speed, float start);

  /// The flights after a win in a home with a level map, half a second from now.
  void CheckWinGoMap();
  /// Flies a star to its counter and one to its chest, adds `winaddgb` coins, and opens the play panel.
  void winlevelEvent();

  /// The star of `winlevelEvent` has landed; the star chest's widget refreshes itself.
  Signal<> star_landed;
  Ref<Animator> uiAni;
  Ref<Animator> barAni;
  /// Where the stars and coins of a win start, and what the stars curve round.
  Ref<Object> win_start;
  Ref<Object> win_curve;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void FlyWonStars();
  void FlyWonCoins();
  void overgb();
};

}  // namespace tilva
