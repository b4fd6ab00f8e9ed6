/*
 * Animates the treasure hunt's flying icons: won items on their way into the widget, and a reward
 * that leaps out of it and travels on. The base class builds the icon, locks the home's input from
 * creation to destruction, and places the icon between two anchors. Each subclass sets picture and
 * amount, then starts a Fly sequence that moves the icon frame by frame, destroys it and calls
 * `end`. No progress or payment is stored here; the flights just tell the widget, the coin
 * counter, the heart or the play button to play their part.
 */
#include "meta/treasure_hunt/hunt_flights.h"

#include <algorithm>
#include <cmath>

#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/board_sounds.h"
#include "home/counters/gold.h"
#include "home/counters/play_button.h"
#include "home/pager/pages.h"
#include "meta/lives/heart.h"
#include "meta/treasure_hunt/hunt_widget.h"
#include "meta/treasure_hunt/task_progress.h"

namespace tilva {
namespace {

using zhenbao_TreasureHuntReward::TaskReward;

constexpr float kIconSide = 120;

// The items. Bends are in world units.
constexpr float kItemsPause = .5f;
constexpr float kItemsFlightTime = .6f;
constexpr Vec2 kItemsBend{-2, -2};

// The reward.
constexpr float kLeapTime = .5f;
constexpr Vec2 kLeapBend{-1, 3};
constexpr float kRewardPause = .5f;
constexpr float kLeaveTime = 1 / 1.5f;
/// The share of its size that a coin reward loses in a second, as its shower begins.
constexpr float kShrinkRate = 10;

/// Slower at both ends than a sine.
float LeapEase(float t) {
  // The inner sine runs from -1 to 1, so the outer one runs from -sin(1) to sin(1). Adding `reach`
  // and dividing by twice that brings it to 0 to 1, with .5 at t = .5.
  const float reach = std::sin(1.f);
  return (std::sin(std::sin(kPi * t - kPi / 2)) + reach) / (2 * reach);
}

/// Draws back before it dashes.
float DashEase(float t) {
  // The result is negative for most of the way: it falls to about -.43 near t = .63, then climbs
  // steeply to exactly 1 at t = 1. At t = 0 the power is 0 to the 0, which std::pow gives as 1, so
  // the dash starts at 0.
  const float p = t * t * t;
  return 2 * (std::pow(1.5f * p, p) - 1);
}

/// The share `t` of something that takes `seconds`, a frame later.
float Advanced(float t, float seconds) { return std::min(t + DeltaTime() / seconds, 1.f); }

}  // namespace

HuntFlight::HuntFlight() {
  const kit::Box box(object().SetSorting(Layer::kFlight));
  box.Rays(kIconSide * 2);
  const auto shown = box.Item({}, "", kIconSide);
  icon = shown;
  targetCountText = shown.label();
}

void HuntFlight::OnCreate() {
  // Kept, so that the lock is given back to the same pager that it was taken from.
  locked_ = Pages::pages;
  locked_->AddControl();
}

void HuntFlight::OnDestroy() {
  // When the home itself is being torn down, its lock no longer matters and the pager is left
  // alone.
  if (locked_ && !locked_->object().IsBeingDestroyed()) locked_->RemoveControl();
}

void HuntFlight::StandOn(const Object& anchor) {
  object().SetWorldPosition(anchor.WorldPosition()).SetScale(anchor.scale().x);
}

void HuntFlight::PlaceBetween(const Object& from, const Object& to, Vec2 bend, float way, float growth) {
  const Vec2 start = from.WorldPosition();
  // `way` 0 is the first anchor and 1 the second. It is separate from `growth`, so position can be
  // eased while the scale changes evenly.
  object().SetWorldPosition(Bezier(start, start + bend, to.WorldPosition(), way));
  object().SetScale(Lerp(from.scale().x, to.scale().x, growth));
}

void Book_Collected::Set(const TaskReward& task, Object& start, Object& send, int count) {
  StandOn(start);
  icon->SetPicture(newImagereward::GetBookCollectSpriteString(task.Collection));
  targetCountText->SetNumber(count);
  AudioManager::PlayAudio("cloche_upgrade");
  UI_Book::self->RedPlay();
  StartSequence(Fly(start, send));
}

Sequence Book_Collected::Fly(Ref<Object> start, Ref<Object> send) {
  co_await Seconds(kItemsPause);
  for (float t = 0; t < 1;) {
    // Advanced ends at exactly 1, so the last step lands on the target whatever the frame rate.
    // Squaring t makes the items gather speed, while their scale follows t itself.
    t = Advanced(t, kItemsFlightTime);
    PlaceBetween(*start, *send, kItemsBend, t * t, t);
    co_await NextFrame();
  }
  object().Destroy();
  end();
  UI_Book::self->PlayCollect();
  AudioManager::PlayAudio("booster_collect");
}

void UI_Book_SendTreasure::Send(const TaskReward& task, Object& start, Object& send) {
  // Hides the widget's own item while its copy is in the air; Fly shows it again at the end.
  UI_Book::self->item->SetActive(false);
  StandOn(start);
  icon->SetPicture(newImagereward::GetRewardSprite(task.RewardId));
  targetCountText->SetText(TaskRewardText(task));
  StartSequence(Fly(task.RewardId, task.RewardCount, start, send));
}

Sequence UI_Book_SendTreasure::Fly(int id, int count, Ref<Object> start, Ref<Object> send) {
  co_await Leap(start, send);
  UI_Book::self->RedPlay();
  co_await Seconds(kRewardPause);
  // Coins burst where the leap ended; infinite lives go to the heart, and any other reward to the
  // play button.
  if (id == item::kCoins) {
    co_await TurnIntoCoins(count);
  } else {
    co_await DashHome(id == item::kInfiniteLives);
  }
  AudioManager::PlayAudio("pass_step_up_bar_change");
  object().Destroy();
  end();
  UI_Book::self->item->SetActive(true);
}

Sequence UI_Book_SendTreasure::Leap(Ref<Object> start, Ref<Object> send) {
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t = Advanced(t, kLeapTime);
    PlaceBetween(*start, *send, kLeapBend, LeapEase(t), t);
  }
}

Sequence UI_Book_SendTreasure::TurnIntoCoins(int count) {
  Gold::gold->AddCoin(count, object().WorldPosition());
  for (float t = 0; t < 1; t = Advanced(t, kLeaveTime)) {
    co_await NextFrame();
    // Shrinks by a share of the present size, so it slows as the icon gets small: at 60 frames a
    // second each frame keeps about 83%. The max keeps a frame longer than .1 s from turning the
    // scale negative.
    object().SetScale(object().scale() * std::max(1 - kShrinkRate * DeltaTime(), 0.f));
  }
}

Sequence UI_Book_SendTreasure::DashHome(bool lives) {
  const Vec2 from = object().WorldPosition();
  // The target is read once, before the first step, so the dash does not follow it if it moves.
  const Vec2 to = (lives ? Heart::heart->object() : PlayButton::self->object()).WorldPosition();
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t = Advanced(t, kLeaveTime);
    object().SetWorldPosition(Lerp(from, to, DashEase(t)));
  }
  lives ? Heart::heart->CollectParticle() : PlayButton::self->PlayCollectedAni();
}

}  // namespace tilva
