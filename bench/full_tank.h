#pragma once

#include <string>

#include "engine/services/settings_store.h"
#include "home/tank/fish_kinds.h"

namespace tilva {

/// Makes `store` that of a player who is past the guide, with every decoration of the first tank.
inline void FurnishTank(SettingsStore& store, int fish_count) {
  constexpr int kDecorations = 8;
  std::string fish = "0";
  for (int count = 1; count < fish_count; ++count)
    fish += "," + std::to_string(count % std::size(kFishKinds));
  store.SetString("tilvaSaveFish", fish);
  store.SetInt("tilvaPassLevel", 2);
  store.SetInt("tilvaquenbrol_Main_Guide_1", 1);
  for (int item = 0; item < kDecorations; ++item) store.SetInt("tilvaMAPLocal0_" + std::to_string(item), 1);
}

}  // namespace tilva
