/*
 * Registers the debug panel and the level editor's scene, both without a look at the debug flag.
 */
#include "app/wiring/wiring.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scenes/transition.h"
#include "tools/debug/debug_panel.h"
#include "tools/editor/editor_scene.h"

namespace tilva {

void WireTools() {
  MyUiManager::Register<DebugPanel>();
  RegisterScene(SceneName(SceneType::fishedit), BuildEditorScene);
}

}  // namespace tilva
