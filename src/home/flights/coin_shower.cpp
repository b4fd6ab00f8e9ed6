/*
 * Flies showers of coins along curves, either into the coin counter or between any two points.
 * Both kinds run as sequences that spawn a `CollectCoinUI` at a fixed interval, give it a slightly
 * scattered start, and learn of its landing through its `end`. `UI_Main_Send_Coin` works in world
 * units and counts the shown number up, while `CreateCoinToCoinBar` works in its parent's pixels
 * and leaves any counting to its listeners.
 */
#include "home/flights/coin_shower.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/widgets/coin_spin.h"
#include "home/counters/counter_view.h"
#include "home/counters/gold.h"

namespace tilva {
namespace {

constexpr float kCoinSide = 110;

// Into the counter, in world units.
constexpr float kCounterInterval = .07f;
constexpr float kCounterScatter = .2f;
constexpr float kCounterDip = 3;

// Between two points, in pixels.
constexpr float kBarInterval = .05f;
constexpr float kBarScatter = 50;
constexpr float kBarDip = 300;
constexpr int kBarSwing = 200;
constexpr float kBarEndDelay = .5f;

Vec2 Scattered(Vec2 point, float radius) {
  // Drawn in a statement of its own, because C++ does not fix the order in which the arguments of
  // one call are evaluated.
  const float x = LooksRandom().Float(-radius, radius);
  return point + Vec2(x, LooksRandom().Float(-radius, radius));
}

}  // namespace

CollectCoinUI& CollectCoinUI::Build(Object& object) {
  object.SetSorting(Layer::kOverPanel).SetSize({kCoinSide, kCoinSide}).Add<CoinSpin>();
  return object.Add<CollectCoinUI>();
}

void CollectCoinUI::OnCreate() { AudioManager::PlayAudio("homecoin_appear"); }

// Places the coin at once, so `worldPosition` has to be set before this call.
void CollectCoinUI::New(Vec2 a, Vec2 b, Vec2 c) {
  curve_[0] = a;
  curve_[1] = b;
  curve_[2] = c;
  Place();
}

void CollectCoinUI::Place() {
  const Vec2 point = Bezier(curve_[0], curve_[1], curve_[2], pace_.progress());
  worldPosition ? object().SetWorldPosition(point) : object().SetLocalPosition(point);
}

void CollectCoinUI::OnUpdate() {
  if (!pace_.Advance()) return;
  Place();
  if (!pace_.HasArrived()) return;
  object().Destroy();
  end();
  AudioManager::PlayAudio("coin_collect");
}

void UI_Main_Send_Coin::Run(int count, int endcoin, Vec2 start, Object& coinNode) {
  targetCount = endcoin;
  // The division drops the remainder, which the last coin makes good. From 100 to 250 with 8
  // coins, each adds 150 / 8 = 18; seven bring the number to 226, and the last sets 250. The test
  // keeps a count of 0 from dividing by zero.
  onecount = count == 0 ? 0 : (endcoin - ShownNumber(*Gold::gold->goldCountText)) / count;
  StartSequence(Launch(count, start, coinNode));
}

Sequence UI_Main_Send_Coin::Launch(int count, Vec2 start, Ref<Object> coinNode) {
  // Read once for the whole shower, so coins launched later do not follow a counter that moves.
  const Vec2 target = Gold::gold->coinNode->WorldPosition();
  for (; count > 0; --count) {
    co_await Seconds(kCounterInterval);
    CollectCoinUI& coin = coinNode->Spawn("coin", CollectCoinUI::Build);
    const Vec2 from = Scattered(start, kCounterScatter);
    coin.worldPosition = true;
    coin.New(from, from + Vec2(LooksRandom().Int(-2, 2), -kCounterDip), target);
    // `count` runs down, so 1 marks the coin launched last.
    coin.end = {this, count == 1 ? &UI_Main_Send_Coin::LandLastCoin : &UI_Main_Send_Coin::LandCoin};
    AudioManage::Play3DME("ui_coin_reward");
  }
}

void UI_Main_Send_Coin::LandCoin() {
  AddToShownNumber(*Gold::gold->goldCountText, onecount);
  Gold::gold->PlayCollect();
}

// Sets the number rather than adding to it, which removes the rounding of `onecount`.
void UI_Main_Send_Coin::LandLastCoin() {
  Gold::gold->goldCountText->SetNumber(targetCount);
  DestroyComponent();
  end();
}

void CreateCoinToCoinBar::OnCreate() {
  // A later instance removes its whole object, and `self` goes on naming the first.
  if (self) return object().Destroy();
  self = this;
  KeepAcrossScenes(object());
}

void CreateCoinToCoinBar::Run(int count, Vec2 start, Vec2 target, Object& parent) {
  // `shower_` doubles as the mark that a shower is running; a call made meanwhile is dropped, not
  // queued.
  if (!shower_) shower_ = StartSequence(Shower(count, start, target, parent));
}

Sequence CreateCoinToCoinBar::Shower(int count, Vec2 start, Vec2 target, Ref<Object> parent) {
  Ref<CollectCoinUI> coin;
  for (; count > 0; --count) {
    co_await Seconds(kBarInterval);
    if (!parent) co_return;
    // Only the newest coin is remembered. Its reference empties once the coin is destroyed, which
    // is what the loop below waits for.
    coin = parent->Spawn("coin", CollectCoinUI::Build);
    const Vec2 from = Scattered(start, kBarScatter);
    coin->New(from, from + Vec2(LooksRandom().Int(-kBarSwing, kBarSwing), -kBarDip), target);
    coin->end = {this, [this] { coin_landed(); }};
  }
  while (coin) co_await NextFrame();
  co_await Seconds(kBarEndDelay);
  // Cleared before `end`, so that a handler can start the next shower straight away.
  shower_ = nullptr;
  end();
}

}  // namespace tilva
