/*
 * Builds the saga map's tree of objects: a camera, a canvas and a vertical scroll view whose
 * content holds the panels, the highlight and the balloon. AddPanel computes the button places
 * once with StopsOf and uses them twice, for the stone path and for the buttons. The finished
 * objects are handed to LevelMapManager, whose RefreshMapPos then runs on scrolling. The order of
 * creation matters, since what is added later lies above and takes the taps first.
 */
#include "home/maps/saga_map_view.h"

#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "home/level_map/stone_path.h"
#include "home/maps/saga_map.h"

namespace tilva {
namespace {

constexpr float kWidth = 1080;
// Levels 1 to 7. LevelMapManager::kFirstRingLevel, 8, has to stay one more than this, or the ring
// repeats or skips levels.
constexpr int kFirstPanelButtons = 7;
/// Equal, and at least nine, so that the slot below the first lays out no level below 1.
constexpr int kRingButtons = 12;
constexpr int kRingPanels = 4;
constexpr float kButtonSide = 144;
constexpr float kStarSide = 44;
constexpr float kEdgeRoom = 170;

constexpr ParticleStyle kSparks{.picture = "effects/spark",
                                .burst = 18,
                                .life = {.5f, .9f},
                                .size = {26, 44},
                                .growth = .3f,
                                .speed = {260, 520},
                                .drag = 2.5f,
                                .color = Color::Hex(0xfff3a0),
                                .additive = true};

/// Where the buttons of a panel stand, measured from its foot: a winding path that starts and ends in the
/// middle, so that the panels join in any order.
std::vector<Vec2> StopsOf(int count, float height, float phase) {
  std::vector<Vec2> stops;
  // The first and last stops keep kEdgeRoom from the panel's ends: on the first panel the pitch is
  // (1884 - 340) / 6, about 257, and the stops run from 170 to 1714. A count of 1 would divide by
  // zero.
  const float pitch = (height - 2 * kEdgeRoom) / static_cast<float>(count - 1);
  for (int stop = 0; stop < count; ++stop) {
    // Stays within 270 of the middle. With phase 0, stop 0 lands at 234 and stop 2 at -2.
    const float x = 270 * std::sin(phase + 1.05f * static_cast<float>(stop + 1));
    stops.push_back({std::round(x), kEdgeRoom + pitch * static_cast<float>(stop)});
  }
  return stops;
}

void AddWater(Object& panel, std::string_view water, float height) {
  Sprite& sprite = AddSprite(panel, "water", water);
  sprite.SetFit(Sprite::Fit::kStretch);
  // The 4 extra units of height let the water of two stacked panels overlap, so that no gap shows
  // at the joint.
  sprite.object().SetSize({kWidth + 40, height + 4});
}

void AddDecorations(Object& panel, float height, int index) {
  constexpr std::array<const char*, 5> kKinds{"level_map/weed", "level_map/rock", "level_map/coral_tree",
                                              "level_map/shell", "level_map/starfish"};
  // Rounded down: 2 decorations on the first panel, 5 on a ring panel. They are placed from the
  // panel's middle, which puts those of the first panel at -592 and 108.
  const int count = static_cast<int>(height / 700);
  for (int each = 0; each < count; ++each) {
    // Adding `index` shifts the sides and the kinds, so that neighbouring ring panels don't look
    // alike.
    const float side = (each + index) % 2 == 0 ? -1 : 1;
    AddSprite(panel, "decoration", kKinds[(each + index) % kKinds.size()])
        .object()
        .At(side * 440, -height / 2 + 350 + 700 * static_cast<float>(each));
  }
}

// `at` is measured from the panel's foot, as StopsOf gives it. The button starts grey and without
// a number; LevelMapButton keeps hold of the face, the label and the stars so that they can be
// changed for another level.
LevelMapButton& AddButton(Object& panel, Vec2 at) {
  LevelMapButton* made = nullptr;
  const auto box = kit::Box(panel)
                       .PictureButton("level", {}, {}, {kButtonSide, kButtonSide})
                       .At(anchor::kBottom, at.x, at.y);
  auto& button = box->object().Add<LevelMapButton>();
  made = &button;
  box->on_click.Connect(&button, &LevelMapButton::Click);
  button.image = box.Picture("saga/face_grey", {kButtonSide, kButtonSide});
  button.text = box.Label("", 62, kButtonSide - 36).At(0, 0);
  const auto stars = box.Group("stars", {150, 50}).At(0, -82);
  for (int star = 0; star < 3; ++star) {
    button.starObjs.push_back(
        stars.Icon("maps/star_lit", kStarSide).At(kit::Spread(star, 3, 46), star == 1 ? -8 : 0).object());
  }
  button.starObj = stars.object();
  return *made;
}

LevelMap& AddPanel(Object& content, std::string_view name, std::string_view water, int buttons, float height,
                   int index) {
  Object& panel =
      content.AddChild(name).SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom).SetSize({kWidth, height});
  // About the panel's middle; the buttons stand on its foot.
  Object& art = panel.AddChild("art");
  AddWater(art, water, height);
  AddDecorations(art, height, index);
  const std::vector<Vec2> stops = StopsOf(buttons, height, .7f * static_cast<float>(index));
  // Runs 200 units past both ends at x 0, so that the paths of two panels meet in whatever order
  // the ring stacks them.
  std::vector<Vec2> path{{0, -height / 2 - 200}, {0, -height / 2}};
  // From the foot to the middle: a stop at 170 on the first panel becomes -772 here.
  for (const Vec2& stop : stops) path.push_back({stop.x, stop.y - height / 2});
  path.push_back({0, height / 2});
  path.push_back({0, height / 2 + 200});
  AddStonePath(art, path);
  // The first panel lies over the ring's panel below the first slot, whose buttons must not take its taps.
  if (index == 0) kit::Box(panel).Blocker();
  // The buttons come after the blocker, so that they lie above it and keep their taps. Their order
  // in levelMapButtons runs from the foot up.
  auto& map = panel.Add<LevelMap>();
  for (const Vec2& stop : stops) map.levelMapButtons.push_back(AddButton(panel, stop));
  return map;
}

}  // namespace

