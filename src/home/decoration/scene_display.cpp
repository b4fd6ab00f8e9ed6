/*
 * Builds the scene of each area and runs its show. `OnOpen` starts the first unlocked group; each
 * group counts its own time, then asks the display for the next unlocked one and plays it. Beside
 * this chain the display runs a timer of its own, which ends in the closing sound and shower. Both
 * kinds of component use their enabled flag as a run switch: starting turns it on, and `OnUpdate`
 * turns it off when the time is up. `AreaManager` places one such scene beside itself.
 */
#include "home/decoration/scene_display.h"

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "home/pager/pages.h"
#include "home/star_map/star_maps.h"

namespace tilva {
namespace {

constexpr char kClosingSound[] = "area_particle3";
/// After the last group, before the closing shower.
constexpr float kClosingDelay = .8f;
constexpr float kGroupSeconds = .6f;

constexpr ParticleStyle kShower{.picture = "ui/sparkle",
                                .burst = 60,
                                .area = {900, 300},
                                .life = {.8f, 1.8f},
                                .size = {40, 100},
                                .growth = .2f,
                                .speed = {200, 800},
                                .direction = {40, 140},
                                .gravity = {0, -400},
                                .drag = 1.5f,
                                .spin = {-160, 160},
                                .color = Color::Hex(0xfff2a0)};

/// Where the decorations of a map stand in its scene, from the bottom of the screen.
constexpr Vec2 kSpots[] = {{0, 700},   {-360, 640}, {360, 640}, {-200, 470},
                           {220, 460}, {-400, 330}, {400, 320}, {0, 320}};
constexpr float kItemSide = 330;

void BuildSceneDisplay(Object& object, int area) {
  // Built hidden: it has to be activated, and `OnOpen` called, for the show to run.
  object.Stretch().SetActive(false);
  const kit::Box box(object);
  box.Blocker();
  auto& display = object.Add<SceneItemAnimation>();
  const StarMap map(area);
  box.Group("backdrop")->Add<Sprite>(map.Backdrop()).SetFit(Sprite::Fit::kCover);
  // Each map item needs an entry of its own in `kSpots`, which has eight.
  for (int item = 0; item < map.size(); ++item) {
    Object& group = box.Group(fmt::format("group{}", item + 1), Vec2(kItemSide))
                        .At(anchor::kBottom, kSpots[item].x, kSpots[item].y)
                        .object();
    group.Add<Sprite>(map.ItemPicture(item));
    // The group and its flag are added in the same pass, so `grops` and `unlocks` stay equally
    // long and one index serves both.
    JoinScene(group, display, item, kGroupSeconds);
    display.unlocks.push_back(true);
  }
  box.Picture("ui/title", {820, 156})
      .At(anchor::kTop, 0, -260)
      .Label(Text("Area" + std::to_string(area + 1)), 70);
  // Both buttons leave the scene in the same way; they stand in the same place and only one is
  // visible at a time.
  const Callback<> back{&display, [&display] { display.OnOff(true); }};
  display.button = box.Button("scene_close", Text("Continue"), back, kit::Tone::kBlue)
                       .At(anchor::kBottom, 0, 160)
                       .object();
  display.continueButton =
      box.Button("scene_continue", Text("Continue"), back).At(anchor::kBottom, 0, 160).Hidden().object();
  display.allParticle.push_back(box.Group("shower").At(anchor::kBottom, 0, 500)->Add<Particles>(kShower));
  // Only the pause after the groups; `OnStart` adds their playing times. Eight groups give .8 + 8
  // * .6 = 5.6 seconds.
  display.setEffectTime = kClosingDelay;
}

const std::map<std::string, Template, std::less<>>& SceneDisplays() {
  static const auto* const displays = [] {
    auto* table = new std::map<std::string, Template, std::less<>>;
    for (int area = 0; area <= StarMap::allMapMaxIndex; ++area) {
      (*table)["Scene" + std::to_string(area + 1)] = [area](Object& object) {
        BuildSceneDisplay(object, area);
      };
    }
    return table;
  }();
  return *displays;
}

}  // namespace

const Template* FindSceneDisplay(std::string_view name) {
  const auto found = SceneDisplays().find(name);
  return found == SceneDisplays().end() ? nullptr : &found->second;
}

// Adds to the delay already set, and counts locked groups too, although the chain skips them. The
// groups must have joined by now.
void SceneItemAnimation::OnStart() {
  for (const Ref<SceneItmeGrop>& group : grops) setEffectTime += group->animationComponentTime;
}

void SceneItemAnimation::OnOpen() {
  for (const Ref<SceneItmeGrop>& group : grops) group->object().SetActive(false);
  // Only the first unlocked group is started here, since each one calls the next. If none is
  // unlocked, the shower still comes.
  for (int group = 0; group < std::ssize(grops); ++group) {
    if (unlocks[group]) {
      grops[group]->Play();
      break;
    }
  }
  // `OnUpdate` has switched itself off after an earlier show. The timer is cleared as well, for a
  // scene that was closed midway and is opened again.
  SetEnabled(true);
  effectTimer = 0;
}

void SceneItemAnimation::OnUpdate() {
  if (effectTimer < setEffectTime) {
    effectTimer += DeltaTime();
    return;
  }
  // Off before the shower, so that it plays once for each opening.
  SetEnabled(false);
  effectTimer = 0;
  AudioManage::Play3DME(kClosingSound);
  for (const Ref<Particles>& particles : allParticle) particles->Play();
}

// An index outside the list is ignored. The flag is read when the chain looks for its next group,
// so a change during the show still counts for groups to come.
void SceneItemAnimation::UpdateUnLocks(int index) {
  if (index >= 0 && index < std::ssize(unlocks)) unlocks[index] = true;
}

// The scene covers the home, which it gives back here.
void SceneItemAnimation::OnOff(bool can) {
  if (Pages::pages) Pages::pages->playScene = false;
  AudioManage::Bt();
  // The scene is hidden whatever `can` is; false only leaves out the two slide-in animations.
  object().SetActive(false);
  if (!can) return;
  if (Object* pages = FindObject("Pages")) {
    if (Object* main = pages->Find("Page0Main"); main && main->Get<Animator>())
      main->Get<Animator>()->Play("show");
  }
  if (Object* menu = FindObject("Menu"); menu && menu->Get<Animator>()) menu->Get<Animator>()->Play("show1");
}

// With the flags true, false, true, group 0 is followed by group 2, and after that comes null,
// which ends the chain.
SceneItmeGrop* SceneItemAnimation::NextAfter(const SceneItmeGrop& group) const {
  for (int next = group.index + 1; next < std::ssize(grops); ++next) {
    if (unlocks[next]) return grops[next].get();
  }
  return nullptr;
}

// `index` must be the position that the group gets in `grops`, because `NextAfter` and the test
// for the last group rely on it.
SceneItmeGrop& JoinScene(Object& group, SceneItemAnimation& scene, int index, float seconds) {
  group.Add<Animator>("home/decoration");
  auto& joined = group.Add<SceneItmeGrop>();
  joined.master = scene;
  joined.index = index;
  joined.animationComponentTime = seconds;
  scene.grops.push_back(joined);
  return joined;
}

void SceneItmeGrop::Play() {
  // Activated first, then enabled again, as the last run left the component switched off.
  object().SetActive(true);
  SetEnabled(true);
  t = 0;
  if (auto* animator = object().Get<Animator>()) animator->Play("arrive");
}

void SceneItmeGrop::OnUpdate() {
  if (t < animationComponentTime) {
    t += DeltaTime();
    return;
  }
  SetEnabled(false);
  SceneItemAnimation& display = *master;
  // The last is the final entry of `grops`, whether or not others are locked. When it has played
  // for the first time, the close button gives way to the continue button, and `first` stays false
  // so that later shows keep it.
  const bool last = index == std::ssize(display.grops) - 1;
  if (last && display.first) {
    display.first = false;
    display.button->SetActive(false);
    display.continueButton->SetActive(true);
  }
  t = 0;
  if (SceneItmeGrop* next = display.NextAfter(*this)) next->Play();
}

void SceneFollowPage::OnCreate() {
  if (Object* pages = FindObject("Pages")) master = pages->Find("Page0Main");
}

void SceneFollowPage::OnLateUpdate() {
  if (master) object().SetWorldPosition(master->WorldPosition());
}

void AreaManager::OnCreate() {
  // A second manager leaves before it takes `self`, so the running one stays registered.
  if (self && self.get() != this && self->IsRunning()) {
    object().Destroy();
    return;
  }
  self = this;
}

void AreaManager::OnStart() {
  // Keeps a manager that is being removed from building a second scene.
  if (self.get() != this) return;
  const Template* build = FindSceneDisplay("Scene" + std::to_string(currentID));
  if (build == nullptr || object().parent() == nullptr) return;
  // `currentID` counts from 1, so "Scene1" is area 0. The scene becomes a sibling of this object,
  // not its child.
  Object& scene = object().parent()->AddChild("Scene" + std::to_string(currentID));
  (*build)(scene);
  current = scene.Get<SceneItemAnimation>();
}

}  // namespace tilva
