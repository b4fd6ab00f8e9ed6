#pragma once

#include "engine/core/component.h"

namespace tilva {

class Label;
class Particles;
class UI_BookPanel_Progress;

/// The treasure hunt on the home. It shows the items that levels have won, task by task, and is the only
/// place where tasks are paid.
class UI_Book final : public Component {
 public:
  static inline Ref<UI_Book> self;

  /// Builds the widget on its object. Items and rewards are presented on `stage`, amid the screen.
  explicit UI_Book(Object& stage);

  /// Shows what is new, if anything, and then calls `end`.
  void GoBook();
  /// Flies `count` items in; the bar then catches up with all that is stored.
  void Go(int count);
  /// Sparkles on the stage, and on the widget.
  void RedPlay();
  void PlayCollect();

  /// What follows `GoBook`. It is called once.
  Callback<> end;
  /// The hunt's panel follows the widget through these.
  Callback<> radioProgress;
  Callback<> radioReset;
  /// Its body, which is hidden while a reward flies.
  Ref<Object> item;

 private:
  void OnCreate() override { self = this; }
  void OnStart() override;
  void OnUpdate() override;

  void Click();
  void End();
  void Reseted();
  void UpdateTime();
  void RefreshNow();

  void CanBarAnimation();
  void AnimateBar();
  void EndBarAnimation();
  void SendReward(Callback<> landed);
  void ReadDebugKeys();

  Ref<UI_BookPanel_Progress> progress;
  Ref<Label> timeText;
  /// Where rewards fly from and to, and items; each has the scale that they have there.
  Ref<Object> start;
  Ref<Object> send;
  Ref<Object> collectStart;
  Ref<Object> collected;
  Ref<Particles> collectParticle;
  Ref<Particles> redParticle;

  /// Seconds since the clock was written.
  float t = 0;
  bool barAni = false;
  /// The share of the bar's animation that is left.
  float barAniTime = 1;
  /// The fill that it began at, what it adds, and the share of that which it has added.
  float startv = 0;
  float ratiov = 0;
  float startt = 0;
};

/// Shows the new items as soon as it is made, for a home that has no return sequence.
class UI_Main_Book_Core final : public Component {
  void OnCreate() override;
};

}  // namespace tilva
