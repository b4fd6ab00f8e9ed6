#include "foundation/scenes/transition.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {
namespace {

constexpr std::string_view kSceneNames[] = {"fishhome", "HomeMap", "tilvamatch3",
                                            "fishedit", "Scroll",  "fishmap"};

/// Lets the panel that asked for the change slide away first.
constexpr float kOverlayDelay = 0.3f;

/// Panels outlive scenes. One that lay under the panel that asked for the change would cover the next scene.
void CloseShownPanels() {
  const std::vector<MyUIBase*> shown = MyUiManager::ShownPanels();
  for (const Ref<MyUIBase>& panel : std::vector<Ref<MyUIBase>>(shown.begin(), shown.end())) {
    if (panel) MyUiManager::CloseUI(*panel);
  }
}

}  // namespace

std::string_view SceneName(SceneType scene) { return kSceneNames[static_cast<int>(scene)]; }

void LoadScene(SceneType scene) { LoadScene(SceneName(scene)); }

bool IsSceneLoaded(SceneType scene) { return LoadedSceneName() == SceneName(scene); }

SceneType HomeSceneType() {
  if (Configuration::mapstate) return SceneType::Scroll;
  return Configuration::mapfishstate ? SceneType::fishmap : SceneType::HomeMap;
}

void Transition::LoadLevel(SceneType level, float duration, InLoad inLoad, bool isLoad) {
  AudioManage::stopmp3();
  currentSceneType = level;
  if (canvasObject) canvasObject->DestroyNow();
  canvasObject = KeptRoot().Spawn("tilvaloading", LoadingObj::Build).object();
  Transition& transition = canvasObject->Add<Transition>();
  transition.StartSequence(transition.Change(level, duration, std::move(inLoad), isLoad));
}

Sequence Transition::Change(SceneType level, float duration, InLoad inLoad, bool isLoad) {
  LoadingObj& overlay = *object().Get<LoadingObj>();
  const float half = duration / 2;
  overlay.Init();
  co_await Seconds(kOverlayDelay);
  overlay.ShowHide(1);
  overlay.FillAnim(0.5f, half);
  co_await Seconds(half);
  if (isLoad) {
    // An overlay that stayed because of an error would block the game for good.
    Guarded("scene change", [&] {
      CloseShownPanels();
      inLoad();
      LoadScene(level);
    });
  }
  overlay.FillAnim(1, half);
  co_await Seconds(half);
  overlay.ShowHide(0);
  co_await Seconds(LoadingObj::kFadeTime);
  co_await NextFrame();
  object().Destroy();
}

}  // namespace tilva
