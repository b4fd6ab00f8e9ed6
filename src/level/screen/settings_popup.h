#pragma once

#include "engine/core/component.h"

namespace tilva {

class Button;
class Skill_UI;

/// The gear at the end of the booster bar, and the music, sound and exit buttons that rise from it. Any tap
/// but one on the two switches puts them away again.
class UI_InGame_Setting final : public Component {
 public:
  explicit UI_InGame_Setting(Skill_UI& bar);

  void Click();
  void MusicClick();
  void SoundClick();
  void ExitClick();
  void Open();
  void Close();

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void ShowSwitches();

  Ref<Skill_UI> ui;
  /// The popup.
  Ref<Object> button;
  /// The marks of music that is off and of sound that is off.
  Ref<Object> pausedERed;
  Ref<Object> pausedSRed;
  Ref<Object> exitButton;
  bool open = false;
  /// A touch has begun while it was open.
  bool down = false;
  bool clicksoundandmusicbtn = false;
};

}  // namespace tilva
