#include "engine/engine.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/draw/picture.h"
#include "engine/draw/scene_drawer.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/services/http.h"
#include "engine/services/settings_store.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "engine/ui/pointer_dispatcher.h"

namespace tilva {
namespace {

const Services* current_services = nullptr;
bool& app_paused = GameStatic(false);
/// The store is to keep its files whole and a copy of them once the frame has been committed: after a scene
/// change, and when the app goes to the background, as a phone may end it there.
bool& checkpoint_due = GameStatic(false);

void ChangeScene() {
  SetScreenShape({});
  Picture::UnloadAll();
  LoadRequestedScene();
  // The new scene may have no camera to say so.
  Guarded("changing the view", ViewChanged());
}

}  // namespace

const Services& services() {
  if (current_services == nullptr) Fail("no game is running");
  return *current_services;
}

Engine::Engine(const Services& services, std::uint64_t seed)
    : services_(services),
      lifecycle_(std::make_unique<Lifecycle>()),
      drawer_(std::make_unique<SceneDrawer>()) {
  current_services = &services_;
  ResetGameStatics();
  RulesRandom() = Random(seed);
  LooksRandom() = Random(~seed);
}

Engine::~Engine() {
  // The scene first: its hooks may still call on the kept services.
  const std::vector<Object*>& roots = lifecycle_->root().children();
  while (!roots.empty()) roots.front()->DestroyNow();
  services_.store.Commit();
  ResetGameStatics();
  lifecycle_.reset();
  current_services = nullptr;
}

void Engine::Step(const Presenter& present) {
  AdvanceGameTime();
  if (IsSceneRequested()) {
    ChangeScene();
    checkpoint_due = true;
  }
  Guarded("a web reply", [this] { services_.http.Poll(); });
  input().BeginFrame();
  PointerDispatcher::Dispatch();

  lifecycle_->RunStarts();
  lifecycle_->RunUpdates();
  RunningSequence::ResumeDue();
  Tween::AdvanceAll();
  lifecycle_->RunAnimations();
  lifecycle_->RunLateUpdates();
  lifecycle_->FinishDestruction();

  if (present) present(Draw());

  RunningSequence::ResumeAtEndOfFrame();
  RunningSequence::FreeEnded();
  lifecycle_->FreeDestroyed();
  services_.store.Commit();
  if (std::exchange(checkpoint_due, false)) services_.store.Checkpoint();
}

const DrawList& Engine::Draw() { return drawer_->Draw(lifecycle_->root()); }

bool IsAppPaused() { return app_paused; }

void SetAppPaused(bool paused) {
  if (std::exchange(app_paused, paused) == paused) return;
  lifecycle().TellAppPaused(paused);
  if (paused) checkpoint_due = true;
}

}  // namespace tilva
