/*
 * Opens and closes a small menu over the board, and switches music and sound from it. Opening
 * protects the board, raises the mask and turns off the booster buttons; closing undoes each of
 * these. OnLateUpdate closes the menu on the release of a touch, unless a switch has claimed that
 * release through clicksoundandmusicbtn.
 */
#include "level/screen/settings_popup.h"

#include "board/developer.h"
#include "effects/booster_bar/booster_bar.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {

UI_InGame_Setting::UI_InGame_Setting(Skill_UI& bar) : ui(bar) {
  const kit::Box place(object());
  const auto popup = place.Group("popup").Hidden();
  button = popup;
  button->Add<Animator>("level/settings");
  // Plain buttons, which act on the release itself: that same release would otherwise close the popup.
  const auto add_button = [&](std::string_view name, Picture face, Picture icon, float y, Callback<> action) {
    const auto round = popup.Icon(std::move(face), 156).At(0, y).Named(name);
    round.object().Add<Button>(std::move(action));
    round.Icon(std::move(icon), 100).At(0, 4);
    return round;
  };
  // The chained Icon returns the mark laid over the button, so these two fields hold the marks,
  // whereas exitButton holds the button itself.
  pausedERed =
      add_button("music", "ui/round_blue", "home/setting_music", 180, {this, &UI_InGame_Setting::MusicClick})
          .Icon("level/switched_off", 140);
  pausedSRed =
      add_button("sound", "ui/round_blue", "home/setting_sound", 350, {this, &UI_InGame_Setting::SoundClick})
          .Icon("level/switched_off", 140);
  exitButton = add_button("exit", "ui/round_red", "level/exit", 520, {this, &UI_InGame_Setting::ExitClick});

  const Ref<ButtonAnimation> gear =
      place.PictureButton("settings", "ui/gear", {this, &UI_InGame_Setting::Click}, {140, 140});
  bar.settingButton = gear;
}

void UI_InGame_Setting::OnStart() {
  ShowSwitches();
  // Exit appears from the level after noExit: if that were 3, level 4 would be the first to have
  // it.
  exitButton->SetActive(Configuration::noExit < UserData::DB_SelectLevel.Get());
}

void UI_InGame_Setting::ShowSwitches() {
  pausedERed->SetActive(!AudioManage::orMusic());
  pausedSRed->SetActive(!AudioManage::orMusicEffect());
}

void UI_InGame_Setting::Click() {
  clicksoundandmusicbtn = false;
  Open();
}

void UI_InGame_Setting::Open() {
  // This guard and the one in Close keep AddProtect and RemoveProtect in pairs, however often
  // either method is called.
  if (open) return;
  open = true;
  TheBoard().AddProtect();
  TheBoard().showMaskLoad();
  ui->OffButton();
  // Moves the gear and popup under noMaskUI while the mask is up; Close puts them back under the
  // bar.
  object().SetParent(*ui->noMaskUI);
  button->SetActive(true).Get<Animator>()->Play("rise");
}

void UI_InGame_Setting::Close() {
  if (!open) return;
  // Clearing down as well makes the next opening wait for a fresh touch.
  open = down = false;
  TheBoard().RemoveProtect();
  TheBoard().guideMask->SetActive(false);
  ui->OpenButton();
  object().SetParent(ui->object());
  button->SetActive(false);
}

// Relies on button actions running earlier in the frame. A tap on a switch sets the flag, and its
// release is used up here by clearing the flag, so the popup stays open for the next tap.
void UI_InGame_Setting::OnLateUpdate() {
  if (clicksoundandmusicbtn) {
    if (input().WentUp()) clicksoundandmusicbtn = false;
  } else if (open) {
    // The release that ends the tap on the gear does not close the popup, because that touch began
    // before it was open.
    down = down || input().WentDown();
    if (down && input().WentUp()) Close();
  }
}

void UI_InGame_Setting::MusicClick() {
  clicksoundandmusicbtn = true;
  AudioManage::orMusic(!AudioManage::orMusic());
  // Reads the setting again after the toggle, so this acts on the new state.
  AudioManage::orMusic() ? AudioManage::PlayCurrentMg() : AudioManage::StopAllMg();
  ShowSwitches();
}

void UI_InGame_Setting::SoundClick() {
  clicksoundandmusicbtn = true;
  AudioManage::orMusicEffect(!AudioManage::orMusicEffect());
  AudioManage::Bt();
  ShowSwitches();
}

void UI_InGame_Setting::ExitClick() {
  // Leaves the release unclaimed, so the popup closes as the exit panel opens.
  clicksoundandmusicbtn = false;
  MyUiManager::OpenUI(panel::kExitLevel);
}

}  // namespace tilva
