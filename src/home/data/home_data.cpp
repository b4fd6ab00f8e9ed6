/*
 * Prepares the home's data when created, then dresses the scene at start: the picture behind the
 * current star map, its unlocked items and the background of the current decoration area.
 * Backgrounds and scenes are found by names that count from 1, while areas and ids count from 0.
 * Missing templates are passed over, so an area without one simply gets nothing built.
 */
#include "home/data/home_data.h"

#include "engine/core/object.h"
#include "foundation/bridge/bridge.h"
#include "foundation/bridge/top_players.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/board_sounds.h"
#include "home/data/world_list.h"
#include "home/decoration/areas_page.h"
#include "home/decoration/backgrounds.h"
#include "home/decoration/decoration_state.h"
#include "home/decoration/scene_display.h"
#include "home/flights/animation_layer.h"
#include "home/star_map/decorations.h"
#include "home/star_map/star_maps.h"

namespace tilva {

void SimulateData::OnCreate() {
  simulateData = this;
  UpdateLevel();
  // Each area gets its own copy of the price list, which can then be changed without touching the
  // table in decoration.
  for (int area = 0; area < decoration::kAreas; ++area) {
    const auto prices = decoration::Prices(area);
    unlocks[area].assign(prices.begin(), prices.end());
  }
  CreatePlayersData();
  gettopdata();
}

// After the scene's hooks have been created, so that the background finds its place and the pager.
void SimulateData::OnStart() {
  initdata();
  Load_Backgroud();
}

void SimulateData::Load_Backgroud() {
  if (!decoration::IsOn() || !backgroundNode) return;
  // Area 0 asks for "UI_Background_1".
  const Template* build = FindBackground("UI_Background_" + std::to_string(decoration::Area() + 1));
  if (build == nullptr) return;
  Object& background = backgroundNode->AddChild("UI_Background");
  (*build)(background);
  background.Get<UI_Backgrounds>()->master = backgroundNode;
}

// The new area has to be stored before Load_Backgroud, which reads it back to choose the name.
// With `before` at 2, area 3 starts with its box closed and its index at 0, and "UI_Background_4"
// is built.
void SimulateData::ToNextBackground(int before) {
  if (!decoration::IsOn()) return;
  decoration::SetArea(before + 1);
  decoration::SetBoxOpened(before + 1, false);
  decoration::SetIndex(0);
  if (AnimationLayer::animationLayer) AnimationLayer::animationLayer->PlayAreaUnlockEffect();
  AudioManager::PlayAudio("homearea_particle3");
  Load_Backgroud();
  if (AreasPage::areasPage) AreasPage::areasPage->UpdateScene();
}

SceneItemAnimation* SimulateData::LoadScene(int id) {
  if (id < 0 || id >= decoration::kAreas) return nullptr;
  // Grown only as far as needed: id 3 on an empty list makes four slots, three of them still null.
  // A filled slot is returned as it is, so asking again does not build the scene twice.
  if (std::ssize(scenes) <= id) scenes.resize(id + 1);
  if (scenes[id]) return scenes[id].get();
  const Template* build = FindSceneDisplay("Scene" + std::to_string(id + 1));
  if (build == nullptr || object().parent() == nullptr) return nullptr;
  Object& scene = object().parent()->AddChild("Scene" + std::to_string(id + 1));
  (*build)(scene);
  scenes[id] = scene.Get<SceneItemAnimation>();
  return scenes[id].get();
}

void SimulateData::CreatePlayersData() {
  // Written at each creation, so the built-in list replaces whatever was stored before.
  UserData::DB_PhbWorldData.Set(std::string(kBuiltInWorldList));
  UserData::DB_PHB_GetDownData.Set(true);
}

void SimulateData::gettopdata() {
  for (const DownloadData& player : tlivamatchAPI::gettopdata())
    playersData.push_back({player.uname, player.ulevel});
}

void SimulateData::initdata() {
  const StarMap map = StarMap::Current();
  // Leaves at most one picture active, the one whose place in the list equals the map's id.
  for (int index = 0; index < std::ssize(scenesInBack); ++index)
    scenesInBack[index]->SetActive(index == map.id());
  if (!TestUnlocks::action) return;
  // The map's items are furnished before the unlocked ones are shown, and these appear without
  // their animation, since they were gained earlier.
  TestUnlocks::action->Furnish(map);
  for (int item = 0; item < map.size(); ++item) {
    if (map.unlocked(item)) TestUnlocks::action->showAndNoPlayAni(item);
  }
}

}  // namespace tilva
