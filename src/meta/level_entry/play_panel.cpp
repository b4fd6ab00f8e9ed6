/*
 * Decides which level the panel offers, what its booster row says and how the level is entered.
 * `Show` offers the pass level and refreshes everything, while `SetSelectLeve` can put another
 * level into the open panel. Playing for a life and playing for a video both end in `Depart`,
 * which passes on `selectLevel` and the picks held by the booster buttons.
 */
#include "meta/level_entry/play_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "effects/tutorials/scripts.h"
#include "engine/draw/label.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "meta/crowns/victory_gift.h"
#include "meta/level_entry/booster_button.h"
#include "meta/lives/heart.h"
#include "meta/lives/lives_panels.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

using UserData::DB_PassLevel;

// The check in `Show` is strict: a pass level of 10 gets no offer from it, and 11 is the first
// that can.
constexpr int kLastLevelWithoutVideo = 10;
/// How far the dialog moves up to make room for the video button under it.
constexpr float kVideoLift = 79;

/// The remote configuration can take a level out of the game.
bool IsDropped(int level) { return services().store.GetInt(fmt::format("tilvadroplevel{}", level)) == 1; }

}  // namespace

void PlayPanel::Show(const PanelArgs& args) {
  instance = action = this;
  OfferVideo(PayManager::PD_CanShowVideoAd("play") && DB_PassLevel.Get() > kLastLevelWithoutVideo);
  SelectPassLevel();
  ShowLevel();
  MyUIBase::Show(args);
  // Read before any button is initialised, because `Init` stores the unlock itself and the gift
  // would then never be given. The levels must be equal: a player already past the unlock level
  // gets the boosters opened without the free ones.
  const bool unlocks =
      !UserData::DB_PlayPropsSkill_OpenState.Get() && DB_PassLevel.Get() == UserData::GetPlayPropsOpenLevel();
  maskObj->SetActive(unlocks);
  if (unlocks) {
    UnlockBoosters();
  } else {
    for (PlayPropsItem* item : playPropsItems) item->Init(true);
  }
  CheckVictory();
  // Comes after the buttons are refreshed, since the hint depends on their timers and stock.
  ShowBoosterHint();
}

void PlayPanel::SetSelectLeve(int level) {
  instance = action = this;
  selectLevel = level;
  UserData::DB_SelectLevel.Set(level);
  // The pass level takes the full path of `Show`, which drops the picks. Any other level changes
  // only the title, the crowns and the hint, so the picks stay.
  if (level == DB_PassLevel.Get()) return Show({});
  ShowLevel();
  CheckVictory();
  ShowBoosterHint();
}

void PlayPanel::OfferVideo(bool offered) {
  adBt->SetActive(offered);
  // The pointer draws the eye to the main button only while no video is on offer.
  handGuide->SetActive(!offered);
  panelRect->At(0, offered ? kVideoLift : 0);
}

void PlayPanel::SelectPassLevel() {
  UserData::DB_SelectLevel.Set(DB_PassLevel.Get());
  if (IsDropped(DB_PassLevel.Get())) DB_PassLevel.Add(1);
  selectLevel = DB_PassLevel.Get();
}

void PlayPanel::ShowLevel() { levelText->SetText(Text("Level") + std::to_string(selectLevel)); }

void PlayPanel::UnlockBoosters() {
  UserData::DB_PlayPropsSkill_OpenState.Set(true);
  for (PlayPropsItem* item : playPropsItems) {
    // The free booster is stored before the lock bursts, so that the button has stock to show when
    // it opens.
    UserData::DB_PlayPropsSkill(item->playPropsSkillType, true, 1);
    item->UnLock();
  }
  OfferVideo(true);
}

void PlayPanel::CheckVictory() {
  const bool has_crowns = UserData::QelIsInCrownActiveIng();
  loseimg->SetActive(!has_crowns);
  starimg->SetActive(!has_crowns);
  VictoryGiftobj->object().SetActive(has_crowns);
  // Started only once its object has been switched on.
  if (has_crowns) VictoryGiftobj->MyStart();
}

// Exactly one of the three hints is shown, as they share one place. Unlocked boosters without
// stock still get the invitation to choose, because tapping an empty button leads to the shop.
void PlayPanel::ShowBoosterHint() {
  const bool unlocked = PlayPropsItem::UnlockIfDue();
  const bool pickable =
      std::ranges::any_of(playPropsItems, [](const PlayPropsItem* item) { return item->CanBePicked(); });
  // A booster bought before the unlock can be picked, and the row says so; a level with a tutorial brings
  // the picks late.
  const bool after_lesson = pickable && !TutorialOf(selectLevel).empty();
  RemarkSelectSkill->SetActive((unlocked || pickable) && !after_lesson);
  locked_hint_->SetActive(!unlocked && !pickable);
  lesson_hint_->SetActive(after_lesson);
}

void PlayPanel::ResetUI() {
  // Unlike in `Show`, the picks of open boosters survive this refresh.
  for (PlayPropsItem* item : playPropsItems) item->Init(false);
  ShowBoosterHint();
}

void PlayPanel::Close() {
  // A later panel may have taken `instance` already, and closing this one must not clear that.
  // `action` is left pointing here.
  if (instance == this) instance = nullptr;
  MyUIBase::Close();
}

void PlayPanel::ClickPlay() {
  AudioManage::Bt();
  // With a life to spend, the panel is closed here and again in `Depart`, so `Close` has to bear
  // being called twice. The picks are still readable after it, as the buttons hold them.
  Close();
  if (Heart::UseHeart()) return EnterGame();
  MyUiManager::OpenUI<BuyLovePanelUI>();
}

// Only asks for the video. The panel stays open, and the level is entered through `AdEnterGame`.
void PlayPanel::ClickPlay_Ads() {
  AudioManage::Bt();
  PayManager::ShowVideoAd("PLay");
}

void PlayPanel::EnterGame() {
  LevelManager::hd100 = false;
  Depart();
  if (UserData::QelIsInCrownActiveIng() && UserData::DB_QelCrownNumber.Get() > 0)
    GameManager::SetPlayCrown(true);
}

void PlayPanel::AdEnterGame() {
  DataManager::adPlay = true;
  Depart();
}

void PlayPanel::Depart() {
  LevelManager::SetLevel(selectLevel);
  Transition::LoadLevel(SceneType::tilvamatch3);
  // The list is shared and outlives the panel, so picks from an earlier start have to go first.
  DataManager::playUsePropsList.clear();
  for (const PlayPropsItem* item : playPropsItems) {
    if (!item->IsPicked()) continue;
    DataManager::playUsePropsList.push_back(item->playPropsSkillType);
    // Stock is spent only here, so picking, unpicking or closing the panel costs nothing.
    UserData::DB_PlayPropsSkill(item->playPropsSkillType, true, -1);
  }
  Close();
}

void PlayPanel::ClickBack() {
  // Opened within a level, backing out also leaves for the home and logs the moves and the time;
  // elsewhere it just closes the panel.
  if (Transition::currentSceneType == SceneType::tilvamatch3) {
    Transition::LoadLevel(SceneType::HomeMap);
    tlivamatchAPI::candylogs(std::to_string(DataManager::alreadyMoveStep),
                             std::to_string(DataManager::moveStep()), fmt::to_string(DataManager::gameTime));
  }
  Close();
}

void PlayPanel::CloseMask() {
  AudioManage::Bt();
  maskObj->SetActive(false);
}

}  // namespace tilva
