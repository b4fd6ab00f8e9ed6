#include "home/flights/straight_flights.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/board_sounds.h"
#include "home/counters/counter_view.h"
#include "home/counters/gold.h"
#include "home/counters/play_button.h"
#include "home/flights/animation_layer.h"
#include "home/widgets/flipbook.h"

namespace tilva {
namespace {

constexpr float kUnitsPerSecond = 10;
constexpr float kCoinSide = 100;

constexpr float kItemSide = 190;
constexpr float kBobRate = 1.5f;
constexpr float kBobHeight = 50;
/// How fast the icon stops bobbing when it flies home.
constexpr float kSettleRate = 6;
constexpr float kCoinCountTime = 2;
constexpr int kCoinsPerItem = 10;
constexpr float kCoinInterval = .2f;

}  // namespace

bool StraightFlight::Step() {
  if (stopTime > 0) {
    stopTime -= DeltaTime();
    return false;
  }
  const Vec2 here = object().WorldPosition();
  const Vec2 goal = target->WorldPosition();
  const float step = kUnitsPerSecond * speed * DeltaTime();
  object().SetWorldPosition(MoveTowards(here, goal, step));
  return glm::distance(here, goal) <= step;
}

GoldAni& GoldAni::Build(Object& object) {
  auto& coin = object.Add<GoldAni>();
  coin.animating = AddSpinningCoin(object, kCoinSide);
  return coin;
}

void GoldAni::OnUpdate() {
  if (!Step()) return;
  object().Destroy();
  end();
  AudioManager::PlayAudio("coin_collect");
  if (locking_layer) locking_layer->RemoveAllAni();
  AddToShownNumber(*Gold::gold->goldCountText, value);
  // The last to land leaves the stored coins, which a full stock may have taken fewer of than flew.
  const AnimationLayer* layer = AnimationLayer::animationLayer.get();
  if (!layer || layer->CoinsInFlight() == 0) Gold::gold->UpdateGold();
  Gold::gold->PlayCollect();
}

UnlockAreasBoxItmeAni& UnlockAreasBoxItmeAni::Build(Object& object) {
  auto& item = object.Add<UnlockAreasBoxItmeAni>();
  const auto icon = kit::Box(object).Icon({}, kItemSide);
  item.image = icon;
  item.itemCountText = icon.Label("", 60, 230).At(0, -105);
  item.goldCountText = icon.Label("", 60, 230).At(0, -105).Hidden();
  return item;
}

void UnlockAreasBoxItmeAni::ShowCount(std::string_view text) { itemCountText->SetText(text); }

void UnlockAreasBoxItmeAni::ShowCoins(int coins) {
  goldCount = coins;
  goldCountText->object().SetActive(true);
}

bool UnlockAreasBoxItmeAni::ShowsCoins() const { return goldCountText->object().IsActive(); }

void UnlockAreasBoxItmeAni::SendHome(float delay) {
  if (ShowsCoins()) return BurstIntoCoins();
  SendTo(*locking_layer->playTransform, delay);
}

void UnlockAreasBoxItmeAni::SendTo(Object& home, float delay) {
  target = home;
  destroy = true;
  speed = 1;
  stopTime = delay;
}

void UnlockAreasBoxItmeAni::BurstIntoCoins() {
  for (int index = 0; index < kCoinsPerItem; ++index) {
    GoldAni& coin = locking_layer->AddGoldAni(*locking_layer->animationParent);
    coin.object().SetWorldPosition(image->object().WorldPosition());
    coin.target = locking_layer->goldButton;
    coin.stopTime = index * kCoinInterval;
    // Shares of a tenth each would leave the counter short of what was paid; the rest goes to the first.
    coin.value = goldCount / kCoinsPerItem + (index < goldCount % kCoinsPerItem);
  }
  object().Destroy();
}

void UnlockAreasBoxItmeAni::OnUpdate() {
  if (ShowsCoins()) CountCoins();
  Bob();
  if (!Step() || !destroy) return;
  object().Destroy();
  end();
  if (!ShowsCoins()) AudioManager::PlayAudio("pass_step_up_bar_change");
}

void UnlockAreasBoxItmeAni::CountCoins() {
  // In doubles, for the share of a large amount can pass what an int holds before it is cut to the amount.
  const double counted =
      std::min(static_cast<double>(goldCount) / kCoinCountTime * t, static_cast<double>(goldCount));
  goldCountText->SetNumber(static_cast<long long>(counted));
  if (!std::exchange(playGoldAudio, true)) AudioManager::PlayAudio("homecoin_appear");
}

void UnlockAreasBoxItmeAni::Bob() {
  t += kBobRate * DeltaTime();
  Object& icon = image->object();
  icon.At(0,
          destroy ? icon.AnchoredPosition().y * (1 - kSettleRate * DeltaTime()) : kBobHeight * std::sin(t));
}

void UnlockAreasBoxItmeAni::OnDestroy() {
  // When the scene unloads, these may have gone first.
  if (!locking_layer || locking_layer->object().IsBeingDestroyed()) return;
  locking_layer->RemoveAllAni();
  if (PlayButton::self) PlayButton::self->PlayCollectedAni();
}

}  // namespace tilva
