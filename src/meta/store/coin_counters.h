#pragma once

#include "engine/core/game_static.h"
#include "engine/core/signal.h"

namespace tilva {

/// Brings the coin counters of the scene and of the panels up to the stored coins. Call it after spending
/// coins, or giving some that do not fly to a counter.
void RefreshCoinCounters();

/// Raised by that, for the panels that show the player's coins.
inline Signal<>& coin_counters_refreshed = GameStatic<Signal<>>();

/// Takes `price` coins; when the player has too few it takes none, opens the coin shop and gives false.
bool PayOrOpenCoinShop(int price);

}  // namespace tilva
