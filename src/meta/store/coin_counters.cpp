#include "meta/store/coin_counters.h"

#include "engine/draw/label.h"
#include "engine/services/settings_store.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/store/store_seams.h"
#include "home/counters/gold.h"
#include "home/flights/animation_layer.h"
#include "home/flights/straight_flights.h"

namespace tilva {
namespace {

/// Coins that are stored already, and that the home's counter will add as they land.
int CoinsInFlight() {
  if (!AnimationLayer::animationLayer) return 0;
  int coins = 0;
  for (const Object* flight : AnimationLayer::animationLayer->animationParent->children()) {
    if (flight->IsBeingDestroyed()) continue;
    if (const auto* coin = flight->Get<GoldAni>()) coins += coin->value;
    if (const auto* item = flight->Get<UnlockAreasBoxItmeAni>()) coins += item->goldCount;
  }
  return coins;
}

}  // namespace

void RefreshCoinCounters() {
  if (Gold::gold) Gold::gold->goldCountText->SetNumber(UserData::DB_Coin.Get() - CoinsInFlight());
  if (HubDisplay::current) HubDisplay::current->Refresh();
  coin_counters_refreshed();
}

bool PayOrOpenCoinShop(int price) {
  if (UserData::DB_Coin.Get() < price) {
    MyUiManager::OpenUI(panel::kCoinShop);
    return false;
  }
  UserData::DB_Coin.Add(-price);
  UserData::Store().KeepCopyAfterCommit();
  RefreshCoinCounters();
  return true;
}

}  // namespace tilva
