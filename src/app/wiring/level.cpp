/*
 * Registers the level scene with a builder that adds what the level floor does not know of:
 * treasures, the booking of wins and the debug bar.
 */
#include "app/wiring/wiring.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scenes/transition.h"
#include "level/broken_level_panel.h"
#include "level/level_scene.h"
#include "level/screen/top_bar.h"
#include "meta/level_end/win_booking.h"
#include "meta/treasure_hunt/level_collector.h"
#include "tools/debug/level_debug_bar.h"

namespace tilva {
namespace {

void BuildLevelWithTreasures(Object& root) {
  BuildLevelScene(root);
  root.AddChild("treasures").Add<TreasuresCollect>();
  root.AddChild("win booking").Add<WinBookkeeper>();
  // Comes after `BuildLevelScene`, which has to have made the object "top bar" with its
  // `UI_Top_Auto`; whoever renames it there must change this string.
  AddLevelDebugBar(*root.FindDescendant("top bar")->Get<UI_Top_Auto>());
}

}  // namespace

void WireLevel() {
  RegisterScene(SceneName(SceneType::tilvamatch3), BuildLevelWithTreasures);
  MyUiManager::Register<BrokenLevelPanel>();
}

}  // namespace tilva
