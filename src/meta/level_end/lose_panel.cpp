/*
 * Records a lost level as its panel opens, then leads either to another try or home. The
 * bookkeeping happens in Show, so its guard against a second opening also keeps a loss from being
 * counted twice. Both ways out set gameEndState before they move on.
 */
#include "meta/level_end/lose_panel.h"

#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/store_seams.h"
#include "meta/lives/lives_panels.h"
#include "meta/store/pay_manager.h"

namespace tilva {

void LosePanel::BuildView() {
  const kit::Dialog dialog = BuildCommonView(Text("Level failed"));
  const kit::Box window(*window_);
  loseimg = window.Icon("panels/sad_friend", 250).At(-120, -10);
  starimg = window.Icon("icons/life_broken", 210).At(130, 10).Turned(-8);
  AddMainButton(dialog, "retry", Text("Try again"), {this, &LosePanel::ClickReStart});
  // The cross leaves for home rather than just closing, as Back does when no cover takes it.
  dialog.CloseButton({this, &LosePanel::ClickExit});
}

void LosePanel::Show(const PanelArgs& args) {
  if (isOpenIng()) return;
  if (LegacyLevelScreen::current) {
    // The older board's screen has recorded the loss as it opened this panel, and counts it once.
    LegacyLevelScreen::current->LoseData();
  } else {
    GameManager::isLose = true;
    ++GameManager::isLoseCount;
    UserData::DB_QelCrownNumber.Set(0);
    UserData::DB_QelLastCrownNumber.Set(0);
  }
  AudioManage::PlayME("ui_lose");
  PayManager::GameLose();
  PlayPanel::Show(args);
  CheckVictory();
}

void LosePanel::ClickReStart() {
  AudioManage::Bt();
  GameManager::gameEndState = GameEndState::Restart;
  // With no lives left, the shop for lives opens over this panel, which is not closed here.
  // Neither the level nor the advertisement starts, and the player can press the button again
  // afterwards.
  if (UserData::GetUserLoveCount() <= 0) {
    MyUiManager::OpenUI<BuyLovePanelUI>();
    return;
  }
  ClickPlay();
  PayManager::ShowInterstitialAd(GameEndState::Restart);
}

void LosePanel::ClickExit() {
  Close();
  AudioManage::Bt();
  GameManager::gameEndState = GameEndState::Exit;
  Transition::LoadLevel(HomeSceneType());
  PayManager::ShowInterstitialAd(GameEndState::Exit);
}

void LosePanel::Back() {
  if (!PassBackToCover()) ClickExit();
}

}  // namespace tilva
