#include "home/maps/fish_map.h"

#include <algorithm>

#include "engine/core/object.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/tables.h"
#include "home/maps/fish_map_tile.h"
#include "home/maps/scroll_loop.h"

namespace tilva {
namespace {

constexpr float kAvatarDelay = .1f;
/// The pass level's button lies this far below the middle of the view, and the avatar this far above it.
constexpr float kButtonBelowMiddle = 300;
constexpr float kAvatarAbove = 125;
constexpr Vec2 kMarkerOnButton{0, 15};
/// Below it the window is built at the first tile, and the content stays where the scene put it.
constexpr int kFirstMovedLevel = 4;

}  // namespace

void MapController::OnStart() {
  mapCount = DataManager::iMapSize;
  maxLevel = DataManager::iLevelMax;
  controller = this;
  LoadMapCount = 0;
  mapposTmp.assign(maxLevel + 1, {});
  mapposTmp2.assign(kPositions + 1, {});
  MapScrollView->SetSize({kTileWidth, mapCount * kTileHeight});
  ReadPositions();

  std::vector<int> tiles(mapCount);
  for (int tile = 0; tile < mapCount; ++tile) tiles[tile] = tile;
  scroll->initWithData(std::move(tiles));
  // The pooled tiles are new children of the content: the avatar's layer goes above them.
  PeopleObjIcon->parent()->MoveToFront();

  const int pass_level = UserData::DB_PassLevel.Get();
  if (pass_level < kFirstMovedLevel) return scroll->SetMap(0, mapCount);
  if (pass_level > maxLevel) return;
  // Past the last button the window is the last tile's, and no avatar stands anywhere.
  const int tile = std::min(TileOf(pass_level), mapCount - 1);
  scroll->SetMap(tile, mapCount);
  MoveContentTo(tile);
  StartSequence(IEBtn(tile));
}

void MapController::ReadPositions() {
  const auto& table = DataMapBtnConf::Instance();
  for (int position = 1; position <= kPositions; ++position) {
    const std::string key = std::to_string(position);
    const auto x = static_cast<float>(table.GetKeyAndType_Int(key, DataMapBtnConfType::x));
    const auto y = static_cast<float>(table.GetKeyAndType_Int(key, DataMapBtnConfType::y));
    mapposTmp2[position] = {x + kTileWidth / 2, kTileHeight - y};
  }
  for (int level = 1; level < std::ssize(mapposTmp); ++level) {
    const int position = level % kPositions;
    mapposTmp[level] = mapposTmp2[position == 0 ? kPositions : position];
  }
}

void MapController::MoveContentTo(int tile) {
  const int pass_level = UserData::DB_PassLevel.Get();
  const auto button_y = static_cast<float>(static_cast<int>(mapposTmp.at(pass_level).y));
  MapScrollView->SetLocalPosition({-kTileWidth / 2, -button_y - kTileHeight * tile - kButtonBelowMiddle});
}

void MapController::SetMapPos() {
  const int tile = std::min(TileOf(UserData::DB_PassLevel.Get()), mapCount - 1);
  scroll->SetMap(tile, mapCount);
  MoveContentTo(tile);
}

Sequence MapController::IEBtn(int tile) {
  co_await Seconds(kAvatarDelay);
  if (!NextLevelBtn) co_return;
  PeopleObjIcon->SetActive(true);
  PeopleObjIcon->SetLocalPosition(NextLevelBtn->LocalPosition() +
                                  Vec2(kTileWidth / 2, kTileHeight * tile + kAvatarAbove));
}

void MapController::OpenNextLevelBtn() {
  if (!NextLevelBtn) return;
  NextLevelBtn->SetActive(true);
  if (!TempSaveNowPassBtn) return;
  MapBtn& button = *TempSaveNowPassBtn->Get<MapBtn>();
  const auto attach = [&](Template make) {
    Object& marker = NextLevelBtn->AddChild("marker");
    make(marker);
    marker.SetLocalPosition(kMarkerOnButton);
    return Ref<Object>(&marker);
  };
  button._parUI_levelUnlockObj = attach(parUI_levelUnlockObj);
  button._parUI_levelSelectObj = attach(parUI_levelSelectObj);
}

}  // namespace tilva
