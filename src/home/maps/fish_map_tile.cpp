/*
 * Fills the map's pooled tiles and runs their level buttons. Each time a tile is given an index it
 * takes its picture and, unless it is the last tile, sets its buttons from the shared
 * `MapController`, building them on first use. The button of the pass level also moves the avatar
 * and becomes `NextLevelBtn`. Two counters on the map, raised before and after a picture is set,
 * decide when the clouds open and scrolling starts.
 */
#include "home/maps/fish_map_tile.h"

#include <filesystem>
#include <fstream>

#include "engine/animation/rig.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/panels/level_select.h"
#include "foundation/player/user_data.h"
#include "foundation/util/strings.h"

namespace tilva {
namespace {

constexpr int kTilePictures = 4;
constexpr float kCloudOpenDelay = .2f;
constexpr float kStarEffectLife = 2;
constexpr Vec2 kMarkerOnButton{0, 15};
constexpr int kLitStars = 3;

int PassLevel() { return UserData::DB_PassLevel.Get(); }

}  // namespace

// The button.

void MapBtn::SelectLevel() {
  // The button keeps its level in its name alone, so `UpBtn` must rename it whenever the tile is
  // reused.
  const int level = ParseInt<int>(object().name());
  if (level > PassLevel()) return;
  // Through the seam, which opens the panel and then has it offer this level rather than the pass level.
  select_level_on_map(level);
}

void MapBtn::SetStarLv(int level) {
  for (int star = 0; star < kLitStars; ++star) starLv[star]->SetActive(level != 0);
}

void MapBtn::SetLevel(int level) {
  levelText->SetNumber(level);
  levelText->object().SetActive(level <= PassLevel());
  // A reused button may still carry the marker of the level it showed before, so `UpBtn` calls
  // this before it attaches a new one.
  if (_parUI_levelSelectObj) {
    _parUI_levelSelectObj->Destroy();
    if (_parUI_levelUnlockObj) _parUI_levelUnlockObj->Destroy();
    _parUI_levelSelectObj = _parUI_levelUnlockObj = nullptr;
  }
}

void MapBtn::StarAni(int Lv) { StartSequence(PlayStars(Lv)); }

void MapBtn::PopStar(int star, float seconds) {
  Object& lit = *starLv[star];
  lit.SetActive(true);
  const Vec2 rest = lit.LocalPosition();
  lit.SetScale(0);
  tween::Scale(lit, 1.8f, .35f)
      .OnComplete({&lit, [&lit] {
                     tween::Scale(lit, .8f, .2f).OnComplete({&lit, [&lit] { tween::Scale(lit, 1, .15f); }});
                   }});
  // The star already stands at `rest`, so this move only counts off the seconds until the burst.
  tween::MoveLocal(lit, rest, seconds).OnComplete({this, [this, &lit] { OpenFx_StarAni(lit); }});
}

// Star one starts at .1 s, star two at .3 s and star three at .6 s; with two stars the sequence
// ends before the last.
Sequence MapBtn::PlayStars(int stars) {
  levelText->object().SetActive(true);
  for (int star = 0; star < kLitStars; ++star) {
    starLv[star]->SetActive(false);
    starLv[star + kLitStars]->SetActive(true);
  }
  co_await Seconds(.1f);
  if (stars < 1) co_return;
  PopStar(0, .3f);
  co_await Seconds(.2f);
  if (stars < 2) co_return;
  PopStar(1, .55f);
  co_await Seconds(.3f);
  if (stars < 3) co_return;
  PopStar(2, .55f);
}

void MapBtn::OpenFx_StarAni(Object& star) {
  // A sibling of the star, so that the star's changing scale does not reach the burst.
  Object& effect = star.parent()->AddChild("star_fx");
  MapController::controller->LeveStarAniObj(effect);
  effect.SetLocalPosition(star.LocalPosition());
  effect.Destroy(kStarEffectLife);
}

// The tile.

void MapCell::configureCellData() {
  MapController& map = *MapController::controller;
  ++map.LoadMapCount;
  // The four pictures repeat: tile 0 takes fishmap1, tile 3 gives remainder 0 and takes fishmap4,
  // and tile 4 takes fishmap1 again.
  const int picture = (dataIndex + 1) % kTilePictures;
  GetAssetBundleObj("fishmap" + std::to_string(picture == 0 ? kTilePictures : picture), true);
  if (dataIndex + 1 == map.mapCount) {
    LastCloud->SetActive(true);
    return;
  }
  LastCloud->SetActive(false);
  if (!initBtn) InitBtn();
  UpBtns();
}

void MapCell::GetAssetBundleObj(std::string_view objName, bool /*isAddCount*/) {
  MapController& map = *MapController::controller;
  object().Get<Sprite>()->SetPicture("Img/map/" + std::string(objName));
  ++map.mapLoadEndCount;
  // On the map, not on the tile: a tile freed before the clouds open would end the sequence that opens them.
  if (map.mapLoadEndCount == map.LoadMapCount) map.StartSequence(closeCloud());
}

void MapCell::InitBtn() {
  initBtn = true;
  Object& holder = object().parent()->AddChild("MapBtnPar");
  // Above its own tile and under the avatar.
  holder.SetSiblingIndex(object().SiblingIndex() + 1);
  MapBtnParObj(holder);
  MapBtnPar = holder;
  for (int slot = 0; slot < kButtons; ++slot) {
    Object& button = holder.AddChild("button");
    BtnObj(button);
    Btns[slot] = button;
  }
}

void MapCell::UpBtns() {
  MapController& map = *MapController::controller;
  // The holder is the tile's sibling and does not follow it, so it is moved whenever the tile gets
  // a new index.
  MapBtnPar->SetLocalPosition(object().LocalPosition());
  for (Object* button : Btns) button->SetActive(false);
  for (int slot = 0; slot < kButtons; ++slot) {
    // Tile 2 starts at 13 * 2 + 1 = 27. The lookup throws for a level past `maxLevel`, so tiles
    // before the last must stay within it.
    const int level = kButtons * dataIndex + 1 + slot;
    const Vec2 at = map.mapposTmp.at(level);
    UpBtn(at.x, at.y, level, slot);
  }
}

void MapCell::UpBtn(float posX, float posY, int level, int index) {
  MapController& map = *MapController::controller;
  Object& button = *Btns[index];
  button.SetActive(true).SetLocalPosition({posX, posY}).SetName(std::to_string(level));
  MapBtn& map_button = *button.Get<MapBtn>();
  const int pass_level = PassLevel();
  map_button.SetStarLv(level < pass_level ? kLitStars : 0);
  map_button.SetLevel(level);
  button.Get<Sprite>()->SetPicture(level > pass_level ? map.MapBtnType2.at(0) : map.MapBtnType1.at(0));
  // Locked buttons take presses too: `SelectLevel` ignores them.
  button.Get<Button>()->SetEnabled(true);
  if (level != pass_level) return;
  map.PeopleObjIcon->SetActive(true);
  // Button positions count from their own tile, so the avatar adds a tile's height per index; the
  // half width makes up for its layer's offset to the left.
  map.PeopleObjIcon->SetLocalPosition(
      {posX + MapController::kTileWidth / 2, posY + MapController::kTileHeight * dataIndex + 125});
  map.NextLevelBtn = button;
  Object& marker = button.AddChild("selection");
  map.parUI_levelSelectObj(marker);
  marker.SetLocalPosition(kMarkerOnButton);
  map_button._parUI_levelSelectObj = marker;
}

Sequence MapCell::closeCloud() {
  co_await Seconds(kCloudOpenDelay);
  // The tile may be gone after the wait, so only the map is used from here.
  MapController& map = *MapController::controller;
  // If a picture is outstanding after the wait, the covers stay until `GetAssetBundleObj` finds
  // the counts equal again.
  if (map.LoadMapCount != map.mapLoadEndCount) co_return;
  map.scroll->scrollRect->SetAxes(Axes::kVertical);
  for (auto [cover, clip] : {std::pair{map.loadCloudUP.get(), "open1"}, {map.loadCloudDown.get(), "open2"}}) {
    if (!cover->IsActiveInScene()) continue;
    // The cover hides itself when the clip ends.
    cover->Get<Rig>()->Set(0, clip, false);
  }
}

void MapCell::SaveAsset2LocalFile(const std::string& path, const std::string& name, std::string_view info,
                                  std::size_t length) {
  if (length > info.size()) Fail("cannot write {} bytes of {} to {}", length, info.size(), name);
  const std::filesystem::path file = std::filesystem::path(path) / name;
  std::filesystem::path beside = file;
  beside += ".part";
  {
    // The block closes the stream before the rename, and the flush brings a failed write to light
    // while the old file is untouched.
    std::ofstream out(beside, std::ios::binary | std::ios::trunc);
    if (!out.write(info.data(), static_cast<std::streamsize>(length)).flush())
      Fail("cannot write {}", beside.string());
  }
  std::error_code error;
  std::filesystem::rename(beside, file, error);
  if (error) Fail("cannot replace {}: {}", file.string(), error.message());
}

}  // namespace tilva
