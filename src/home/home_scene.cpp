/*
 * Builds the object tree of the slider home and wires its parts together. BuildHome adds the data
 * and the manager first, then the background, an empty tank, the pager with its pages, the menu
 * bar and, beside the canvas, the overlay for the flights. Each step hands references to later
 * ones: MainPage::Build yields the places that the flights aim at, BuildMenu gives the manager the
 * bar's animator, and BuildOverlay gives it the start and curve points of a win. The calls
 * therefore depend on their order. The decoration's parts are added only when decoration::IsOn()
 * holds.
 */
#include "home/home_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite.h"
#include "foundation/kit/kit.h"
#include "foundation/scenery/water.h"
#include "foundation/text/text.h"
#include "home/arrival/home_guide.h"
#include "home/arrival/return_sequence.h"
#include "home/counters/chest_buttons.h"
#include "home/counters/gold.h"
#include "home/counters/notice.h"
#include "home/counters/star.h"
#include "home/data/home_data.h"
#include "home/decoration/area_button.h"
#include "home/decoration/areas_page.h"
#include "home/decoration/background_viewer.h"
#include "home/decoration/decoration_state.h"
#include "home/decoration/scene_display.h"
#include "home/flights/animation_layer.h"
#include "home/flights/coin_shower.h"
#include "home/flights/reward_cards.h"
#include "home/flights/star_flights.h"
#include "home/home_manager.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/pager/pages.h"
#include "home/pages/settings_page.h"
#include "home/pages/shop_page.h"
#include "home/star_map/decorations.h"
#include "home/star_map/star_maps.h"
#include "home/tank/tank.h"
#include "home/widgets/small_widgets.h"

namespace tilva {
namespace {

/// The items of a chest hover in two rows.
/// The decoration's background lies between the top bar and the menu bar.
constexpr float kBarsHeight = 180 + 170;
// Comes to -5: with 175 kept off both ends and the whole moved 5 down, 180 stay free at the top
// and 170 at the bottom.
constexpr float kBarsShift = (170 - 180) / 2.f;

void BuildBackground(Object& background, SimulateData& data) {
  // The last index is included, and the backdrops are pushed in map order, so that the position in
  // `scenesInBack` is the map's index. They all start hidden.
  for (int map = 0; map <= StarMap::allMapMaxIndex; ++map) {
    Object& backdrop = AddSprite(background, "backdrop", StarMap(map).Backdrop()).object();
    data.scenesInBack.push_back(
        backdrop.SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom).SetActive(false));
  }
  AddFarWater(background, Sunlight::kToTheFloor);
  if (decoration::IsOn()) {
    // Between the bars, in front of the star map's backdrop and the sea, and behind the tank.
    data.backgroundNode =
        background.AddChild("backgroundNode").Stretch({0, kBarsHeight / 2}).At(0, kBarsShift);
  }
  background.AddChild("Decorations").Stretch().Add<TestUnlocks>();
  Object& crab = background.AddChild("crab").SetAnchor(anchor::kBottom).At(-160, 462).SetScale(.8f);
  crab.Add<Rig>("home/crab");
  crab.Add<startfishani>();
  AddNearWater(background);
}

// Makes the five pages and furnishes three of them. The main page and the shop are left to
// BuildHome, because the main page also needs the manager and the kind of home.
Pages& BuildPager(Object& canvas) {
  Object& object = canvas.AddChild("Pages").Stretch();
  auto& pager = object.Add<Pages>();
  // It takes sideways drags, so that a swipe which begins on a button does not click it.
  object.Add<PointerListener>(Axes::kHorizontal);
  pager.sliderPosition = object.AddChild("Slider");
  int page = 0;
  for (const char* name : {"Page0Main", "Page1Ranking", "Page2Shop", "Page3Team", "Page4Settings"}) {
    // The order of the names fixes the page indices, so a name cannot be moved without changing
    // the indices used below.
    pager.recs[page++] = object.AddChild(name).Stretch();
  }
  pager.recs[1]->Add<SidePage>(Text("Ranking"));
  pager.recs[3]->Add<AreasPage>();
  pager.recs[kSettingsPage]->Add<SettingPage>();
  return pager;
}

void BuildMenu(Object& object, Pages& pager, MapManagerUI& manager) {
  pager.bar = MenuBarAnimation::Build(object.Stretch().AddChild("Menu"));
  for (MenuButton* button : pager.bar->buttons) {
    // The page index is worked out once, here, and kept by value, because `button` changes with
    // each turn of the loop. The pager is captured by reference, so it must live as long as clicks
    // can come.
    button->object().Get<Button>()->on_click.Connect(
        &pager, [&pager, page = Pages::GetIndeInPages(button->index)] { pager.SetIndex(page); });
  }
  manager.barAni = object.Add<Animator>("home/menu_bar");
}

// Copies references out of the main page and the manager, so both must be furnished first.
// `barAni` is set in BuildMenu; called before that, this would hand the layer an empty reference.
void AimFlights(AnimationLayer& layer, const MainPage& main, const MapManagerUI& manager) {
  Object& object = layer.object();
  layer.animationParent = object;
  layer.startPostion = main.stars->Get<Star>()->icon;
  layer.controlPoint = object.AddChild("controlPoint").At(-350, 450);
  layer.nodes = AnimationLayer::AddChestNodes(object);
  layer.playTransform = main.play;
  layer.goldButton = main.coins->Get<Gold>()->coinNode;
  layer.heartButton = main.lives;
  layer.starBoxTransform = main.star_chest->object();
  layer.levelBoxTransform = main.level_chest->object();
  layer.starButton = main.stars;
  layer.bar = manager.barAni;
  layer.menu = manager.uiAni;
}

/// What lies above the panels: the flights, the notice and the input mask.
UI_NewStar& BuildOverlay(Object& canvas, const MainPage& main, Pages& pager, MapManagerUI& manager) {
  canvas.Add<Canvas>(Layer::kOverPanel);
  Object& flights = canvas.AddChild("AnimationLayer").Stretch();
  AimFlights(flights.Add<AnimationLayer>(), main, manager);
  flights.AddChild("Sends").At(0, 100).Add<UI_Main_Sends>();

  // The two points belong to the manager but are placed under the flights, so they exist only from
  // here on. The new star below and AimWinOnTheMap read them.
  manager.win_start = flights.AddChild("winStart").At(0, 100);
  manager.win_curve = flights.AddChild("winCurve").At(-300, 500);
  UI_NewStar& new_star = UI_NewStar::Build(flights.AddChild("NewStar"));
  new_star.New(*manager.win_start, *manager.win_curve, *main.stars->Get<Star>()->icon);

  UI_TextSystem::Build(canvas.AddChild("Notice"));
  pager.inputMask = kit::Box(canvas).Blocker().Named("InputMask").Hidden();
  return new_star;
}

/// The area button, and the scenes that a finished area plays, which follow the main page.
void BuildDecoration(Object& canvas, const MainPage& main, AnimationLayer& layer) {
  AreaButton::Build(*main.area);
  Object& scenes = canvas.AddChild("Scenes").Stretch();
  scenes.Add<SceneFollowPage>();
  for (int map = 0; map <= StarMap::allMapMaxIndex; ++map) {
    // Names count from 1 and maps from 0, so map 0 is built by the display found for "Scene1". A
    // further map needs a display under its own name. The display runs before the component is
    // fetched, and `scenes` keeps the order of the maps.
    Object& scene = scenes.AddChild("Scene" + std::to_string(map + 1));
    (*FindSceneDisplay(scene.name()))(scene);
    layer.scenes.push_back(scene.Get<SceneItemAnimation>());
  }
}

/// What the flights of a win on the level map read on the page.
void AimWinOnTheMap(MainPageAnimationShow& band, const MainPage& main, const MapManagerUI& manager,
                    Object& overlay) {
  band.a = manager.win_start;
  band.b = manager.win_curve;
  band.c = main.stars->Get<Star>()->icon;
  band.goldStartPoint = manager.win_start;
  // Found by name, so the text must match the child that BuildOverlay creates, and the overlay
  // must be complete by now.
  band.animationLayer = overlay.Find("AnimationLayer");
}

}  // namespace

