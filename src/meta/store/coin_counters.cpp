#include "meta/store/coin_counters.h"

#include <algorithm>

#include "engine/draw/label.h"
#include "engine/services/settings_store.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/store/store_seams.h"
#include "home/counters/gold.h"
#include "home/flights/animation_layer.h"

namespace tilva {

void RefreshCoinCounters() {
  if (Gold::gold) {
    const int64_t in_flight =
        AnimationLayer::animationLayer ? AnimationLayer::animationLayer->CoinsInFlight() : 0;
    // What flies is added as it lands, up to the stored coins; a full stock took less than flies.
    const int64_t stored = UserData::DB_Coin.Get();
    Gold::gold->goldCountText->SetNumber(std::max<int64_t>(stored - in_flight, 0));
  }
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
