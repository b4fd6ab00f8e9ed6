#pragma once

#include "home/buttons.h"

namespace tilva {

class Animator;
class Label;
class Particles;

/// The lives counter of the home's top bar. While it exists it keeps the life clock ticking.
class Heart final : public Buttons {
 public:
  enum class DisplayState { time, full, infinite };

  static inline Ref<Heart> heart;

  /// Builds the counter on its object.
  Heart();

  /// These work in any scene. `UseHeart` is false when there is no life to spend.
  static bool UseHeart();
  static void Refill();

  void AddHeart(int lives);
  void UpdateHeart();
  void Click() override;

  void OpenGetTime() { getTime = true; }
  void OffGetTime() { getTime = false; }

  /// For arriving rewards: sparkles, without and with a bump.
  void CollectParticle();
  void PlayCollect();

  /// For debugging: five seconds of infinite lives, and their end.
  void SetInfinite();
  void RemoveInfinite();

 private:
  static DisplayState CurrentState();

  void OnCreate() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;

  void FirstAddHeart();
  void Tick();
  void UpdateState();
  void UpdateText();

  void ReadDebugKeys();
  void AddToStash();
  void UseStash();
  void ShowStash();

  /// The countdown runs.
  bool getTime = false;
  float updateTimer = 0;
  /// It has seen infinite lives, and refills once they end.
  bool beforeInfi = false;
  DisplayState displayState = DisplayState::time;
  int shown_lives_ = 0;

  Ref<Label> heartCountText;
  Ref<Label> getHeartTimeText;
  Ref<Object> addImage;
  Ref<Object> infiniteImage;
  Ref<Animator> animator;
  Ref<Particles> collectParticle;
  Ref<Object> dot;
  Ref<Label> dotText;
};

}  // namespace tilva
