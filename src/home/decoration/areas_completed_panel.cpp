/*
 * Shows the picture and name of the map whose number is in the settings store, throws confetti
 * once, then closes itself and starts that map's scene. Show resets the state of one showing, and
 * OnUpdate runs two clocks side by side: `playTime` up to the confetti and `timer` up to
 * PlayScene. PlayScene looks for a scene in the animation layer first and has SimulateData load
 * one only if there is none. Pages is told that a scene plays, and told otherwise again if none
 * was found.
 */
#include "home/decoration/areas_completed_panel.h"

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/game_time.h"
#include "foundation/kit/dialog.h"
#include "foundation/text/text.h"
#include "home/data/home_data.h"
#include "home/decoration/area_button.h"
#include "home/decoration/decoration_state.h"
#include "home/decoration/scene_display.h"
#include "home/flights/animation_layer.h"
#include "home/pager/pages.h"
#include "home/star_map/star_maps.h"

namespace tilva {
namespace {

constexpr char kStarMapKey[] = "tilvaMAPID";
constexpr float kRevealSpeed = 500;
constexpr Vec2 kPictureSize{760, 760};

constexpr ParticleStyle kConfetti{.picture = "ui/sparkle",
                                  .burst = 50,
                                  .area = {700, 200},
                                  .life = {1, 2},
                                  .size = {40, 90},
                                  .growth = .2f,
                                  .speed = {300, 900},
                                  .direction = {50, 130},
                                  .gravity = {0, -600},
                                  .drag = 1,
                                  .spin = {-200, 200},
                                  .color = Color::Hex(0xfff2a0)};

// The stored number is forced into 0 to kAreas - 1, so a number outside that range still leads to
// an existing map: -1 gives the first one.
int CurrentMap() { return std::clamp(services().store.GetInt(kStarMapKey), 0, decoration::kAreas - 1); }

}  // namespace

void AreasCompletedPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Area complete!"), {900, 1100});
  mapName = dialog.Heading("", 60, 760).At(0, 400);
  // The picture is revealed from the left as the mask widens.
  mask = dialog.Group("mask", {0, kPictureSize.y}).At(-kPictureSize.x / 2, -20).object();
  // The left pivot keeps that edge at half a picture's width left of the middle, whatever width
  // the mask is given.
  mask->SetPivot(anchor::kLeft).SetClips(true);
  image = dialog.Picture("home/picture_tile", kPictureSize).At(0, -20);
  // The picture moves under the mask to be clipped by it, and keeps its world place, so it stays
  // centred in the dialog.
  image->object().SetParent(*mask, Object::Keep::kWorld);
  for (const float x : {-300.f, 300.f}) {
    particles.push_back(dialog.Group("confetti").At(x, -200)->Add<Particles>(kConfetti));
  }
}

void AreasCompletedPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  // Lets the confetti play again in this showing, as OnUpdate plays it only while `play` is still
  // false.
  play = false;
  playTime = 1.5f;
  action = this;
  mask->SetSize({0, kPictureSize.y});
  const int map = CurrentMap();
  image->SetPicture(StarMap(map).Card());
  mask->SetActive(false);
  mapName->SetText(Text("Area" + std::to_string(map + 1)));
}

void AreasCompletedPanel::OnUpdate() {
  // Both clocks stand still while the panel isn't open.
  if (!isOpenIng()) return;
  if (playTime > 0) {
    playTime -= DeltaTime();
    mask->SetSize({std::min(kPictureSize.x, mask->Size().x + kRevealSpeed * DeltaTime()), kPictureSize.y});
  } else if (!std::exchange(play, true)) {
    mask->SetActive(true);
    for (const Ref<Particles>& shower : particles) shower->Play();
  }
  timer -= DeltaTime();
  if (timer <= 0) PlayScene();
}

void AreasCompletedPanel::PlayScene() {
  Close();
  // Set before the scene is looked for and opened, so it already holds when OnOpen runs.
  if (Pages::pages) Pages::pages->playScene = true;
  const int map = CurrentMap();
  SceneItemAnimation* display = nullptr;
  // The layer may hold fewer scenes than there are maps, so the number is checked against its
  // size. An empty entry leads to LoadScene as well.
  if (AnimationLayer::animationLayer && map < std::ssize(AnimationLayer::animationLayer->scenes)) {
    display = AnimationLayer::animationLayer->scenes[map].get();
  }
  if (display == nullptr && SimulateData::simulateData) display = SimulateData::simulateData->LoadScene(map);
  if (display != nullptr) {
    display->object().SetActive(true);
    display->SetFirst(true);
    display->OnOpen();
  } else if (Pages::pages) {
    // Without a scene the home must not stay locked.
    Pages::pages->playScene = false;
  }
  // Winds the clock up for the next showing, since Show leaves it alone: the first showing lasts 4
  // seconds and later ones 3.
  timer = stopTime;
  if (AreaButton::areaButton) AreaButton::areaButton->UpdateState();
}

}  // namespace tilva
