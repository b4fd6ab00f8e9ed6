#include "home/hub/hub_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/scenery/water.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "home/counters/chest_buttons.h"
#include "home/fish_shop/fish_coin_shop.h"
#include "home/flights/animation_layer.h"
#include "home/hub/cat_page.h"
#include "home/hub/fish_tasks.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"
#include "home/hub/map_areas.h"
#include "home/hub/page_scroller.h"
#include "home/hub/top_bar.h"
#include "home/pages/entry.h"

namespace tilva {
namespace {

constexpr float kTabBarHeight = 120;
constexpr float kIconRowY = 200;
constexpr float kTopBandHeight = 170;
/// The tab bar and the icons above it.
constexpr float kBottomBandHeight = 260;
constexpr float kColumnX = 300;
constexpr float kColumnTop = -240;
constexpr float kEntryPitch = 125;

struct TabKind {
  const char* name;
  const char* label;
  const char* icon;
};
constexpr TabKind kTabs[] = {{"tab_shop", "Shop", "icons/fish_coin"},
                             {"tab_maps", "Maps", "home/star_map"},
                             {"tab_home", "Home", "home/menu_tank"},
                             {"tab_cat", "Cat", "icons/cat_food"},
                             {"tab_ranks", "Ranks", "home/menu_ranks"}};

constexpr const char* kMapCards[] = {"home/backdrops/coral_garden_card", "home/backdrops/kelp_village_card",
                                     "home/backdrops/pirate_cove_card"};

/// Keeps its object 720 units wide, whatever the screen.
class DesignScaler final : public Component {
 private:
  void OnCreate() override {
    Fit();
    ScreenResized().Connect(this, &DesignScaler::Fit);
  }
  void Fit() { object().SetScale(kDesignScale).SetSize(ScreenSize() * kPixel); }
};

/// A place for a widget that is measured in pixels.
Object& PixelPlace(const kit::Box& parent, std::string_view name, Vec2 size, Vec2 anchor, float x, float y) {
  return parent.Group(name, size).At(anchor, x, y).Scaled(kPixel).object();
}

Object& AddPage(Object& strip, std::string_view name) { return strip.AddChild(name); }

Object& AddBackground(Object& strip, std::string_view name) {
  Object& background = strip.AddChild(name);
  background.Add<Sprite>("home/page_water").SetFit(Sprite::Fit::kStretch);
  return background;
}

void BuildPager(Object& design, LevelSceneUI& hub, Object* pages[kHubPages]) {
  Object& view = design.AddChild("LevelScrollView").Stretch();
  auto& scroll = view.Add<ScrollView>(Axes::kHorizontal);
  auto& pager = view.Add<LevelScrollView>();
  pager.scrollRect = scroll;
  hub.levelScrollView = pager;
  Object& strip = scroll.content();
  hub.content = strip;
  hub.leftBG = AddBackground(strip, "leftBG");
  const char* backgrounds[] = {"shopBG", "soldiersBG", "mainBG", "skillBG", "settingBG"};
  const char* contents[] = {"shopObj", "soldiersObj", "mainObj", "skillObj", "settingObj"};
  for (int page = 0; page < kHubPages; ++page) hub.pageBGs[page] = AddBackground(strip, backgrounds[page]);
  hub.rightBG = AddBackground(strip, "rightBG");
  for (int page = 0; page < kHubPages; ++page) {
    pages[page] = &AddPage(strip, contents[page]);
    pages[page]->SetSize({kDesignWidth, ScreenSize().y * kPixel});
    hub.pageObjs[page] = pages[page];
  }
  scroll.on_scrolled.Connect(&hub, [&hub](Vec2 position) { hub.OnScrollScrollBarValueChange(position.x); });
}

/// Until the first fish is bought for fish coins, everything but the first row is dimmed, and a finger points
/// at it.
/// The shop is drawn at `fit` of its size, and its dimming reaches across the whole page all the same.
Object& AddFirstFishGuide(Object& shop, BuyFishPanel& panel, float fit) {
  constexpr Vec2 kFirstRow{0, 540};
  const kit::Box mask = kit::Box(shop).Group("mask2", {shop.Size().x / fit, shop.Size().y});
  mask.Blocker();
  mask.Group("dim")->Add<Sprite>(Color::Hex(0x04163a, .55f)).SetFit(Sprite::Fit::kStretch);
  mask.PictureButton("first_fish", {}, {&panel, &BuyFishPanel::CLickMask2}, {960, 210})
      .At(kFirstRow.x, kFirstRow.y);
  mask.Icon("ui/pointer", 150).At(300, kFirstRow.y - 120);
  return mask.object();
}

void BuildShopPage(Object& page, LevelSceneUI& hub) {
  // The shop is laid out for a whole screen; here it fits between the top bar and the icons.
  constexpr float kShopHeight = 960;
  const float room = page.Size().y - kTopBandHeight - kBottomBandHeight;
  const float fit = std::min(1.f, room / kShopHeight);
  Object& shop = page.AddChild("BuyFishPanel")
                     .SetScale(fit * kPixel)
                     .At(0, (kBottomBandHeight - kTopBandHeight) / 2)
                     .SetSize(page.Size() * kDesignScale);
  auto& panel = shop.Add<BuyFishPanel>();
  panel.show_hub_tab = {&hub, [&hub](int tab) { hub.DownBtClick(tab); }};
  if (!UserData::FishUIGuide.Get()) panel.mask2 = AddFirstFishGuide(shop, panel, fit);
  if (auto* list = shop.FindDescendant("fish")) {
    if (auto* view = list->Get<ScrollView>()) {
      hub.levelScrollView->childScrollView = view;
      view->object().Add<NestedScrollRect>().anotherLevelScrollView = hub.levelScrollView;
    }
  }
}

MapOpenBtn& BuildMapIcon(Object& parent) {
  Object& object = parent.AddChild("map").SetSize({520, 300});
  auto& button = object.Add<MapOpenBtn>();
  const auto face =
      kit::Box(object).PictureButton("map", {}, {&button, &MapOpenBtn::clickMapbtn}, {520, 300});
  button.MapIcon = face.Picture("home/picture_tile", {500, 280});
  for (const char* card : kMapCards) {
    button.MapIconList.push_back(card);
    button.MapNOList.push_back("home/picture_tile");
  }
  button.suoObj = face.Icon("ui/lock", 110).object();
  return button;
}

void BuildMapsPage(Object& page) {
  const kit::Box box(page);
  // The title sits under the top bar, as the cat page's does, and the list between it and the icons.
  constexpr float kTitleHeight = 120;
  const float list_top = kTopBandHeight + kTitleHeight;
  box.Picture("home/title_bar", {kDesignWidth, kTitleHeight})
      .At(anchor::kTop, 0, -(kTopBandHeight + kTitleHeight / 2))
      .Label(Text("Maps"), 52, 500);
  Object& view = box.Group("list", {kDesignWidth, page.Size().y - list_top - kBottomBandHeight})
                     .At(0, (kBottomBandHeight - list_top) / 2)
                     .object();
  auto& scroll = view.Add<ScrollView>(Axes::kVertical);
  Object& content = scroll.content();
  content.SetSize({kDesignWidth, 3 * 340.f});
  auto& list = page.Add<MapOpenPanel>();
  list.Content = content;
  list.build_icon = BuildMapIcon;
  list.MapOpenBtnObj = BuildMapIcon(content).object();
  content.Add<StackLayout>(StackOptions{.spacing = 40});
}

/// One of the round entries of the main page's columns, in a place of its own.
Object& AddEntryPlace(Object& column, std::string_view name) {
  return column.AddChild(name).SetSize(kEntrySize);
}

Object& AddColumn(const kit::Box& main, std::string_view name, float x) {
  Object& column = PixelPlace(main, name, kEntrySize, anchor::kTop, x, kColumnTop);
  column.Add<EntryColumn>();
  return column;
}

struct MainPlaces {
  Object* star_chest;
  Object* level_chest;
  Object* key_chest;
  Object* star_bar;
  Object* level_bar;
  Object* key_bar;
  Object* vip;
  Object* piggy_bank;
  Object* coin_bank;
};

/// The key chest's entry, as the other two chests have theirs.
Object& AddKeyChest(Object& place, LevelSceneUI& hub) {
  const auto entry = AddEntry(place, "key_chest", "icons/key", "", [&hub] {
    AudioManage::Bt();
    if (!hub.isAnimIng) MyUiManager::OpenUI(panel::kKeyChest);
  });
  Object& bar = kit::Box(place).Group("bar", {150, 40}).At(0, kEntryCaptionY).object();
  ProgresssBox::Build(bar);
  hub.keyTarget = entry.object().Find("icon");
  return bar;
}

void AddLeftColumn(const kit::Box& main, LevelSceneUI& hub, MainPlaces& places) {
  Object& column = AddColumn(main, "Left", -kColumnX);
  StarProgressBox& star = StarProgressBox::Build(*(places.star_chest = &AddEntryPlace(column, "StarChest")));
  places.star_bar = &star.progresssBox->object();
  hub.starTarget = star.object();
  LevelProgressBox& level =
      LevelProgressBox::Build(*(places.level_chest = &AddEntryPlace(column, "LevelChest")));
  places.level_bar = &level.progresssBox->object();
  hub.levelChest = level.object();
  places.key_chest = &AddEntryPlace(column, "KeyChest");
  places.key_bar = &AddKeyChest(*places.key_chest, hub);
  places.piggy_bank = &AddEntryPlace(column, "PiggyBank");
  places.coin_bank = &AddEntryPlace(column, "CoinBank");
  // Under the chests and banks, where the column has room left on the shortest screens.
  AddEntry(AddEntryPlace(column, "StarMap"), "star_map", "home/star_map", Text("Decorate"),
           {&hub, &LevelSceneUI::ClickOpenStarMapPanel});
}

void AddRightColumn(const kit::Box& main, LevelSceneUI& hub, MainPlaces& places) {
  Object& column = AddColumn(main, "Right", kColumnX);
  AddEntry(AddEntryPlace(column, "Setting"), "settings", "ui/gear", Text("Settings"),
           {&hub, &LevelSceneUI::SettingClick});
  hub.redPoint_SignObj = AddEntry(AddEntryPlace(column, "Sign"), "sign_in", "home/calendar", Text("Daily"),
                                  {&hub, &LevelSceneUI::ClickSignUI})
                             .RedDot("!", 52)
                             .At(56, 60)
                             .object();
  hub.freeObj = AddEntry(AddEntryPlace(column, "Free"), "free_rewards", "icons/gift", Text("Free"),
                         {&hub, &LevelSceneUI::ClickFreeUI})
                    .object();
  AddEntry(AddEntryPlace(column, "Crown"), "crowns", "icons/crown", Text("Crowns"),
           {&hub, &LevelSceneUI::ClickCrownUI});
  hub.hd100obj = AddEntry(AddEntryPlace(column, "Ladder"), "ladder", "icons/pearl", "300",
                          {&hub, &LevelSceneUI::clickhuodong100})
                     .object();
  places.vip = &AddEntryPlace(column, "Vip");
  hub.vipobj = *places.vip;
}

void AddMapArea(const kit::Box& main, LevelSceneUI& hub) {
  const auto area = main.Group("MapArea", {560, 420}).At(0, 40);
  hub.mapani = area->Add<Animator>("home/hub_map");
  for (int index = 0; index < hub_map::kAreas; ++index) {
    // The hub shows the current area at its start.
    Object& object = area.Group("newmapobj", {560, 420}).object().SetActive(index == 0);
    auto& map = object.Add<newmapobj>(index);
    map.base = kit::Box(object).Picture(kMapCards[index], {440, 300}).Named("base").object();
    for (int stage = 0; stage < hub_map::kStages; ++stage) {
      Object& rig = object.AddChild("stage").SetScale(kPixel);
      map.mapani[stage] = rig.Add<Rig>(fmt::format("home/hub_map/area{}_stage{}", index + 1, stage + 1));
    }
    hub.ListMapObj.push_back(map);
  }
  hub.TaskTip = area.Picture("ui/speech", {200, 90}).At(150, 170).Hidden().object();
  kit::Box(*hub.TaskTip).Icon("icons/star", 50).At(0, 6);
}

void AddPlayRow(const kit::Box& main, LevelSceneUI& hub) {
  constexpr float kPlayY = 300;
  Object& play_place = PixelPlace(main, "Play", {420, 170}, anchor::kBottom, 0, kPlayY);
  const auto play =
      kit::Box(play_place)
          .Button("play", "", {&hub, &LevelSceneUI::ClcikOpenPlayUI}, kit::Tone::kGreen, {400, 160});
  hub.levelText = play.Label("", 64, 340).At(0, 4);
  hub.levelBtAnim = play_place;

  Object& shop = PixelPlace(main, "FishShop", kEntrySize, anchor::kBottom, -250, kPlayY);
  AddEntry(shop, "fish_shop", "home/fish_shop", Text("Fish"), [&hub] {
    hub.ClickBuyFish();
    hub.ChangePage(0, false);
  });
  // On the button's shoulder, clear of the column above when that is full.
  hub.fishtips = kit::Box(shop).Picture("ui/speech", {120, 74}).At(80, 92).Named("fishtips").object();
  kit::Box(*hub.fishtips).Label("!", 50).At(0, 6);

  Object& tasks = PixelPlace(main, "FishTasks", kEntrySize, anchor::kBottom, 250, kPlayY);
  hub.tiphongdianrenwufish =
      AddEntry(tasks, "fish_tasks", "home/fish_food", Text("Tasks"), {&hub, &LevelSceneUI::ClickFishrenwu})
          .RedDot("!", 52)
          .At(56, 60)
          .object();
}

MainPlaces BuildMainPage(Object& page, LevelSceneUI& hub) {
  MainPlaces places{};
  const kit::Box main(page);
  AddMapArea(main, hub);
  AddLeftColumn(main, hub, places);
  AddRightColumn(main, hub, places);
  AddPlayRow(main, hub);
  return places;
}

void BuildTabBar(const kit::Box& design, LevelSceneUI& hub) {
  const auto bar = design.Picture("home/menu_bar", {kDesignWidth + 40, kTabBarHeight})
                       .At(anchor::kBottom, 0, kTabBarHeight / 2);
  const auto tabs = bar.Group("tabs", {kDesignWidth, kTabBarHeight}).At(0, -20);
  for (int line = 0; line < kHubPages - 1; ++line) {
    hub.lineList[line] = tabs.Picture("home/menu_line", {6, 80}).At(0, 0).object();
  }
  for (int page = 0; page < kHubPages; ++page) {
    const TabKind& kind = kTabs[page];
    Object& place = tabs.Group(kind.name, {120, 110}).object();
    auto& tab = place.Add<MainBtn>(Text(kind.label), page);
    const auto button =
        kit::Box(place).PictureButton(kind.name, "home/menu_block", {&tab, &MainBtn::OnClickBtn}, {120, 110});
    button.Icon(kind.icon, 70).At(0, 14);
    tab.label = button.Label(tab.name, 26, 200).At(0, -36).Faded(0).object();
    hub.btnList[page] = tab;
  }
  // Where the tabs are until the pager lays them out.
  for (int page = 0; page < kHubPages; ++page) hub.btnList[page]->object().At((page - 2) * 130.f, 20);
}

void BuildIcons(const kit::Box& design, LevelSceneUI& hub) {
  const auto row = design.Group("HomeDown", {kDesignWidth, 100}).At(anchor::kBottom, 0, kIconRowY);
  const char* names[] = {"icon_shop", "icon_maps", "icon_home"};
  for (int icon = 0; icon < 3; ++icon) {
    const auto button = row.PictureButton(names[icon], "ui/round_blue",
                                          {&hub, [&hub, icon] { hub.DownBtClick(icon); }}, {76, 76})
                            .At(-280 + icon * 90.f, 0);
    button.Icon(kTabs[icon].icon, 52);
    hub.HomeDownBtImg[icon] = button.object();
    hub.HomeDownText[icon] = button.Label(Text(kTabs[icon].label), 24, 110).At(0, -200).Hidden().object();
  }
  const auto track = design.Picture("ui/bar_back", {240, 14}).At(anchor::kBottom, 200, kIconRowY);
  auto& slider = track->object().Add<Slider>();
  Sprite& fill = track.Picture("ui/bar_blue", {240, 14}).part();
  fill.SetFit(Sprite::Fit::kStretch);
  slider.SetParts(&fill, nullptr);
  // It shows where the pager is, and takes no touches.
  slider.SetEnabled(false);
  hub.slider = slider;
}

void BuildTop(const kit::Box& design, LevelSceneUI& hub) {
  const auto top =
      design.Group("topTrs", {kDesignWidth, kTopBandHeight}).At(anchor::kTop, 0, -kTopBandHeight / 2);
  hub.topTrs = top.object();
  hub.toppanelthis = TopUIPanel::Build(top.object());
}

/// Flyers, the guide's mask and its finger, over the pages.
void BuildOverlay(Object& overlay, LevelSceneUI& hub) {
  const kit::Box box(overlay);
  hub.mask = box.Blocker().Named("mask").Hidden().object();
  hub.mask->Add<Sprite>("ui/solid").SetColor(Color::Hex(0x000000, .6f));
  hub.mask->Get<Sprite>()->SetFit(Sprite::Fit::kStretch);
  hub.fingerObj = box.Icon("ui/pointer", 120).Named("finger").Hidden().object();
  hub.coinObj = box.Icon("icons/coin", 90).Named("coin").At(0, 0).Hidden().object();
  hub.starObj = box.Icon("icons/star", 100).Named("star").At(0, -100).Hidden().object();
  hub.keyObj = box.Icon("icons/key", 100).Named("key").At(0, -100).Hidden().object();
  const auto bundle = box.Group("prop", {300, 120}).At(0, 0).Hidden();
  for (int item = 0; item < 3; ++item) bundle.Group("item", {100, 100}).At(kit::Spread(item, 3, 100), 0);
  hub.propObj = bundle.object();
}

/// Spent stars leave the top bar and curve round a point to the left of the middle, as they do in the tank.
void BuildPanelFlights(Object& root, LevelSceneUI& hub) {
  Object& flights = root.AddChild("PanelFlights");
  flights.Add<Canvas>(Layer::kOverPanel);
  hub.panelFlights = flights.Stretch();
  hub.starCurve = flights.AddChild("starCurve").At(-350, 450);
  hub.chestNodes = AnimationLayer::AddChestNodes(flights);
}

}  // namespace

HubPlaces BuildHub(Object& root) {
  root.AddChild("Camera").Add<Camera>();
  Object& canvas = root.AddChild("Hub");
  canvas.Add<Canvas>(Layer::kDefault);
  canvas.AddChild("Water").Stretch().Add<Sprite>("home/page_water").SetFit(Sprite::Fit::kStretch);
  Object& design = canvas.AddChild("Design");
  design.Add<DesignScaler>();
  Object& overlay = root.AddChild("Overlay");
  overlay.Add<Canvas>(Layer::kFlight);

  // The hub first, so that it is there when its parts are made.
  auto& hub = root.Add<LevelSceneUI>();
  Object* pages[kHubPages] = {};
  BuildPager(design, hub, pages);
  BuildShopPage(*pages[0], hub);
  BuildMapsPage(*pages[1]);
  const MainPlaces main = BuildMainPage(*pages[2], hub);
  Rig& cat = BuildCatPage(*pages[3], hub);
  hub.phbUI = *pages[4];
  BuildTabBar(design, hub);
  BuildIcons(design, hub);
  BuildTop(design, hub);
  BuildOverlay(overlay, hub);
  BuildPanelFlights(root, hub);
  return {hub,
          *main.star_chest,
          *main.level_chest,
          *main.key_chest,
          *main.star_bar,
          *main.level_bar,
          *main.key_bar,
          *main.vip,
          *main.piggy_bank,
          *main.coin_bank,
          cat,
          *pages[4],
          overlay};
}

}  // namespace tilva
