#include "home/level_map/level_map_view.h"

#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/level_map/map_tile.h"
#include "home/level_map/stone_path.h"

namespace tilva {
namespace {

constexpr int kTiles = UI_Map::kTiles;
constexpr int kStops = UI_Map::kButtons;
constexpr float kHalfPage = UI_Map::kPageHeight / 2;
/// The first stop of a tile stands this far above its foot, so that on the first page it clears the play
/// button, and the last this far below its head.
constexpr float kFirstStopRise = 450;
constexpr float kLastStopDrop = 150;
constexpr float kStopPitch = (UI_Map::kPageHeight - kFirstStopRise - kLastStopDrop) / (UI_Map::kButtons - 1);
constexpr Vec2 kStopSize{144, 144};
constexpr float kRingSide = 220;
constexpr float kMarkerRise = 190;
constexpr float kAvatarSide = 106;
constexpr float kCloudMargin = 260;
constexpr float kCloudReach = 700;

/// The x of the stops of each tile, from the foot up. Each path starts and ends in the middle, so that any
/// tile joins any other.
constexpr std::array<std::array<float, kStops>, kTiles> kStopX{{
    {0, 180, 250, 120, -120, -250, -180, 40, 230, 150},
    {-40, -210, -260, -110, 120, 260, 200, 0, -200, -150},
    {60, 240, 200, -20, -230, -250, -60, 170, 260, 110},
    {-80, -250, -190, 40, 240, 220, 10, -220, -240, -60},
    {90, 260, 160, -90, -260, -170, 60, 250, 190, 30},
}};
/// Small shifts of the stops' heights, so that the path does not climb like a ladder.
constexpr std::array<float, kStops> kStopRise{0, 24, -18, 30, -26, 10, -30, 22, -12, 0};

struct Decoration {
  const char* picture;
  float x;
  float y;
  float scale;
};

/// What grows by the path, repeated on every tile with its sides swapped on odd tiles.
constexpr Decoration kDecorations[] = {
    {"level_map/weed", -440, -1380, 1.2f},     {"level_map/rock", 430, -1180, 1},
    {"level_map/coral_tree", 450, -560, 1.1f}, {"level_map/shell", -430, -300, 1},
    {"level_map/weed", 460, 120, 1.3f},        {"level_map/starfish", -450, 520, 1},
    {"level_map/rock", -420, 1020, 1.1f},      {"level_map/coral_tree", 440, 1320, 1},
    {"level_map/shell", 420, 1600, .9f},
};

constexpr const char* kCloudPictures[] = {"level_map/plankton", "level_map/bubble_cloud",
                                          "level_map/plankton", "level_map/bubble_cloud",
                                          "level_map/plankton"};

Vec2 StopAt(int tile, int stop) {
  return {kStopX[tile][stop], -kHalfPage + kFirstStopRise + stop * kStopPitch + kStopRise[stop]};
}

/// Stones along the path from the tile's foot through its stops to its head.
void AddPath(Object& tile, int index) {
  std::vector<Vec2> points{{0, -kHalfPage - kStopPitch / 2}, {0, -kHalfPage}};
  for (int stop = 0; stop < kStops; ++stop) points.push_back(StopAt(index, stop));
  points.push_back({0, kHalfPage});
  points.push_back({0, kHalfPage + kStopPitch / 2});
  AddStonePath(tile, points);
}

void AddDecorations(Object& tile, int index) {
  const float side = index % 2 == 0 ? 1 : -1;
  for (const Decoration& decoration : kDecorations) {
    AddSprite(tile, "decoration", decoration.picture)
        .object()
        .At(side * decoration.x, decoration.y)
        .SetScale({side * decoration.scale, decoration.scale});
  }
}

UI_Map_Button& AddStop(Object& tile, int index, int stop) {
  const Vec2 at = StopAt(index, stop);
  AddSprite(tile, "sand", "level_map/stop_sand").object().At(at.x, at.y - 40);
  UI_Map_Button* made = nullptr;
  const auto button = kit::Box(tile).PictureButton("stop", {}, {}, kStopSize).At(at.x, at.y);
  UI_Map_Button& stop_button = button->object().Add<UI_Map_Button>();
  made = &stop_button;
  button->on_click.Connect(&stop_button, &UI_Map_Button::Click);

  Object& ring = button.Icon("level_map/ring", kRingSide).object().SetName("ring");
  ring.Add<Animator>("level_map/ring");
  stop_button.circle = ring;
  constexpr const char* kFaces[] = {"level_map/stop_current", "level_map/stop_locked",
                                    "level_map/stop_passed"};
  for (int face = 0; face < std::ssize(kFaces); ++face) {
    stop_button.sprites[face] = button.Picture(kFaces[face], kStopSize).object();
  }
  stop_button.levelText = button.Label("", 60, kStopSize.x - 30).At(0, 2);
  return *made;
}

UI_Map& AddTile(Object& map, int index) {
  Object& tile = map.AddChild("tile").SetSize({MainPageAnimationShow::kMapWidth, UI_Map::kPageHeight});
  tile.At(0, index * UI_Map::kPageHeight);
  auto& map_tile = tile.Add<UI_Map>();
  Object& art = tile.AddChild("Art").Stretch();
  map_tile.art = art;
  Sprite& water = AddSprite(art, "water", "level_map/water_" + std::to_string(index));
  water.SetFit(Sprite::Fit::kStretch);
  // A little over the tile's height, so that no seam shows between two tiles.
  water.object().SetSize({MainPageAnimationShow::kMapWidth + 40, UI_Map::kPageHeight + 4});
  AddDecorations(art, index);
  AddPath(art, index);
  for (int stop = 0; stop < kStops; ++stop) map_tile.buttons[stop] = AddStop(art, index, stop);
  return map_tile;
}

void AddMarker(Object& content, MainPageAnimationShow& show) {
  Object& marker = content.AddChild("Marker").SetAnchor(anchor::kBottom);
  // The clip bobs "pin" by setting its y outright, so the rise above the stop sits on its children: on the
  // pin itself the clip would pull it down onto the stop's number.
  Object& pin = marker.AddChild("pin");
  AddSprite(pin, "shape", "level_map/marker").object().At(0, kMarkerRise);
  Object& head = pin.AddChild("head").At(0, kMarkerRise + 22);
  show.icon = AddSprite(head, "icon", "icons/avatar_0");
  show.icon->object().SetSize({kAvatarSide, kAvatarSide});
  show.edge = AddSprite(head, "frame", "icons/frame_0");
  show.edge->object().SetSize({kAvatarSide + 26, kAvatarSide + 26});
  marker.Add<Animator>("level_map/marker");
  show.arrow = marker;
}

void AddClouds(Object& view, MainPageAnimationShow& show) {
  show.cloudsTop = view.AddChild("cloudsTop").SetAnchor(anchor::kTop).At(0, kCloudMargin);
  show.cloudsBottom = view.AddChild("cloudsBottom").SetAnchor(anchor::kBottom).At(0, -kCloudMargin);
  show.cloudsLeft = view.AddChild("cloudsLeft").At(-kCloudReach, 0);
  show.cloudsRight = view.AddChild("cloudsRight").At(kCloudReach, 0);
  constexpr Vec2 kCloudStarts[] = {{-300, 700}, {250, 250}, {-100, -300}, {380, -650}, {-420, 0}};
  for (int cloud = 0; cloud < std::ssize(show.clouds); ++cloud) {
    Object& drifting = AddSprite(view, "cloud", kCloudPictures[cloud]).object();
    drifting.At(kCloudStarts[cloud].x, kCloudStarts[cloud].y).SetScale(.8f + .15f * cloud);
    show.clouds[cloud] = drifting;
  }
}

}  // namespace

void BuildLevelMap(Object& page, MainPageAnimationShow& show) {
  Object& view = page.AddChild("LevelMap").Stretch();
  auto& scroll = view.Add<ScrollView>(Axes::kVertical);
  Object& content = scroll.content();
  content.SetAnchors(anchor::kBottomLeft, anchor::kBottomRight).SetPivot(anchor::kBottom);
  content.SetSize({MainPageAnimationShow::kMapWidth, UI_Map::kPageHeight});

  Object& map =
      content.AddChild("Map").SetAnchor(anchor::kBottom).SetSize({MainPageAnimationShow::kMapWidth, 0});
  map.At(0, MainPageAnimationShow::kMapMargin / 2 + kHalfPage);
  for (int tile = 0; tile < kTiles; ++tile) show.fiveMap[tile] = AddTile(map, tile);
  AddMarker(content, show);

  show.topLimit = view.AddChild("topLimit");
  show.bottomLimit = view.AddChild("bottomLimit");
  AddClouds(view, show);
  show.rect = view;
  show.slider = scroll;
  show.mapContent = content;
  show.mapNode = map;
}

}  // namespace tilva
