#pragma once

#include "engine/core/component.h"

namespace tilva {

class Animator;
class Label;
class Particles;
class Sprite;

/// The battle pass on the home: the season's time, the keys of the current level, and a red dot while a
/// reward waits.
class UI_Main_Pass_Button final : public Component {
 public:
  static inline Ref<UI_Main_Pass_Button> self;

  /// Builds the button on its object.
  UI_Main_Pass_Button();

  /// Shows that `count` keys have been won, and calls `end` as they reach the button.
  void PlayKey(int count);

  Callback<> end;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

  void Click();
  void UpdateRedDot();
  void UpdatePorgress();
  void RefreshText();
  Sequence PopKey();
  void End();

  Ref<Label> timetext;
  Ref<Object> redDot;
  Ref<Sprite> progress;
  Ref<Label> keyCountText;
  Ref<Animator> animator;
  Ref<Animator> keyAni;
  Ref<Particles> particle;
  /// Seconds until the clock is written.
  float timer = 0;
};

}  // namespace tilva