void BuildSagaMap(Object& root) {
  root.AddChild("Camera").Add<Camera>();
  Object& canvas = root.AddChild("SagaMap");
  canvas.Add<Canvas>(Layer::kDefault);
  Object& view = canvas.AddChild("Map").Stretch();
  auto& scroll = view.Add<ScrollView>(Axes::kVertical);
  Object& content = scroll.content();
  // Fixed at the bottom, so that the map grows upwards and the panels' places don't shift when the
  // content's height changes.
  content.SetAnchors(anchor::kBottomLeft, anchor::kBottomRight).SetPivot(anchor::kBottom);

  auto& manager = root.Add<LevelMapManager>();
  std::vector<Ref<LevelMap>> ring;
  for (int panel = 0; panel < kRingPanels; ++panel) {
    ring.push_back(AddPanel(content, "ring", "saga/water_" + std::to_string(panel), kRingButtons,
                            LevelMapManager::kPanelHeight, panel + 1));
  }
  // Above the ring, whose panel below the first slot lies under it and must not take its taps.
  LevelMap& first = AddPanel(content, "first", "saga/water_first", kFirstPanelButtons,
                             LevelMapManager::kFirstPanelHeight, 0);
  // The first panel leads the list, so levelMaps[i + 1] is levelMapRects[i]; levelMapRects holds
  // the ring alone.
  manager.levelMaps.push_back(first);
  for (const Ref<LevelMap>& panel : ring) manager.levelMaps.push_back(panel);
  manager.levelMapRects = ring;

  Object& highlight = content.AddChild("highlight").SetAnchor(anchor::kBottom);
  AddSprite(highlight, "glow", "saga/highlight");
  highlight.Add<Animator>("saga/highlight");
  auto& item = highlight.Add<LevelBtItem>();
  item.par = highlight.AddChild("sparks").Add<Particles>(kSparks);

  Object& balloon = content.AddChild("balloon").SetAnchor(anchor::kBottom).SetActive(false);
  AddSprite(balloon, "balloon", "saga/balloon");

  manager.blueBt = "saga/face_blue";
  manager.huiBt = "saga/face_grey";
  manager.redBt = "saga/face_red";
  manager.rect = content;
  manager.scrollRect = scroll;
  manager.mapCanvas = view;
  manager.balloon = balloon;
  manager.mapPassBtWarnImg = highlight;
  scroll.on_scrolled.Connect(&manager, [&manager](Vec2) { manager.RefreshMapPos(); });
}

}  // namespace tilva