HomePlaces BuildHome(Object& root, SliderHome kind) {
  root.AddChild("Camera").Add<Camera>();
  root.AddChild("CoinShower").Add<CreateCoinToCoinBar>();
  auto& data = root.Add<SimulateData>();
  auto& manager = root.Add<MapManagerUI>();

  Object& canvas = root.AddChild("Home");
  canvas.Add<Canvas>(Layer::kDefault);
  Object& background = canvas.AddChild("Background").Stretch();
  BuildBackground(background, data);
  // Created here to take its place among the canvas's children, after the background and before
  // the pages. It is furnished further down, and only for the fish tank home; otherwise it stays
  // empty.
  Object& tank = canvas.AddChild("Tank");

  Pages& pager = BuildPager(canvas);
  const MainPage main = MainPage::Build(*pager.recs[kMainPage], manager, kind);
  auto& shop = pager.recs[kShopPage]->Add<ShopPage>();
  pager.allScrollPage = {shop.scroll};
  // The band may come without a slider, and an empty reference must not enter the list.
  if (main.band->slider) pager.allScrollPage.push_back(main.band->slider);
  pager.pass = main.pass;
  pager.debugobj = main.debug;
  BuildMenu(canvas.AddChild("Bar"), pager, manager);
  // Both animators are used directly here, so this has to follow the main page and the menu:
  // `barAni` was set by BuildMenu just above.
  manager.uiAni->object().Add<Anieven>(true);
  manager.barAni->object().Add<Anieven>(false);

  if (kind == SliderHome::kFishTank) {
    Object& main_position = canvas.AddChild("MainPosition");
    main_position.Add<FollowPage>();
    // The tank takes the background and a position that follows the pages, so it is filled only
    // once both are there.
    TilvaManager::Build(tank, background, main_position);
  }

  Main_Guide& guide = Main_Guide::Build(canvas.AddChild("Guide"));
  guide.fish_button = main.fish_shop;
  UI_Display_Background::Build(canvas.AddChild("Viewer").Stretch());
  Object& overlay = root.AddChild("Overlay");
  UI_NewStar& new_star = BuildOverlay(overlay, main, pager, manager);
  AimWinOnTheMap(*main.band, main, manager, overlay);
  if (decoration::IsOn()) {
    // Has to follow BuildOverlay, since the scenes are added to the animation layer that it
    // creates.
    BuildDecoration(canvas, main, *overlay.Find("AnimationLayer")->Get<AnimationLayer>());
    guide.area_button = main.area->Find("area_button");
  }
  // Last, so that all the rest has started before the sequence does.
  auto& arrival = root.Add<UI_Main_OnBack>();
  arrival.sta = new_star;
  // The pager, shop, arrival and manager are references into the tree under `root`, so they are
  // valid only as long as that tree lives.
  return {main, pager, shop, arrival, manager};
}

}  // namespace tilva
