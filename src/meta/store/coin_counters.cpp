#include "meta/store/coin_counters.h"

#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/store/store_seams.h"

namespace tilva {

void RefreshCoinCounters() {
  if (HubDisplay::current) HubDisplay::current->Refresh();
  coin_counters_refreshed();
}

bool PayOrOpenCoinShop(int price) {
  if (UserData::DB_Coin.Get() < price) {
    MyUiManager::OpenUI(panel::kCoinShop);
    return false;
  }
  UserData::DB_Coin.Add(-price);
  RefreshCoinCounters();
  return true;
}

}  // namespace tilva
