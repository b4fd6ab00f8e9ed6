/*
 * Builds the splash and runs the short script behind it. `OnStart` publishes the component in
 * `actions` and starts `Boot`, which plays a sound and changes the scene about 2.6 seconds later
 * (0.1 + 2.5). The consent panel can use `actions` to start `GoToLevel` instead, which leads to
 * the level whatever the stored flag says.
 */
#include "foundation/boot/boot_scene.h"

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/particles.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/boot/game_entry.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {
namespace {

// Players' stores hold this key, so under another name everyone would count as new again.
constexpr char kHasRunKey[] = "tilvafishgame";
constexpr char kStartSound[] = "start";
constexpr float kSoundDelay = 0.1f;
constexpr float kSplashTime = 2.5f;
constexpr float kConsentDelay = 0.3f;

constexpr ParticleStyle kBubbles{.picture = "ui/bubble",
                                 .rate = 7,
                                 .area = {1080, 1500},
                                 .life = {3, 5},
                                 .size = {16, 60},
                                 .speed = {70, 170},
                                 .direction = {90},
                                 .sway = 18,
                                 .fade_in = .2f,
                                 .warm = true};

void AddSplash(Object& canvas) {
  canvas.Add<Canvas>(Layer::kHud);
  const kit::Box screen(canvas);
  // The order of these calls is the order of the siblings, which at equal sorting puts the logo
  // over the bubbles.
  screen.Picture("loading/splash");
  screen.Group("bubbles").object().Add<Particles>(kBubbles);
  Object& logo = screen.Picture("loading/logo").At(0, 480).Scaled(0.6f).object();
  tween::Scale(logo, 1, 1.2f).WithEase(Ease::kOutElastic);
}

}  // namespace

void HomeScene::Build(Object& root) {
  AddSplash(root.AddChild("splash"));
  root.Add<HomeScene>();
}

// The answer is used up by asking: the flag is stored at once, so a second call gives false even
// within the same run.
bool HomeScene::TakeFirstRun() {
  if (services().store.GetInt(kHasRunKey) != 0) return false;
  services().store.SetInt(kHasRunKey, 1);
  return true;
}

void HomeScene::OnStart() {
  GameEntry::Init();
  // The Back key is to work before any panel has been opened.
  MyUiManager::Instance();
  actions = this;
  StartSequence(Boot());
}

Sequence HomeScene::Boot() {
  co_await Seconds(kSoundDelay);
  AudioManage::Play2DME(kStartSound);
  co_await Seconds(kSplashTime);
  // A new player goes straight into level 1; the home would be empty.
  LoadScene(TakeFirstRun() ? SceneType::tilvamatch3 : SceneType::fishmap);
}

Sequence HomeScene::GoToLevel() {
  co_await Seconds(kConsentDelay);
  LoadScene(SceneType::tilvamatch3);
}

}  // namespace tilva
