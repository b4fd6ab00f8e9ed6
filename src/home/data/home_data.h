#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace tilva {

/// One row of the board of simulated players.
struct SimulationPlayerData {
  std::string nam;
  int level = 0;
};

/// What the home's features share: the simulated players, the star map's backdrops, and the news that the
/// pass level has changed.
class SimulateData final : public Component {
 public:
  static inline Ref<SimulateData> simulateData;

  void UpdateLevel() { updateLevel(); }
  /// Replaces the stored world leaderboard with the built-in one.
  static void CreatePlayersData();
  /// Shows the current map's backdrop, and the decorations that were bought for it.
  void initdata();

  Signal<> updateLevel;
  /// From the bridge's list of top players.
  std::vector<SimulationPlayerData> playersData;
  /// The backdrop of each map.
  std::vector<Ref<Object>> scenesInBack;

 private:
  void OnCreate() override;
  void OnStart() override { initdata(); }

  void gettopdata();
};

}  // namespace tilva
