#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "home/decoration/backgrounds.h"
#include "home/decoration/scene_display.h"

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

  // The decoration, while it is on.

  /// Puts the current area's background under `backgroundNode`. An earlier one stays in place.
  void Load_Backgroud();
  /// Moves on to the area after `before`: its chest closed and nothing bought.
  void ToNextBackground(int before);
  void SetBackground(UI_Backgrounds& back) { currentBackground = &back; }
  void UpdateScene() {}
  /// Makes the scene of area `id` beside this object, and stores it.
  SceneItemAnimation* LoadScene(int id);

  /// The star prices of each area's items.
  std::array<std::vector<int>, 6> unlocks;
  std::array<int, 6> maplist{8, 8, 8, 8, 8, 7};
  Ref<Object> backgroundNode;
  Ref<UI_Backgrounds> currentBackground;
  std::vector<Ref<SceneItemAnimation>> scenes;

  Signal<> updateLevel;
  /// From the bridge's list of top players.
  std::vector<SimulationPlayerData> playersData;
  /// The backdrop of each map.
  std::vector<Ref<Object>> scenesInBack;

 private:
  void OnCreate() override;
  void OnStart() override;

  void gettopdata();
};

}  // namespace tilva
