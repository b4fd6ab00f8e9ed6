/*
 * Runs the frame of the tab hub: its opening, its pages and tabs, its fit to the screen, and the
 * way in from `home`. OnStart begins Opening, which prepares the tab slots, goes to the main page,
 * fits the layout and then brings the texts, red dots and rewards up to date. A page change goes
 * from a tab or an icon to the pager, which reports the page through `funChangePage`, and that
 * callback moves the tabs. What the store's rewards ask about counters is passed on to the top
 * bar.
 */
#include "home/hub/hub.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/tween.h"
#include "engine/ui/slider.h"
#include "foundation/boot/game_entry.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "home/hub/hub_layout.h"
#include "home/hub/map_areas.h"
#include "home/hub/page_scroller.h"
#include "home/hub/top_bar.h"

namespace tilva {
namespace {

constexpr float kSlotY = 20;
constexpr float kSlotPitch = 120;
constexpr float kSelectedScale = 1;
constexpr float kOtherScale = .7f;

constexpr float kIconScale = 1.2f;
constexpr float kShownLabelY = -90;
constexpr float kHiddenLabelY = -200;

constexpr int kMostOverlayWaits = 20;
constexpr float kOverlayPoll = .1f;
constexpr float kTallTopY = -70;

constexpr float kSliderShare = 2.5f;
constexpr float kMostSlider = .4f;

}  // namespace

void LevelSceneUI::OnCreate() {
  instance = this;
  current = this;
  if (!ListMapObj.empty()) ListMapObj.front()->object().SetActive(false);
  fishtips->SetActive(services().store.GetString("tilvaClickBuyFish").empty());
  tlivamatchAPI::InitGa();
}

void LevelSceneUI::OnDestroy() {
  // Another hub may have taken `current` in the meantime, and its entry must stay.
  if (current.get() == this) current = nullptr;
}

void LevelSceneUI::OnStart() { StartSequence(Opening()); }

Sequence LevelSceneUI::Opening() {
  if (tlivamatchAPI::hidevip && services().store.GetInt("tilvapayvipfish") == 0) vipobj->SetActive(false);
  // Has to come before the page callback is set below, because that callback lays the tabs on the
  // slots that initbt fills.
  initbt();
  shipei();
  ResTaskTip();
  InitUIScale();
  SetMapObj();
  fishrenwuhongdianCheck();
  AudioManage::BG_PlayLevel();
  toppanelthis->ShowTop();
  // After the hub's own change to the middle page, so that only the pager's start lays out the tabs.
  levelScrollView->funChangePage = {this, &LevelSceneUI::OnScrollViewChangePageCallback};
  RefreshSignRedPoint();
  RefreshBox();
  levelText->SetText(Text("Level") +
                     std::to_string(UserData::DB_PassLevel.Get() + UserData::PassLevelOld1.Get()));
  // The exchange stands first in the condition, so this opening uses up the flag even when the
  // day's sign-in is done and no panel opens.
  if (std::exchange(isLoadInThis, false) && !UserData::DB_SignOk.Get()) MyUiManager::OpenUI(panel::kSignIn);
  // Waits for the loading overlay to go, for at most 20 times .1 = 2 seconds, and then goes on
  // regardless, so that an overlay that stays cannot hold back the rewards.
  for (int wait = 0; wait < kMostOverlayWaits && LoadingObj::instance; ++wait) co_await Seconds(kOverlayPoll);
  RefreshCoinStar(false, {});
  reshd100();
}

void LevelSceneUI::initbt() {
  btnPosList.clear();
  for (int slot = 0; slot <= kHubPages; ++slot) {
    // Six slots for five pages: x runs from -300 to 300 in steps of 120.
    btnPosList.push_back({(static_cast<float>(slot) - 2.5f) * kSlotPitch, kSlotY});
  }
  ChangePage(kHubMainPage, true);
}

void LevelSceneUI::ChangePage(int index, bool init) {
  AudioManage::Bt();
  if (index == kHubWorldPage) {
    phbUI->SetActive(true);
    if (open_world_page) open_world_page();
  }
  selectBtnIndex = index;
  levelScrollView->ChangePage(index, true, init);
}

// Unlike ChangePage, this does nothing further while `isAnimIng` or `isMaskIng` is set, and it
// leaves `selectBtnIndex` as it was. IconScale takes care of opening the world page.
void LevelSceneUI::DownBtClick(int i) {
  AudioManage::Bt();
  if (isAnimIng || isMaskIng) return;
  IconScale(i);
  levelScrollView->ChangePage(i, true, true);
}

void LevelSceneUI::SelectBtn(int index) { IconScale(index); }

void LevelSceneUI::IconScale(int index) {
  if (index == kHubWorldPage) {
    phbUI->SetActive(true);
    if (open_world_page) open_world_page();
  }
  lastIndex = index;
  // Only indices 0 to 2 have an icon. For the world page, index 4, none is selected: all icons
  // return to scale 1 and their labels are hidden.
  for (int k = 0; k < std::ssize(HomeDownBtImg); ++k) {
    const bool selected = k == index;
    tween::Scale(*HomeDownBtImg[k], selected ? kIconScale : 1, .2f);
    HomeDownText[k]->SetActive(selected);
    tween::MoveAnchored(*HomeDownText[k], {0, selected ? kShownLabelY : kHiddenLabelY}, .5f);
  }
}

void LevelSceneUI::OnScrollViewChangePageCallback(int iPage) {
  for (const TabPlace& place : LayTabs(iPage, btnPosList)) {
    MainBtn& button = *btnList[place.button];
    // A second change can come while the tabs still move. The running tweens are ended first, or
    // old and new ones would pull at the same tab.
    tween::Kill(button.object());
    tween::MoveLocal(button.object(), place.position, place.seconds);
    tween::Scale(button.object(), place.selected ? kSelectedScale : kOtherScale, .3f);
    tween::Kill(*button.label);
    tween::Fade(*button.label, place.selected ? 1.f : 0.f, place.selected ? .3f : .15f);
    // There are four separators for five tabs, so a place for the last tab must come without
    // `separator_x`, or the index would pass the end of `lineList`.
    if (place.separator_x) tween::MoveLocal(*lineList[place.button], {*place.separator_x, 0}, .3f);
  }
}

void LevelSceneUI::OnScrollScrollBarValueChange(float value) {
  // A value of .5 gives .2. From 1 upwards the slider stays at .4, and below 0 it stays at 0.
  slider->SetValue(std::clamp(value / kSliderShare, 0.f, kMostSlider));
}

bool LevelSceneUI::GetFullWindow() const {
  const Vec2 screen = ScreenSize();
  return static_cast<int>(screen.y) / static_cast<int>(screen.x) > 1.86;
}

void LevelSceneUI::InitUIScale() {
  const Vec2 screen = ScreenSize();
  // The shape is width over height: a screen of 1080 by 1920 gives .5625.
  const PageLayout layout = LayPages(screen.x / screen.y);
  content->SetSize(layout.strip);
  const auto place = [&](Object& background, float x) {
    // Only x and the size come from the layout; the y that the background already has is kept.
    background.SetAnchoredPosition({x, background.AnchoredPosition().y}).SetSize(layout.page);
  };
  for (int page = 0; page < kHubPages; ++page) {
    place(*pageBGs[page], layout.page_x[page]);
    // Every content but the first takes the height of page 1's background.
    const float y = pageBGs[page == 0 ? 0 : 1]->AnchoredPosition().y;
    pageObjs[page]->SetAnchoredPosition({layout.page_x[page], y}).SetSize(layout.page);
  }
  place(*leftBG, layout.left_x);
  place(*rightBG, layout.right_x);
  if (GameEntry::GetFullWindow()) tween::MoveAnchored(*topTrs, {0, kTallTopY}, .01f);
}

void LevelSceneUI::Refresh() { toppanelthis->Refresh(); }

void LevelSceneUI::RefreshAnim(float seconds) { toppanelthis->RefreshAnim(seconds); }

Vec2 LevelSceneUI::CoinTarget() const { return toppanelthis->GetCoinTargetPos().WorldPosition(); }

Object& LevelSceneUI::StarCounter() const { return *toppanelthis->starCounter; }

Object& LevelSceneUI::StarIcon() const { return toppanelthis->GetFishTargetPos(); }

Label& LevelSceneUI::StarNumber() const { return *toppanelthis->fishstarText; }

void LevelSceneUI::RefreshStars() { toppanelthis->resfishcoin(); }

void MainBtn::OnClickBtn() {
  if (LevelSceneUI::instance) LevelSceneUI::instance->ChangePage(iPage, false);
}

void home::click() {
  if (UserData::DB_InitInGame.Get()) {
    // Set before the load begins, because the hub's Opening reads it to decide whether to offer
    // the sign-in.
    LevelSceneUI::isLoadInThis = true;
    Transition::LoadLevel(SceneType::HomeMap, 1, {}, true);
    return;
  }
  // Stored before the level loads, so that the next tap takes the branch above and opens the hub.
  UserData::DB_InitInGame.Set(true);
  Transition::LoadLevel(SceneType::tilvamatch3, 1, {}, true);
}

}  // namespace tilva
