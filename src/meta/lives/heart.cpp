/*
 * Shows the lives counter and drives the life clock while it exists. OnUpdate calls Tick about
 * once a second; Tick lets life_clock give a life that is due, then redraws through UpdateHeart if
 * the stored count or the state differs from what was last shown. The lives and the due time are
 * kept in UserData, so the counter holds only its last picture of them, and UseHeart and Refill
 * also work when no counter exists.
 */
#include "meta/lives/heart.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "home/counters/counter_view.h"
#include "home/flights/reward_cards.h"
#include "meta/lives/life_clock.h"
#include "meta/lives/lives_panels.h"

namespace tilva {
namespace {

using UserData::GetUserLoveCount;
using UserData::iLoveMaxAll;

constexpr float setUpdateTime = 1;
constexpr int kDebugInfiniteSeconds = 5;

/// Lives that are put aside.
constexpr UserData::Value<int> kStash{.key = "tilvaquenbrol_Stach", .on_write = UserData::CapAt<15>};

}  // namespace

Heart::Heart() {
  const CounterView view = CounterView::Build(object(), "lives", "icons/life", {this, &Heart::Click});
  getHeartTimeText = view.number;
  addImage = view.plus;
  animator = view.animator;
  collectParticle = view.sparks;
  const kit::Box icon(view.icon);
  heartCountText = icon.Styled("", kit::Outlined(52, Color::Hex(0x8c1026)), {}).At(0, 2);
  infiniteImage = icon.Icon("icons/life_infinite", 112);
  // One badge serves as both object and label: dot switches it on and off, dotText writes its
  // number.
  const auto badge = icon.RedDot("", 46).At(38, 36);
  dot = badge;
  dotText = badge;
}

void Heart::OnCreate() {
  heart = this;
  UserData::add_hearts = {this, &Heart::AddHeart};
  Send_Item::lives_arrived.Connect(this, &Heart::CollectParticle);
  beforeInfi = UserData::GetLoveInfinite() > 0;
  FirstAddHeart();
  ShowStash();
}

void Heart::OnAppPause(bool paused) {
  // Tick gives at most one life a call, so the lives that fell due during a pause need CatchUp.
  if (!paused) FirstAddHeart();
}

void Heart::FirstAddHeart() {
  life_clock::CatchUp();
  UpdateHeart();
}

void Heart::OnUpdate() {
  if (Configuration::debugmode) ReadDebugKeys();
  updateTimer += kFrameSeconds;
  if (!HasCome(setUpdateTime, updateTimer)) return;
  // The rest beyond a second is dropped, which delays no life for long, as the due time is stored
  // and not counted here.
  updateTimer = 0;
  Tick();
}

void Heart::Tick() {
  // The clock rests under infinite lives. Once they are over, beforeInfi is cleared at once so
  // that their end is handled a single time.
  if (CurrentState() != DisplayState::infinite) {
    if (beforeInfi) UserData::AddLoveInfinite(0);
    beforeInfi = false;
    if (getTime) life_clock::Tick();
  }
  // Lives also come from gifts and purchases, which know nothing of this counter.
  if (shown_lives_ != GetUserLoveCount() || displayState != CurrentState()) UpdateHeart();
  if (getTime || displayState == DisplayState::infinite) UpdateText();
}

bool Heart::UseHeart() {
  if (!life_clock::Spend()) return false;
  if (heart) heart->UpdateHeart();
  return true;
}

void Heart::Refill() { heart ? heart->AddHeart(iLoveMaxAll) : UserData::AddLoveFull(); }

void Heart::AddHeart(int lives) {
  life_clock::Add(lives);
  UpdateHeart();
}

Heart::DisplayState Heart::CurrentState() {
  if (UserData::GetLoveInfinite() > 0) return DisplayState::infinite;
  return GetUserLoveCount() >= iLoveMaxAll ? DisplayState::full : DisplayState::time;
}

void Heart::UpdateHeart() {
  shown_lives_ = GetUserLoveCount();
  heartCountText->SetNumber(std::min(shown_lives_, iLoveMaxAll));
  UpdateState();
  // getTime depends on the state just set. The clock must be started before UpdateText, since with
  // no due time the countdown would read as zero.
  getTime = displayState == DisplayState::time;
  if (getTime) life_clock::StartIfStopped();
  UpdateText();
}

void Heart::UpdateState() {
  displayState = CurrentState();
  heartCountText->object().SetActive(displayState != DisplayState::infinite);
  infiniteImage->SetActive(displayState == DisplayState::infinite);
  addImage->SetActive(displayState == DisplayState::time);
}

void Heart::UpdateText() { getHeartTimeText->SetText(life_clock::Countdown()); }

void Heart::Click() {
  Buttons::Click();
  if (GetUserLoveCount() < iLoveMaxAll) {
    MyUiManager::OpenUI<BuyLovePanelUI>();
  } else {
    MyUiManager::OpenUI<AddFreeHeartPanel>();
  }
}

void Heart::CollectParticle() { collectParticle->Play(); }

void Heart::PlayCollect() {
  CollectParticle();
  animator->Play("bump");
}

void Heart::SetInfinite() {
  UserData::AddLoveInfinite(kDebugInfiniteSeconds);
  beforeInfi = true;
  UpdateHeart();
}

void Heart::RemoveInfinite() {
  UserData::AddLoveInfinite(-UserData::GetLoveInfinite());
  UpdateHeart();
}

void Heart::ReadDebugKeys() {
  if (input().WentDown(KeyOf('H'))) AddToStash();
  if (input().WentDown(KeyOf('J'))) UseStash();
  if (input().WentDown(KeyOf('K'))) GrantItem(item::kInfiniteLives, 1);
}

void Heart::AddToStash() {
  kStash.Add(1);
  ShowStash();
}

void Heart::UseStash() {
  // With four lives put aside and two missing, two move and two stay. An empty stash or a full set
  // gives zero or less and changes nothing.
  const int lives = std::min(kStash.Get(), iLoveMaxAll - GetUserLoveCount());
  if (lives <= 0) return;
  kStash.Add(-lives);
  AddHeart(lives);
  ShowStash();
}

void Heart::ShowStash() {
  dot->SetActive(kStash.Get() > 0);
  dotText->SetNumber(kStash.Get());
}

}  // namespace tilva
