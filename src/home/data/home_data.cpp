#include "home/data/home_data.h"

#include "engine/core/object.h"
#include "foundation/bridge/bridge.h"
#include "foundation/bridge/top_players.h"
#include "foundation/player/user_data.h"
#include "home/data/world_list.h"
#include "home/star_map/decorations.h"
#include "home/star_map/star_maps.h"

namespace tilva {

void SimulateData::OnCreate() {
  simulateData = this;
  CreatePlayersData();
  gettopdata();
}

void SimulateData::CreatePlayersData() {
  UserData::DB_PhbWorldData.Set(std::string(kBuiltInWorldList));
  UserData::DB_PHB_GetDownData.Set(true);
}

void SimulateData::gettopdata() {
  for (const DownloadData& player : tlivamatchAPI::gettopdata())
    playersData.push_back({player.uname, player.ulevel});
}

void SimulateData::initdata() {
  const StarMap map = StarMap::Current();
  for (int index = 0; index < std::ssize(scenesInBack); ++index)
    scenesInBack[index]->SetActive(index == map.id());
  if (!TestUnlocks::action) return;
  TestUnlocks::action->Furnish(map);
  for (int item = 0; item < map.size(); ++item) {
    if (map.unlocked(item)) TestUnlocks::action->showAndNoPlayAni(item);
  }
}

}  // namespace tilva
