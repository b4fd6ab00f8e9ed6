/*
 * Runs the home's pages as a strip, side by side. sliderPosition is where the strip should be, and
 * the pages follow it: SetIndex moves it to the chosen page and sets pageMoveing, after which
 * OnUpdate calls SliderMove until the pages arrive. OnUpdate also passes touches on to Press,
 * DecideDirection, Drag and Release. startX gives a page's place in page widths, and both the
 * slider's goal and the pages' positions come from it.
 */
#include "home/pager/pages.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/game_time.h"
#include "engine/ui/scroll_view.h"
#include "foundation/network/remote_configuration.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/configuration.h"
#include "home/decoration/areas_page.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/pager/mover.h"
#include "home/pages/settings_page.h"
#include "home/pages/shop_page.h"

namespace tilva {
namespace {

/// It is its own inverse.
constexpr int kPageOfButton[kPageCount] = {2, 1, 0, 3, 4};
constexpr float kPassPollSeconds = .3f;
/// The glide ends when a frame's step is shorter.
constexpr float kLeastStep = .002f;
/// Width to height.
constexpr float kTallScreen = .5f;

constexpr char kDebugEntryKey[] = "tilvahomedebug";
constexpr int kTapsToShowDebug = 15;
constexpr int kTapsToHideDebug = 20;

bool HasDebugPanel() {
  const auto& kinds = MyUiManager::Registered();
  return std::ranges::find(kinds, panel::kDebug, &PanelKind::name) != kinds.end();
}

}  // namespace

void Pages::OnCreate() {
  pages = this;
  MyUiManager::PanelShown.Connect(this, &Pages::OpenPanel);
  MyUiManager::PanelClosed.Connect(this, &Pages::ClosePanel);
  ScreenResized().Connect(this, &Pages::ReadDevisCode);
  if (!Configuration::teamMode) {
    for (const int hidden : {1, 3}) recs[hidden]->SetActive(false);
    // Shop and settings move up beside the main page, into the gaps of the hidden pages.
    // PutPagesAround reads startX, so it comes after.
    startX[kShopPage] = -1;
    startX[kSettingsPage] = 1;
  }
  PutPagesAround({0, 0});
}

void Pages::OnStart() {
  ReadDevisCode();
  debugobj->SetActive(services().store.GetInt(kDebugEntryKey) == 1 && HasDebugPanel());
  PollPass();
  DownloadRemoteConfigurationOnce();
}

void Pages::OnUpdate() {
  PollPass();
  if (input().WentDown()) Press();
  if (input().IsHeld() && !detectionMouseMoveDirection) DecideDirection();
  // One branch a frame: a release goes before a drag, and the glide waits while a drag moves the
  // pages.
  if (input().WentUp()) {
    Release();
  } else if (slider && !IsLocked()) {
    Drag();
  } else if (pageMoveing) {
    SliderMove(false);
  }
  if (runTimePageScale) FollowResize();
}

void Pages::AddControl() {
  AddcontrolOnly();
  InputMask();
}

void Pages::RemoveControl() {
  RemovecontrolOnly();
  InputMask();
}

void Pages::InputMask() {
  if (inputMask) inputMask->SetActive(control > 0);
}

// A panel closed without having been counted open would leave the count below 0, and no swipe could begin
// again: the count stops at 0.
void Pages::ClosePanel() { allOpenedUI = std::max(allOpenedUI - 1, 0); }

// Works both ways: button 0 is page 2, and page 0 is button 2. An index out of range comes back
// unchanged.
int Pages::GetIndeInPages(int index) {
  return index >= 0 && index < kPageCount ? kPageOfButton[index] : index;
}

float Pages::PageWidth() const { return recs[kMainPage]->Size().x; }

// The strip moves against the page: at a width of 1080, a page with startX -1 stands at -1080, and
// a slider at 1080 brings it to the middle.
float Pages::SliderX(int page) const { return -PageWidth() * startX.at(page); }

void Pages::SetIndex(int page) {
  LogDebug("Pages index {}", page);
  if (page == index) return;
  sliderPosition->SetLocalPosition({SliderX(page), 0});
  index = page;
  pageMoveing = true;
}

void Pages::GoTo(int page) {
  // If a listener of the click has already set the page, SetIndex below returns at once. A page
  // out of range makes at() throw.
  bar->buttons.at(GetIndeInPages(page))->click();
  SetIndex(page);
}

void Pages::DirectToMainPage() {
  SetIndex(kMainPage);
  bar->SetIndex(GetIndeInPages(kMainPage));
  // Has to follow SetIndex, which may just have started a glide.
  pageMoveing = false;
  PutPagesAround(sliderPosition->LocalPosition());
}

void Pages::SliderMove(bool direct) {
  const Vec2 goal = sliderPosition->LocalPosition();
  if (direct) return PutPagesAround(goal);
  // The main page's place stands for that of the whole strip, which holds as long as its startX is
  // 0.
  const Vec2 here = recs[kMainPage]->LocalPosition();
  const float step = moveSpeed * glm::distance(here, goal) * kHomeGlideRate * kFrameSeconds;
  // The step shrinks with the way left, so the glide is ended at a least step and the pages are
  // put exactly on the goal.
  if (step < kLeastStep) pageMoveing = false;
  PutPagesAround(step < kLeastStep ? goal : MoveTowards(here, goal, step));
}

void Pages::PutPagesAround(Vec2 position) {
  for (int page = 0; page < kPageCount; ++page)
    recs[page]->SetLocalPosition(position - Vec2(SliderX(page), 0));
}

void Pages::FollowResize() {
  const Vec2 size = recs[kMainPage]->Size();
  // The exchange stores the new size and returns the old one, so the rest runs only after a
  // change. The goal depends on the page width and is computed again before the pages jump to it.
  if (size == std::exchange(beforeScreenSize, size)) return;
  sliderPosition->SetLocalPosition({SliderX(index), 0});
  SliderMove(true);
}

void Pages::SetListsScrolling(bool scrolling) {
  for (ScrollView* list : allScrollPage) list->SetAxes(scrolling ? Axes::kVertical : Axes::kNone);
}

void Pages::PollPass() {
  refreshPassTimer -= DeltaTime();
  if (refreshPassTimer > 0) return;
  refreshPassTimer = kPassPollSeconds;
  OpenOrClosePass();
}

void Pages::OpenOrClosePass() { pass->SetActive(pass_is_open()); }

void Pages::ReadDevisCode() {
  // 1080 by 2400 gives .45 and counts as tall; 1080 by 1920 gives about .56 and does not.
  const bool tall = ScreenSize().x / ScreenSize().y < kTallScreen;
  for (SidePage* page : std::initializer_list<SidePage*>{SettingPage::settingPage, ShopPage::shopPage,
                                                         AreasPage::areasPage.get()}) {
    if (page != nullptr) tall ? page->TopToDownButtonClick() : page->TopToUpButtonClick();
  }
  if (MainPageAnimationShow* main = MainPageAnimationShow::mainPage) {
    tall ? main->TopToDownButtonClick() : main->TopToUpButtonClick();
  }
}

void Pages::clickopendebug() {
  if (HasDebugPanel()) MyUiManager::OpenUI(panel::kDebug);
}

void Pages::clickshowdebug() {
  // The count goes on after 15, so five more taps hide the entry and start the count again from 0.
  // The stored value is what OnStart reads to show the entry again.
  if (++indexdebug != kTapsToShowDebug && indexdebug != kTapsToHideDebug) return;
  const bool shown = indexdebug == kTapsToShowDebug;
  if (!shown) indexdebug = 0;
  debugobj->SetActive(shown && HasDebugPanel());
  services().store.SetInt(kDebugEntryKey, shown);
}

}  // namespace tilva
