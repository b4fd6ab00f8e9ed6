/*
 * Handles the settings page's taps: language, mail, sharing, saving, the hidden debug run and the
 * two sound switches. The share button goes in two steps, first made invisible by `hidebtn`, then
 * deactivated by `CloseUp` when `OnUpdate` finds the pager on another page. The sound switches
 * flip a setting in `AudioManage` and redraw from it, keeping no state of their own.
 */
#include "home/pages/settings_page.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_target.h"
#include "foundation/bridge/bridge.h"
#include "foundation/network/addresses.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/configuration.h"
#include "foundation/util/encoding.h"
#include "home/counters/notice.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

constexpr int kTapsToKeepDebug = 15;
constexpr char kMailBody[] = "-------------\r\n";

}  // namespace

void SettingPage::clickSkiplevel() {
  AudioManage::Bt();
  MyUiManager::OpenUI(panel::kSkipLevel);
}

void SupportButton::OnStart() {
  // A share stored earlier hides the button from the start; the row itself closes at the first
  // update that finds the player elsewhere.
  if (services().store.GetInt("tilvasharefacebook") == 1) hidebtn();
  tlivamatchAPI::share_completed.Connect(this, [this] {
    // Once the row has closed, a further share is passed over, thanks included.
    if (!fbshareobj || !fbshareobj->IsActive()) return;
    hidebtn();
    UI_TextSystem::self->Play("Thanks for sharing!");
  });
}

void SupportButton::OnUpdate() {
  // With no pager there is no page to be on, so the row closes at once.
  if (close_up_ && (!Pages::pages || Pages::pages->index != kSettingsPage)) CloseUp();
}

void SupportButton::Click() {
  Buttons::Click();
  MyUiManager::OpenUI(panel::kLanguage);
}

void SupportButton::ClickEmail() {
  Buttons::Click();
  if (Configuration::debugmode) {
    Pages::pages->DirectToMainPage();
    hidebtn();
  }
  if (addresses.support_mail.empty()) return UI_TextSystem::self->Play("Support is not available");
  // The body holds a line break, which may not stand raw in an address; escaped, it becomes
  // %0D%0A.
  services().device.OpenAddress(
      fmt::format("mailto:{}?subject=&body={}", addresses.support_mail, MyEscapeURL(kMailBody)));
}

std::string SupportButton::MyEscapeURL(std::string_view text) { return PercentEncode(text); }

// Only starts the share. The button is hidden when `share_completed` arrives, so a share broken
// off leaves it in place.
void SupportButton::clicksharefacebook() {
  LogDebug("clicksharefacebook");
  tlivamatchAPI::sharefacebookvantor();
}

void SupportButton::hidebtn() {
  if (!fbshareobj || !fbshareobj->IsActive()) return;
  // Its row stays, empty, while the player is on the page.
  fbshareobj->SetAlpha(0);
  // Being invisible does not stop taps, so input is turned off as well.
  fbshareobj->Add<InputGroup>().interactable = false;
  close_up_ = true;
}

// The page fits its card to the buttons that are left, and keeps its top where it was.
void SupportButton::CloseUp() {
  close_up_ = false;
  // The page's count of active buttons falls from 5 to 4, which makes its `OnLateUpdate` fit the
  // card again.
  fbshareobj->SetActive(false);
}

void SupportButton::clicksavedata() {
  if (addresses.progress_server.empty()) return UI_TextSystem::self->Play("Saving online is not available");
  tlivamatchAPI::savedatavantor();
  LogDebug("savedata");
  UI_TextSystem::self->Play("Progress saved");
}

void SupportButton::clickopendebug() {
  // The count goes up inside the log call's argument, so that call has to stay. Nothing resets the
  // count between taps: the 15th stores the flag, however slowly it comes.
  LogDebug("idebugcount={}", ++idebugcount);
  if (idebugcount >= kTapsToKeepDebug) services().store.SetInt("fdebugclick", 1);
}

void SoundAndMusicSliderButton::Click() {
  if (btp == buttonType::sound) {
    AudioManage::orMusicEffect(!AudioManage::orMusicEffect());
  } else {
    AudioManage::orMusic(!AudioManage::orMusic());
  }
  // For the music this also starts or stops the playing, not just the drawing.
  Refresh();
  // Last, so that switching the effects off is silent.
  Buttons::Click();
}

// Here the click comes before the flip, so it is heard under the old setting, the reverse of
// `Click`.
void SoundAndMusicSliderButton::ClickSound() {
  Buttons::Click();
  AudioManage::orMusicEffect(!AudioManage::orMusicEffect());
}

void SoundAndMusicSliderButton::Refresh() { btp == buttonType::sound ? UpdateStateSound() : UpdateState(); }

// Playing follows the setting, and `OnStart` comes here through `Refresh`, so a music switch also
// puts the music right when the scene starts.
void SoundAndMusicSliderButton::UpdateState() {
  AudioManage::orMusic() ? AudioManage::PlayCurrentMg() : AudioManage::StopAllMg();
  Draw(AudioManage::orMusic());
}

void SoundAndMusicSliderButton::UpdateStateSound() { Draw(AudioManage::orMusicEffect()); }

}  // namespace tilva
