/*
 * Keeps the stored coins and the number on the counter as two separate things. Adding and spending
 * change the store and refresh the label only when asked, which leaves room for a flight to count
 * it up. AddCoin only shows a gain: it puts up the "+n" and starts a shower, which is handed the
 * stored total, so the coins have to be stored before the call.
 */
#include "home/counters/gold.h"

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "home/counters/counter_view.h"
#include "home/flights/coin_shower.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

constexpr int kTestShowerCoins = 12;
constexpr float kPopupSeconds = 2;

/// How many coins fly for an amount. Above the last step it is 10 again.
int FlyingCoins(int amount) {
  // Ordered by rising bound, as the first one that is not below the amount wins: 500 sends 15
  // coins and 501 sends 20.
  constexpr struct {
    int up_to;
    int coins;
  } kSteps[] = {{99, 10}, {500, 15}, {1000, 20}, {5000, 25}, {10000, 30}, {20000, 35}};
  for (const auto& step : kSteps) {
    if (amount <= step.up_to) return step.coins;
  }
  return kSteps[0].coins;
}

}  // namespace

Gold& Gold::Build(Object& place) {
  auto& counter = place.Add<Gold>();
  const auto view = CounterView::Build(place, "coins", "icons/coin", {&counter, &Gold::Click});
  counter.goldCountText = view.number;
  counter.coinNode = view.icon;
  counter.animator = view.animator;
  counter.particle = view.sparks;
  return counter;
}

// Writes to goldCountText, so it needs the label that Build assigns after adding the component.
void Gold::OnCreate() {
  gold = this;
  UpdateGold();
}

void Gold::OnUpdate() {
  // In debug mode the C key starts a shower without adding to the stock here, to try out the
  // flight alone.
  if (Configuration::debugmode && input().WentDown(KeyOf('C'))) Shower(kTestShowerCoins, kShowerStart);
}

void Gold::Click() {
  Buttons::Click();
  // In either map state the shop is a page of the pager; otherwise it is a panel.
  if (Configuration::mapstate || Configuration::mapfishstate) {
    Pages::pages->GoTo(kShopPage);
  } else {
    MyUiManager::OpenUI(panel::kCoinShop);
  }
}

void Gold::UpdateGold() { goldCountText->SetNumber(UserData::DB_Coin.Get()); }

void Gold::AddGold(int n, bool updatetext) {
  if (n <= 0) return;
  UserData::DB_Coin.Add(n);
  if (updatetext) UpdateGold();
}

bool Gold::UseGold(int n, bool updatetext) {
  const int coins = UserData::DB_Coin.Get();
  // A price equal to the stock is accepted and leaves 0. A price of 0 or less is refused, so a
  // negative one cannot add coins.
  if (n <= 0 || coins < n) return false;
  services().store.SetInt(UserData::DB_Coin.key, coins - n);
  if (updatetext) UpdateGold();
  return true;
}

UI_Main_Send_Coin& Gold::AddCoin(int n, Vec2 start) {
  // Spawned beside the counter rather than under it, and placed in world coordinates as the shower
  // is. For 250 coins it reads "+250" while 15 fly.
  UI_AddCoin& popup = object().parent()->Spawn("added coins", UI_AddCoin::Build);
  popup.object().SetWorldPosition(start);
  popup.Set(n);
  return Shower(FlyingCoins(n), start);
}

UI_Main_Send_Coin& Gold::Shower(int flying, Vec2 start) {
  Object& parent = *object().parent();
  // Each shower is a component of its own, so one can start while another is still flying.
  auto& shower = parent.Add<UI_Main_Send_Coin>();
  shower.Run(flying, UserData::DB_Coin.Get(), start, parent);
  return shower;
}

void Gold::PlayCollect() {
  animator->Play("bump");
  particle->Play();
}

UI_AddCoin& UI_AddCoin::Build(Object& object) {
  auto& popup = object.SetSorting(Layer::kOverPanel, 1).Add<UI_AddCoin>();
  TextStyle style = kit::Outlined(120, kit::kBrown);
  style.color = Color::Hex(0xffe45c);
  popup.coinText = AddLabel(object, "text", "", style, {800, 160});
  object.Add<Animator>("home/added_coins");
  return popup;
}

void UI_AddCoin::Set(int count) {
  coinText->SetText("+" + std::to_string(count));
  object().Destroy(kPopupSeconds);
}

}  // namespace tilva
