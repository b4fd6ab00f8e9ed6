#pragma once

#include "engine/core/callback.h"
#include "engine/core/game_static.h"

namespace tilva {

/// Opens the play panel on a level that was picked on a map. The panel itself offers the pass level when it
/// opens, and it lies on a floor above the maps, which is why the app fills this in.
inline Callback<void(int)>& select_level_on_map = GameStatic<Callback<void(int)>>();

}  // namespace tilva
