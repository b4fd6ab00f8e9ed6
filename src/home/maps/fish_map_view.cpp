/*
 * Builds the object tree of the fish map and wires its components together. `BuildFishLevelMap`
 * makes the scroll view, the avatar and the cloud covers at once, while tiles, buttons, holders,
 * markers and bursts are handed over as functions to be called when they are needed. Tiles, their
 * holders and the avatar's layer share one `content` object, so their positions count from the
 * same corner. Buttons start without a level and get it from `MapCell`.
 */
#include "home/maps/fish_map_view.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/button_animation.h"
#include "home/maps/fish_map.h"
#include "home/maps/fish_map_tile.h"
#include "home/maps/scroll_loop.h"

namespace tilva {
namespace {

constexpr ScreenShape kFishMapScreen{.width = 720, .least_height = 1280, .most_height = 1600};
constexpr Vec2 kButtonSize{108, 108};
constexpr float kStarSide = 38;
constexpr Vec2 kStarPlaces[] = {{-36, -50}, {0, -60}, {36, -50}};
constexpr float kCoverShift = 220;

void BuildButton(Object& button) {
  button.SetSize(kButtonSize);
  button.Add<Sprite>("maps/reached");
  auto& map_button = button.Add<MapBtn>();
  button.Add<ButtonAnimation>(Callback<>{&map_button, &MapBtn::SelectLevel});
  const kit::Box box(button);
  // The slots are added before the lit stars, so that a lit star covers its slot; `starLv` holds
  // them the other way round, lit in 0 to 2 and slots in 3 to 5.
  for (int slot = 0; slot < 3; ++slot) {
    map_button.starLv[slot + 3] =
        box.Icon("maps/star_slot", kStarSide).At(kStarPlaces[slot].x, kStarPlaces[slot].y).object();
  }
  for (int star = 0; star < 3; ++star) {
    map_button.starLv[star] =
        box.Icon("maps/star_lit", kStarSide).At(kStarPlaces[star].x, kStarPlaces[star].y).object();
  }
  // Blank until `MapBtn::SetLevel` writes the number; the width leaves 10 free on either side of
  // the 108 wide face.
  map_button.levelText = box.Label("", 46, kButtonSize.x - 20).At(0, 4);
}

void BuildHolder(Object& holder) {
  holder.SetAnchor(anchor::kBottomLeft)
      .SetPivot(anchor::kBottomLeft)
      .SetSize({MapController::kTileWidth, MapController::kTileHeight});
}

ScrollCell& BuildTile(Object& content) {
  Object& tile = content.AddChild("tile").SetAnchor(anchor::kBottomLeft).SetPivot(anchor::kBottomLeft);
  tile.SetSize({MapController::kTileWidth, MapController::kTileHeight});
  tile.Add<Sprite>().SetFit(Sprite::Fit::kStretch);
  Sprite& cloud = AddSprite(tile, "LastCloud", "maps/last_cloud");
  cloud.SetFit(Sprite::Fit::kStretch);
  cloud.object().Stretch();
  auto& cell = tile.Add<MapCell>();
  cell.LastCloud = cloud.object();
  // `MapCell::InitBtn` calls both when the tile first needs buttons, so they must be set before
  // the list gives it an index.
  cell.BtnObj = BuildButton;
  cell.MapBtnParObj = BuildHolder;
  return cell;
}

void BuildStarBurst(Object& effect) {
  AddSprite(effect, "burst", "maps/star_burst");
  effect.Add<Animator>("maps/star_burst");
}

void BuildUnlockMarker(Object& marker) { AddSprite(marker, "unlock", "maps/unlock"); }

void BuildSelectionMarker(Object& marker) {
  AddSprite(marker, "ring", "maps/selection").object().SetSiblingIndex(0);
  marker.Add<Animator>("maps/selection");
  // Behind the face, whose number it rings.
  marker.SetSiblingIndex(0);
}

Object& BuildCover(Object& view, std::string_view name, float shift) {
  // A bank of clouds a little off the middle, which keeps every touch from the map.
  Object& cover = view.AddChild(name).Stretch().At(0, shift);
  // The blocker reaches past the cover by the size of the shift, so that a cover moved up 220
  // still guards the lowest 220 of the view.
  kit::Box(cover).Blocker()->Stretch({0, -std::abs(shift)});
  Rig& rig = cover.Add<Rig>("maps/fish_clouds");
  rig.Set(0, "static", true);
  // Only an opening clip hides the cover; the end of a round of the looping idle clip must leave
  // it standing.
  rig.completed.Connect(&cover, [&cover](std::string_view clip) {
    if (clip != "static") cover.SetActive(false);
  });
  return cover;
}

Object& BuildAvatar(Object& content) {
  // The avatar stands in a layer half a tile left of the content's edge, where its offsets are measured.
  Object& people =
      content.AddChild("People").SetAnchor(anchor::kBottomLeft).At(-MapController::kTileWidth / 2, 0);
  // Hidden until `MapCell::UpBtn` meets the pass level or `MapController::IEBtn` puts it beside a
  // button.
  Object& avatar = people.AddChild("avatar").SetActive(false);
  AddSprite(avatar, "pin", "maps/people");
  Object& head = avatar.AddChild("head").At(0, 16);
  AddSprite(head, "icon", "icons/avatar_0").object().SetSize({78, 78});
  AddSprite(head, "frame", "icons/frame_0").object().SetSize({98, 98});
  avatar.Add<peopleScript>();
  return avatar;
}

}  // namespace

void BuildFishLevelMap(Object& root) {
  SetScreenShape(kFishMapScreen);
  root.AddChild("Camera").Add<Camera>();
  Object& canvas = root.AddChild("FishLevelMap");
  canvas.Add<Canvas>(Layer::kDefault, 0, Vec2(kFishMapScreen.width, kFishMapScreen.least_height));
  Object& view = canvas.AddChild("Map").Stretch();
  auto& scroll_view = view.Add<ScrollView>(Axes::kVertical);
  Object& content = scroll_view.content();
  content.SetAnchors(anchor::kBottomLeft, anchor::kBottomLeft).SetPivot(anchor::kBottomLeft);
  // One tile high for now; `MapController::OnStart` stretches it to the whole column.
  content.SetSize({MapController::kTileWidth, MapController::kTileHeight});

  auto& list = view.Add<ScrollLoopController>();
  list.CellSize = {MapController::kTileWidth, MapController::kTileHeight};
  list.scrollRect = scroll_view;
  list.cellTemplate = BuildTile;

  // The references must be set before `OnStart`, which lays out tiles through `scroll` and moves
  // the content and the avatar's layer.
  auto& map = root.Add<MapController>();
  map.MapBtnType1 = {"maps/reached"};
  map.MapBtnType2 = {"maps/locked"};
  map.scroll = list;
  map.MapScrollView = content;
  map.PeopleObjIcon = BuildAvatar(content);
  map.LeveStarAniObj = BuildStarBurst;
  map.parUI_levelUnlockObj = BuildUnlockMarker;
  map.parUI_levelSelectObj = BuildSelectionMarker;
  // Added to the view after its content, so the clouds lie over the map.
  map.loadCloudUP = BuildCover(view, "loadCloudUP", kCoverShift);
  map.loadCloudDown = BuildCover(view, "loadCloudDown", -kCoverShift);
}

}  // namespace tilva
