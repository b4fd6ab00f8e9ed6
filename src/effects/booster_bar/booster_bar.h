#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"

namespace tilva {

class Button;
class Cell;
class InGame_UI_SkillButton;

/// The booster bar. A tap on a booster that is in stock begins target mode, in which the board is dimmed and
/// locked until the next tap releases the booster on a square or calls it off.
class Skill_UI final : public Component {
 public:
  enum Slot { kHammer, kArrow, kCannon, kShuffle, kPlane, kSlotCount };

  static inline Ref<Skill_UI> self;

  /// Its object is the strip that the buttons stand in. What must stay bright over the dimmed board is moved
  /// under `above_mask`, which covers the screen.
  explicit Skill_UI(Object& above_mask);

  /// Does nothing while the bar is disabled.
  void ClickSkill(int id);
  void ClickShuffle();
  void OnShuffle() { onShuffle = true; }
  /// Offers the booster for sale when there is none in stock.
  bool CanUse(int id);
  static int getskillcount(int indexid);

  void UpdateSkill(int id);
  void UpdateSkillAll();
  /// Every booster button and the settings button react, or none does.
  void OpenButton() { SetButtons(true); }
  void OffButton() { SetButtons(false); }

  /// Lights the squares and shuts the board's gates; and the reverse.
  void HighLight() { SetTargeting(true); }
  void Durk() { SetTargeting(false); }
  /// Leaves target mode with the buttons still off.
  void EndSkill(int id);

  std::array<Ref<InGame_UI_SkillButton>, kSlotCount> skills;
  Ref<Button> settingButton;
  Ref<Object> noMaskUI;
  /// Target mode is on, for the slot `selected`.
  bool useing = false;
  int selected = -1;
  /// For a tutorial: target mode has begun; a booster has been released. While the second is set, ending
  /// target mode is the tutorial's job.
  Callback<void(int)> radioClick;
  Callback<void(int)> radioReleaseSkill;
  /// While a tutorial teaches one booster, no other can be chosen.
  std::optional<int> taught;

 private:
  void OnCreate() override { self = this; }
  void OnStart() override { UpdateSkillAll(); }
  void OnLateUpdate() override;

  void BuildView();
  void SetButtons(bool interactable);
  void SetTargeting(bool on);
  void PickTarget();
  void Release(Cell& square);
  void ReleaseShuffle();
  void Spend(int id);
  void LeaveTargetMode();

  /// The shuffle's confirmation, and whether the present touch began on it.
  Ref<Object> shuffle;
  bool onShuffle = false;
};

/// A button's action that arms the board with a booster for its next tap, at no cost.
class SelectedSkill final : public Component {
 public:
  /// 1 hammer, 2 arrow, 3 cannon, 4 reshuffle.
  explicit SelectedSkill(int booster) : id(booster) {}

  void Click();

 private:
  int id;
};

}  // namespace tilva
