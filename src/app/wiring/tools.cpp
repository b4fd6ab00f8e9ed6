#include "app/wiring/wiring.h"
#include "engine/core/scene.h"
#include "foundation/scenes/transition.h"
#include "tools/editor/editor_scene.h"

namespace tilva {

void WireTools() { RegisterScene(SceneName(SceneType::fishedit), BuildEditorScene); }

}  // namespace tilva
