#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "home/buttons.h"
#include "home/pages/side_page.h"

namespace tilva {

/// The page with the profile card, the two sound switches and the ways to get help.
class SettingPage final : public SidePage {
 public:
  static inline Ref<SettingPage> settingPage;

  SettingPage();

  void clickSkiplevel();

 private:
  void OnCreate() override { settingPage = this; }
  void OnLateUpdate() override;
  /// Lays the cards out in the body, whose height the screen decides, for the buttons that are shown.
  void Fit();

  Ref<Object> profile_;
  Ref<Object> card_;
  std::array<Ref<Object>, 2> switches_;
  Ref<Object> buttons_;
  /// The body's height and the number of buttons of the last fitting.
  Vec2 fitted_{};
};

/// The settings page's buttons for the language, mail, sharing and saving.
class SupportButton final : public Buttons {
 public:
  /// Opens the choice of language.
  void Click() override;
  void ClickEmail();
  void clicksharefacebook();
  /// Hides the share button, once the player has shared. The buttons below close up only once the page is
  /// left, so that none moves under the pointer.
  void hidebtn();
  void clicksavedata();
  /// One of the hidden run of taps that keeps the debug entry of later scenes.
  void clickopendebug();

  static std::string MyEscapeURL(std::string_view text);

  Ref<Object> fbshareobj;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void CloseUp();

  int idebugcount = 0;
  bool close_up_ = false;
};

/// The switch for the music or for the sound effects.
class SoundAndMusicSliderButton final : public Buttons {
 public:
  enum class buttonType { music, sound };

  static SoundAndMusicSliderButton& Build(Object& place, buttonType type);

  void Click() override;
  /// Switches the effects without redrawing.
  void ClickSound();
  /// Starts or stops the music by its switch, and redraws.
  void UpdateState();
  void UpdateStateSound();

 private:
  void OnStart() override { Refresh(); }
  void Refresh();
  void Draw(bool on);

  buttonType btp = buttonType::music;
  Ref<Object> greenImage;
  /// The knob.
  Ref<Object> block;
};

}  // namespace tilva
