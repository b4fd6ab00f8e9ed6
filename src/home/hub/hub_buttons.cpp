/*
 * Answers taps on the hub's buttons and keeps its red dots and event buttons in step with stored
 * progress. Most handlers play a sound and then open a panel, and some refuse to open it while
 * isAnimIng or isMaskIng is set. The refresh methods read stored values afresh, so they can be
 * called again whenever progress changes. Two sequences wait a moment before opening their panels.
 */
#include "engine/core/object.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/ulti.h"
#include "home/arrival/unlock_panel.h"
#include "home/hub/fish_tasks.h"
#include "home/hub/hub.h"
#include "home/star_map/star_map_panel.h"

namespace tilva {
namespace {

constexpr char kFishButtonSound[] = "fizzpopperbutton";
constexpr char kFishShopSeenKey[] = "tilvaClickBuyFish";

/// The 300-level event: its button shows from this pass level, until its last level is played.
constexpr int kLadderOpenLevel = 20;
constexpr int kLadderLastLevel = 300;
constexpr UserData::Value<int> kLadderLevel{"tilvamyhdlevelindex", 1};

constexpr int kFreeRewardAfterLevel = 14;
constexpr char kFreeRewardVideo[] = "mapfreeads";

constexpr int kKeyChestSeconds = 3 * 24 * 3600;

constexpr float kRatingDelay = 1.7f;
constexpr float kUnlockDelay = .5f;

}  // namespace

// Points the stored selection at the passed level before the panel opens; LastOpenPlayUI opens the
// same panel but leaves the selection alone.
void LevelSceneUI::ClcikOpenPlayUI() {
  AudioManage::Bt();
  UserData::DB_SelectLevel.Set(UserData::DB_PassLevel.Get());
  MyUiManager::OpenUI(panel::kPlay);
}

void LevelSceneUI::LastOpenPlayUI() { MyUiManager::OpenUI(panel::kPlay); }

void LevelSceneUI::SettingClick() {
  AudioManage::Bt();
  if (!isAnimIng) MyUiManager::OpenUI(panel::kSettings);
}

// The click sounds even when the tap is refused, during a flight or under the guide's mask.
void LevelSceneUI::ClickCrownUI() {
  AudioManage::Bt();
  if (!isAnimIng && !isMaskIng) MyUiManager::OpenUI(panel::kCrowns);
}

void LevelSceneUI::ClickSignUI() {
  AudioManage::Bt();
  if (!isAnimIng && !isMaskIng) MyUiManager::OpenUI(panel::kSignIn);
}

void LevelSceneUI::ClickFreeUI() {
  AudioManage::Bt();
  if (!isAnimIng && !isMaskIng) MyUiManager::OpenUI(panel::kFreeRewards);
}

void LevelSceneUI::clickhuodong100() {
  AudioManage::Bt();
  MyUiManager::OpenUI(panel::kLadder);
}

void LevelSceneUI::ClickOpenStarMapPanel() {
  AudioManage::Bt();
  MyUiManager::OpenUI<StarMapPanel>();
}

void LevelSceneUI::ClickCat() {
  AudioManage::Bt();
  if (UserData::DB_PassLevel.Get() < UserData::CatOpenLevel) MyUiManager::OpenUI(panel::kCatWarn);
}

void LevelSceneUI::ClickFishrenwu() {
  AudioManage::PlayME(kFishButtonSound);
  MyUiManager::OpenUI<RenwuPanel>();
}

void LevelSceneUI::ClickBuyFish() {
  AudioManage::PlayME(kFishButtonSound);
  fishtips->SetActive(false);
  services().store.SetString(kFishShopSeenKey, "1");
}

void LevelSceneUI::clickdownweiyu() { AudioManage::Bt(); }

void LevelSceneUI::RefreshSignRedPoint() { redPoint_SignObj->SetActive(!UserData::DB_SignOk.Get()); }

void LevelSceneUI::reshd100() {
  const bool open = UserData::DB_PassLevel.Get() >= kLadderOpenLevel;
  // Both limits are inclusive: pass level 19 hides the button and 20 can show it, while ladder
  // level 300 still shows it and 301 hides it.
  hd100obj->SetActive(open && kLadderLevel.Get() <= kLadderLastLevel);
}

void LevelSceneUI::fishrenwuhongdianCheck() {
  tiphongdianrenwufish->SetActive(false);
  if (checkreturnweiyu()) tiphongdianrenwufish->SetActive(true);
}

bool LevelSceneUI::checkreturnweiyu() const {
  for (const FishTask& task : kFishTasks) {
    // One finished task not yet claimed today is enough to light the dot, so the search stops at
    // the first.
    if (FishTaskProgress(task) >= task.feedings && !FishTaskClaimedToday(task)) return true;
  }
  return false;
}

void LevelSceneUI::RefreshBox() {
  if (chests.refresh_stars) chests.refresh_stars({});
  const bool video = chests.free_video_ready && chests.free_video_ready();
  // Needs pass level 15 or more as well as a ready video; an unset free_video_ready counts as no
  // video.
  freeObj->SetActive(UserData::DB_PassLevel.Get() > kFreeRewardAfterLevel && video);
}

void LevelSceneUI::OpenKeyActive() {
  UserData::DB_QelKeyWinCount.Set(0);
  // Stores a time in the future, 259200 seconds from now, and not the moment of opening.
  UserData::DB_QelKeyBoxLastTime.Set(Ulti::GetCurrentSecond() + kKeyChestSeconds);
  UserData::DB_QelKeyBoxCount.Set(1);
}

Sequence LevelSceneUI::HaoPing(int signCount) {
  co_await Seconds(kRatingDelay);
  // The flag is read after the wait, so a change made during those 1.7 seconds still counts.
  if (signCount == 1 && !UserData::DB_qelHaoPing1Pane2.Get()) MyUiManager::OpenUI(panel::kRating);
}

Sequence LevelSceneUI::OpenUnLockUIIE(int item) {
  co_await Seconds(kUnlockDelay);
  AudioManage::Play3DME("ui_sign7");
  MyUiManager::OpenUI<UnlockPanel>({item});
}

}  // namespace tilva
