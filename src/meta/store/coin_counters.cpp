#include "meta/store/coin_counters.h"

#include "foundation/store/store_seams.h"

namespace tilva {

void RefreshCoinCounters() {
  if (HubDisplay::current) HubDisplay::current->Refresh();
  coin_counters_refreshed();
}

}  // namespace tilva
