/*
 * Opens the sign-in and free-reward panels with a tap sound, and takes the sign-in entry away at
 * its start if the day is already recorded.
 */
#include "home/pages/shortcuts.h"

#include "engine/core/object.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/ulti.h"

namespace tilva {

void Home_CenterBtn::ClickShowQiandao() {
  AudioManage::Bt();
  MyUiManager::OpenUI(panel::kSignIn);
}

void Home_CenterBtn::ClickShowAdReward() {
  AudioManage::Bt();
  MyUiManager::OpenUI(panel::kFreeRewards);
}

void qiandaokongzhi::OnStart() {
  THIS = this;
  hide();
}

void qiandaokongzhi::hide() {
  // The day is part of the key, so the record of one day leaves the entry alone on the next.
  if (services().store.GetInt("tilvaqiandao" + Ulti::GetNowTime_Day()) == 1) object().SetActive(false);
}

}  // namespace tilva
