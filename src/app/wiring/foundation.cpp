/*
 * Hands the engine the function that furnishes a scene, and registers the home scene and two
 * panels. `StartGame` also calls `AddSceneBasics` itself, for the root that it leaves without a
 * first scene.
 */
#include "app/wiring/wiring.h"
#include "engine/core/scene.h"
#include "foundation/boot/boot_scene.h"
#include "foundation/boot/consent_panel.h"
#include "foundation/bridge/bridge.h"
#include "foundation/bridge/reminders.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/toast.h"
#include "foundation/scenes/transition.h"

namespace tilva {

void AddSceneBasics(Object& scene) {
  scene.AddChild("tlivamatchAPI").Add<tlivamatchAPI>();
  scene.AddChild("gameph").Add<gameph>();
}

void WireFoundation() {
  SetSceneBasics(AddSceneBasics);
  RegisterScene(SceneName(SceneType::fishhome), HomeScene::Build);
  MyUiManager::Register<qelWarnUI>();
  MyUiManager::Register<tongyiPanel>();
}

}  // namespace tilva
