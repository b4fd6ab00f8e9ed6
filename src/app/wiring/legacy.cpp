#include "app/wiring/wiring.h"
#include "engine/core/scene.h"
#include "legacy_board/core/legacy_scene.h"

namespace tilva {

void WireLegacy() { RegisterScene(legacy::kLegacySceneName, legacy::BuildLegacyScene); }

}  // namespace tilva
