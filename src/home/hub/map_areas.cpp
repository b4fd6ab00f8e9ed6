/*
 * Shows the hub's map area at its stored stage, unveils a newly built stage, and fills the list of
 * open and locked maps. An unveiling runs from LevelSceneUI::UnMap to the current area's Unmap,
 * which starts the rig; the rig's events then come back as sounds, until "mapover" tells the hub
 * that it has ended. The store counts built stages from 1, while the rigs are indexed from 0.
 */
#include "home/hub/map_areas.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/tween.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/ulti.h"
#include "home/hub/hub.h"
#include "home/hub/top_bar.h"

namespace tilva {
namespace {

constexpr float kListRise = 1276;

std::string OneOf(std::string_view stem, int count) {
  return std::string(stem) + std::to_string(Ulti::RandomInt(1, count + 1));
}

/// The sound of an event of an unveiling.
std::string SoundOf(std::string_view event) {
  // Lambdas, so that a random number is drawn just for an event that uses it.
  const auto wood = [] { return OneOf("mu", 2); };
  const auto crush = [] { return OneOf("caocrush", 2); };
  if (event == "map1-1" || event == "map2-2" || event == "map2-5" || event == "map3-1") return wood();
  if (event == "map1-5") return OneOf("combo_sound", 12);
  if (event == "map3-2" || event == "map3-3") return "ui_star_fly1";
  // The exact names must be tested before these prefixes: "map1-5" also starts with "map1-" and
  // would get a crush sound here.
  if (event.starts_with("map1-") || event.starts_with("map2-") || event.starts_with("map3-")) return crush();
  return {};
}

}  // namespace

int hub_map::Area() { return services().store.GetInt(kAreaKey); }

int hub_map::Stages() { return services().store.GetInt(kStagesKey); }

void newmapobj::OnStart() {
  const int built = hub_map::Stages();
  // With 2 stages built, rigs 0 and 1 show and rigs 2 to 4 are hidden.
  for (int stage = 0; stage < hub_map::kStages; ++stage) mapani[stage]->object().SetActive(stage < built);
  if (base) base->SetActive(built == 0);
}

void newmapobj::Unmap() {
  const int stage = hub_map::Stages() - 1;
  if (stage < 0 || stage >= hub_map::kStages) return;
  Rig& rig = *mapani[stage];
  // OnStart hid the rigs that were not built at that time, so a stage built since then has to be
  // switched on before it can play.
  rig.object().SetActive(true);
  rig.Set(0, "unmap", false);
  rig.event.Connect(this, &newmapobj::HandleAnimationStateEvent);
  rig.Set(1, "static", true);
  if (LevelSceneUI::instance) LevelSceneUI::instance->playmapani();
  if (TopUIPanel::instance) TopUIPanel::instance->HideTop();
}

void newmapobj::HandleAnimationStateEvent(std::string_view event) {
  if (event == "mapover") {
    // Ends what Unmap began: the hub's animator goes back to its static state and the hint is
    // worked out anew.
    if (LevelSceneUI::instance) LevelSceneUI::instance->playmapaniover();
    AudioManage::Play3DME("cheer");
    return;
  }
  if (const std::string sound = SoundOf(event); !sound.empty()) AudioManage::Play3DME(sound);
}

// A full area, 0 or 1, shows the hint whatever the stars. Otherwise the stars must reach a
// threshold: area 1 with 2 stages needs 10 * 2 + 30 * 1 + 5 = 55.
bool ShowsTaskTip(int area, int stages, int stars) {
  if (area <= 1 && stages == 5) return true;
  for (int i = 0; i < 3; ++i) {
    const int threshold = 10 * stages + 30 * area + 5 + 10 * i;
    if (area <= 2 && stages + i <= 4 && stars >= threshold) return true;
  }
  return false;
}

float MapAreaScale(float ratio) {
  constexpr float kDesignRatio = .562f;
  // The two branches meet at 1.1, so the size does not jump at the design ratio. A ratio of .75
  // gives .188 * 1.45 + 1.1, about 1.37.
  return ratio > kDesignRatio ? (ratio - kDesignRatio) * 1.45f + 1.1f : 1.1f;
}

void LevelSceneUI::SetMapObj() {
  const int area = hub_map::Area();
  if (area >= 0 && area < std::ssize(ListMapObj)) ListMapObj[area]->object().SetActive(true);
}

void LevelSceneUI::UnMap() {
  const int area = hub_map::Area();
  if (area >= 0 && area < std::ssize(ListMapObj)) ListMapObj[area]->Unmap();
}

void LevelSceneUI::playmapani() {
  if (mapani) mapani->SetBool("mapstatic", false);
}

void LevelSceneUI::playmapaniover() {
  ResTaskTip();
  if (mapani) mapani->SetBool("mapstatic", true);
}

void LevelSceneUI::ResTaskTip() {
  TaskTip->SetActive(ShowsTaskTip(hub_map::Area(), hub_map::Stages(), UserData::DB_NewStar.Get()));
}

void LevelSceneUI::shipei() {
  const Vec2 screen = ScreenSize();
  const float scale = MapAreaScale(screen.x / screen.y);
  for (const Ref<newmapobj>& area : ListMapObj) area->object().SetScale(scale);
}

void MapOpenPanel::OnStart() {
  action = this;
  MapOpenBtnObj->SetActive(false);
  createMapBtn();
  setIndex();
}

void MapOpenPanel::createMapBtn() {
  // The list is built once; a later call just refreshes the locks and pictures of the buttons it
  // has.
  if (!create) {
    for (const Ref<MapOpenBtn>& button : btnlist) button->resBtn();
    return;
  }
  btnlist.clear();
  for (int i = 0; i < hub_map::kAreas; ++i) {
    create = false;
    MapOpenBtn& button = build_icon(*MapOpenBtnObj->parent());
    button.object().SetActive(true);
    // The index must be set before resBtn, which chooses the lock and the picture by it.
    button.index = i;
    button.resBtn();
    btnlist.push_back(button);
  }
}

void MapOpenPanel::setIndex() {
  const SettingsStore& store = services().store;
  if (store.GetInt(hub_map::kIconLevelKey) != 1 && store.GetInt(hub_map::kSelectedMapKey) != 3) return;
  // Back to the start first, so that the glide covers the same way each time.
  Content->SetLocalPosition({0, 0});
  tween::MoveLocalY(*Content, kListRise, 1);
}

void MapOpenBtn::initmapbtn(int i) {
  index = i;
  resBtn();
}

// A map is open once the stored area has reached its index: area 1 opens maps 0 and 1 and locks
// map 2. Both picture lists need an entry at the index.
void MapOpenBtn::resBtn() {
  const bool locked = hub_map::Area() < index;
  suoObj->SetActive(locked);
  MapIcon->SetPicture(locked ? MapNOList.at(index) : MapIconList.at(index));
}

void MapOpenBtn::clickMapbtn() { AudioManage::Bt(); }

}  // namespace tilva
