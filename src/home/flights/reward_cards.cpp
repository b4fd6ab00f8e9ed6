/*
 * Presents granted items as cards that pop up, hold still and then leave. `UI_Main_Sends` deals
 * the cards with staggered delays and hold times, and each `Send_Item` then runs its own sequence,
 * `Fly`. Coin cards shrink where they are, while the others dash to the play button. One card of
 * each deal carries the callback that moves the home on.
 */
#include "home/flights/reward_cards.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/player/configuration.h"
#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/sound/board_sounds.h"
#include "home/counters/gold.h"
#include "home/counters/play_button.h"
#include "home/level_map/main_page_animation_show.h"

namespace tilva {
namespace {

constexpr float kHoldRate = 1.5f;
constexpr float kDashRate = 1.3f;
constexpr float kShrinkRate = 10;

constexpr float kDealInterval = .15f;
/// Each card holds still for this much less than the one before.
constexpr float kHoldStep = .35f;
constexpr int kMostCards = 5;

}  // namespace

std::string ItemAmountText(int id, int count) {
  return Ulti::getpidfortime(id) ? std::to_string(count) + "m" : "+" + std::to_string(count);
}

Send_Item& Send_Item::Build(Object& object) {
  auto& card = object.Add<Send_Item>();
  // At scale 0 the face cannot be seen, so the card can wait its turn in `Fly` unnoticed.
  const auto face = kit::Box(object).Group("card").Scaled(0);
  face.Icon("ui/glow", 380);
  card.reward = face.Icon({}, 210);
  card.targetCountText = face.Label("", 64, 220).At(50, -95);
  card.animator = object.Add<Animator>("home/reward_card");
  return card;
}

void Send_Item::Send(int id, int count, Vec2 sta, float wait) {
  reward->SetPicture(newImagereward::GetRewardSprite(id));
  targetCountText->SetText(ItemAmountText(id, count));
  start.x = sta.x + LooksRandom().Float(-.8f, .8f);
  start.y = sta.y + LooksRandom().Float(-.5f, 1);
  // Fixed here, before the wait, so the card flies to where the play button is now. The button
  // must exist even for a coin card, which never goes there.
  target = PlayButton::self->object().WorldPosition();
  object().SetWorldPosition(start);
  StartSequence(Fly(id, count, wait));
}

Sequence Send_Item::Fly(int id, int count, float wait) {
  co_await Seconds(wait);
  animator->Play("Send_Item_Show");
  AudioManager::PlayAudio("booster_appear");
  co_await Seconds(state1 / kHoldRate);
  if (id == item::kCoins) {
    // The coin counter gets the amount and the card's position, so the card itself has no need to
    // travel.
    Gold::gold->AddCoin(count, start);
    co_await Shrink();
  } else {
    co_await Dash();
    id == item::kInfiniteLives ? lives_arrived() : PlayButton::self->PlayCollectedAni();
  }
  AudioManager::PlayAudio("pass_step_up_bar_change");
  object().Destroy();
  end();
}

// Takes 1 / 1.3, or about .77 seconds. At t = .5 the share is 2 * (.375^.25 - 1), about -.43; it
// is back at 0 near t = .82 and approaches 1 at the end. The loop stops before drawing t = 1, so
// the card is destroyed just short of the target.
Sequence Send_Item::Dash() {
  for (float t = 0; (t += kDashRate * DeltaTime()) < 1;) {
    // Dips below 0, so that the card backs away before it goes.
    const float share = 2 * (std::pow(1.5f * t * t, t * t) - 1);
    object().SetWorldPosition(Lerp(start, target, share));
    co_await NextFrame();
  }
}

Sequence Send_Item::Shrink() {
  for (float t = 0; (t += kDashRate * DeltaTime()) < 1;) {
    // Works on the scale already reached, so the shrinking slows as it goes: at 60 frames a
    // second, each frame leaves five sixths of the size.
    object().SetScale(object().scale() * (1 - kShrinkRate * DeltaTime()));
    co_await NextFrame();
  }
}

void UI_Main_Sends::Send(int id, int count, int times) {
  for (int place = 0; place < times; ++place) {
    Send_Item& card = Deal(id, count, place);
    // With several cards this is the first to leave, so `SendEnd` can run while the others are
    // still on screen.
    if (place == times - 1) card.end = {this, &UI_Main_Sends::SendEnd};
  }
}

Send_Item& UI_Main_Sends::Deal(int id, int count, int place) {
  Send_Item& card = object().parent()->Spawn("card", Send_Item::Build);
  // The hold shortens faster than the deal's delay grows, which reverses the order of leaving.
  // Card 0 starts at 0 and holds for 2.75 / 1.5, leaving at about 1.83 seconds; card 4 starts at
  // .6 and holds for 1.35 / 1.5, leaving at 1.5. `state1` must be set before `Send`, whose
  // sequence reads it.
  card.state1 += (kMostCards - place) * kHoldStep;
  card.Send(id, count, object().WorldPosition(), place * kDealInterval);
  return card;
}

void UI_Main_Sends::SendEnd() {
  // The home with the level map first scrolls to the new level.
  if (!Configuration::mapstate) return tlivamatchAPI::openui();
  if (MainPageAnimationShow::mainPage) MainPageAnimationShow::mainPage->MoveToLevel();
}

// In debug mode, Q deals five random cards. They come from `Deal` rather than `Send`, so none of
// them calls `SendEnd`.
void UI_Main_Sends::OnUpdate() {
  if (!Configuration::debugmode || !input().WentDown(KeyOf('Q'))) return;
  for (int place = 0; place < kMostCards; ++place) {
    const int id = RulesRandom().Int(1, item::kCoins + 1);
    Deal(id, RulesRandom().Int(1, 501), place);
  }
}

}  // namespace tilva
