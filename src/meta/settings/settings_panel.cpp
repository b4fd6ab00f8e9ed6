/*
 * Builds the settings dialog and applies each change at once, with no step for saving. The two
 * sound rows flip a flag held by the audio manager and show a cross while it is off; Show reads
 * the flags again, so the crosses match even if they were changed elsewhere. The other rows open a
 * mail or the language panel. The debug buttons appear after repeated taps on the title, and using
 * one stores a value and reloads the home scene.
 */
#include "meta/settings/settings_panel.h"

#include <fmt/format.h>

#include "engine/services/device.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/network/addresses.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/panels/toast.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/util/encoding.h"
#include "foundation/util/strings.h"

namespace tilva {
namespace {

constexpr char kDebugKey[] = "tilvagamedebug";
constexpr char kMailBody[] = "------------------------------ --\r\n";
constexpr Vec2 kRowButton{620, 130};

// Returns the icon, not the button, so that AddSwitch can hang its cross on it.
kit::Widget<Sprite> AddRow(const kit::Dialog& dialog, std::string_view name, std::string_view icon,
                           std::string_view text, Callback<> action, float y) {
  const auto button =
      dialog.Button(name, Text(text), std::move(action), kit::Tone::kBlue, kRowButton).At(0, y);
  // Narrower than the 620 of the button, to leave the left side to the icon.
  button.label().object().SetSize({400, 0});
  return button.Icon(icon, 100).At(-240, 6);
}

/// A row with a red cross over its icon, which shows that it is off.
Ref<Object> AddSwitch(const kit::Dialog& dialog, std::string_view name, std::string_view icon,
                      std::string_view text, Callback<> action, float y) {
  return AddRow(dialog, name, icon, text, std::move(action), y)
      .Icon("ui/close", 64)
      .At(26, -26)
      .Named("off")
      .object();
}

}  // namespace

void SettingPanel::BuildView() {
  // As much room under the rows as over them, but for the makers' buttons, which show in debug mode.
  const kit::Dialog dialog(*this, Text("Settings"), {860, 1000});
  dialog.CloseButton();
  // The hidden spot is the title.
  dialog.title().object().Add<PointerListener>().clicked.Connect([this](const PointerEvent&) { gmdebug1(); });
  pausedERed = AddSwitch(dialog, "music", "home/setting_music", "Music", {this, &SettingPanel::ClickE}, 250);
  pausedSRed = AddSwitch(dialog, "sound", "home/setting_sound", "Sound", {this, &SettingPanel::ClickS}, 90);
  AddRow(dialog, "contact", "home/setting_mail", "Contact us", {this, &SettingPanel::ClickUs}, -70);
  AddRow(dialog, "language", "home/setting_language", "Language", {this, &SettingPanel::ClickLanguage}, -230);
  Obj1 =
      dialog
          .Button("debug_on", Text("Debug on"), {this, &SettingPanel::debugkai}, kit::Tone::kGrey, {300, 110})
          .At(-165, -380)
          .object();
  Obj2 = dialog
             .Button("debug_off", Text("Debug off"), {this, &SettingPanel::debugkai1}, kit::Tone::kGrey,
                     {300, 110})
             .At(165, -380)
             .object();
}

void SettingPanel::Show(const PanelArgs& args) {
  // Set at each showing, so `action` refers to the panel that was shown last.
  action = this;
  MyUIBase::Show(args);
  pausedSRed->SetActive(!AudioManage::orMusicEffect());
  pausedERed->SetActive(!AudioManage::orMusic());
  // This only hides. With debug on, the buttons stay as they were, which is visible after
  // BuildView.
  if (!tlivamatchAPI::getDebug()) {
    Obj1->SetActive(false);
    Obj2->SetActive(false);
  }
}

void SettingPanel::ClickE() {
  AudioManage::Bt();
  // Without an argument `orMusic` reads the flag, and with one it sets it; `orMusicEffect` works
  // the same way.
  const bool on = !AudioManage::orMusic();
  AudioManage::orMusic(on);
  pausedERed->SetActive(!on);
  // Switching off stops the track at once. Switching on has to start one, and the current scene
  // decides which.
  if (!on) return AudioManage::stopmp3();
  Transition::currentSceneType == SceneType::HomeMap ? AudioManage::BG_PlayLevel()
                                                     : AudioManage::BG_PlayGame();
}

void SettingPanel::ClickS() {
  const bool on = !AudioManage::orMusicEffect();
  AudioManage::orMusicEffect(on);
  pausedSRed->SetActive(!on);
}

// Of the rows only the music switch clicks; the contact and language rows hand over to what they open.
void SettingPanel::ClickUs() {
  // Without an address the link would open a mail to nobody, so a warning is shown instead.
  if (addresses.support_mail.empty()) {
    MyUiManager::OpenUI<qelWarnUI>({Text("Support is not available")});
    return;
  }
  services().device.OpenAddress(fmt::format("mailto:{}?subject={}&body={}", addresses.support_mail,
                                            MyEscapeURL(""), MyEscapeURL(kMailBody)));
}

std::string SettingPanel::MyEscapeURL(std::string_view url) {
  // Mail links do not read "+" as a space, so a "+" left by the encoder is turned into "%20";
  // otherwise the plus signs would show up in the mail.
  return ReplaceAll(PercentEncode(url), "+", "%20");
}

void SettingPanel::ClickLanguage() { MyUiManager::OpenUI(panel::kLanguage); }

void SettingPanel::gmdebug1() {
  // Counts before comparing, so ten taps do nothing and the eleventh shows the buttons. Show does
  // not reset the count, so taps add up over several openings of the same panel.
  if (++gmindex <= kHiddenTaps) return;
  tlivamatchAPI::iosdebug = true;
  Obj1->SetActive(true);
  Obj2->SetActive(true);
}

void SettingPanel::SetDebug(std::string_view value) {
  Close();
  // Stored before the scene is loaded, so that the new value is in place when the home starts
  // again.
  services().store.SetString(kDebugKey, value);
  Transition::LoadLevel(SceneType::HomeMap);
}

}  // namespace tilva
