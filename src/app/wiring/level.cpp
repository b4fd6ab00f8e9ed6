#include "app/wiring/wiring.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scenes/transition.h"
#include "level/broken_level_panel.h"
#include "level/level_scene.h"

namespace tilva {

void WireLevel() {
  RegisterScene(SceneName(SceneType::tilvamatch3), BuildLevelScene);
  MyUiManager::Register<BrokenLevelPanel>();
}

}  // namespace tilva
