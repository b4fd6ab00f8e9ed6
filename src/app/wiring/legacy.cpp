/*
 * Registers the older board's scene and its panels, with a builder that adds debug tools in debug
 * mode.
 */
#include "app/wiring/wiring.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "legacy_board/screen/legacy_scene.h"
#include "legacy_board/screen/shuffle_panel.h"
#include "legacy_board/screen/win_panels.h"
#include "tools/debug/legacy_debug.h"

namespace tilva {
namespace {

void BuildLegacySceneWithTools(Object& root) {
  legacy::BuildLegacyScene(root);
  // Read at each build and not at the wiring, so the flag's value at that moment decides.
  if (!Configuration::debugmode) return;
  // A screen that is not found leaves the scene without the tools.
  if (Object* screen = root.Find("screen/GameUI")) legacy::AddLegacyDebug(*screen);
}

}  // namespace

void WireLegacy() {
  RegisterScene(legacy::kLegacySceneName, BuildLegacySceneWithTools);
  MyUiManager::Register<legacy::qelWinPanel>();
  MyUiManager::Register<legacy::TimewinPanel>();
  MyUiManager::Register<legacy::Skill4Panel>();
}

}  // namespace tilva
