// The tab hub's frame: the pager and its pages, the tab bar and the icons above it, the top bar, and the
// layers of flights over them. Each page furnishes itself.

#include "home/hub/hub_view.h"

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"
#include "home/flights/animation_layer.h"
#include "home/hub/cat_page.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"
#include "home/hub/main_page.h"
#include "home/hub/maps_page.h"
#include "home/hub/page_scroller.h"
#include "home/hub/shop_page.h"
#include "home/hub/top_bar.h"

namespace tilva {
namespace {

constexpr float kTabBarHeight = 120;
constexpr float kIconRowY = 200;

// One entry of the tab bar: the name of its object, the label shown and the path of its picture.
struct TabKind {
  const char* name;
  const char* label;
  const char* icon;
};
// The order is the page order, since the index here is the page number given to the tab. The first
// three entries also supply the row of icons above the bar, so moving one changes both.
constexpr TabKind kTabs[] = {{"tab_shop", "Shop", "icons/fish_coin"},
                             {"tab_maps", "Maps", "home/star_map"},
                             {"tab_home", "Home", "home/menu_tank"},
                             {"tab_cat", "Cat", "icons/cat_food"},
                             {"tab_ranks", "Ranks", "home/menu_ranks"}};

/// Keeps its object 720 units wide, whatever the screen.
class DesignScaler final : public Component {
 private:
  // Fits once at creation, then again on each resize, so the design's size follows the screen.
  void OnCreate() override {
    Fit();
    ScreenResized().Connect(this, &DesignScaler::Fit);
  }
  // Scale and size cancel out: a canvas of 1080 by 1920 becomes 720 by 1280 units drawn at 1.5,
  // which covers the same area.
  void Fit() { object().SetScale(kDesignScale).SetSize(ScreenSize() * kPixel); }
};

Object& AddPage(Object& strip, std::string_view name) { return strip.AddChild(name); }

Object& AddBackground(Object& strip, std::string_view name) {
  Object& background = strip.AddChild(name);
  background.Add<Sprite>("home/page_water").SetFit(Sprite::Fit::kStretch);
  return background;
}

// Builds the scrolling strip and tells the hub about each part. The strip gets the left edge, the
// five page backgrounds and the right edge first, then the five page contents, so contents follow
// every background among its children. It also fills `pages`, which the caller needs before any
// page can be furnished.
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
    // The height is converted from pixels to the hub's units, because the strip lies under the
    // scaled design object.
    pages[page]->SetSize({kDesignWidth, ScreenSize().y * kPixel});
    hub.pageObjs[page] = pages[page];
  }
  // The pager only scrolls sideways, so the hub is told just the horizontal position.
  scroll.on_scrolled.Connect(&hub, [&hub](Vec2 position) { hub.OnScrollScrollBarValueChange(position.x); });
}

void BuildTabBar(const kit::Box& design, LevelSceneUI& hub) {
  const auto bar = design.Picture("home/menu_bar", {kDesignWidth + 40, kTabBarHeight})
                       .At(anchor::kBottom, 0, kTabBarHeight / 2);
  const auto tabs = bar.Group("tabs", {kDesignWidth, kTabBarHeight}).At(0, -20);
  // Five tabs have four gaps, hence one separator fewer than pages. They start on top of each
  // other in the middle.
  for (int line = 0; line < kHubPages - 1; ++line) {
    hub.lineList[line] = tabs.Picture("home/menu_line", {6, 80}).At(0, 0).object();
  }
  for (int page = 0; page < kHubPages; ++page) {
    const TabKind& kind = kTabs[page];
    Object& place = tabs.Group(kind.name, {120, 110}).object();
    // The tab component is made before its button, because the button's callback needs its
    // address.
    auto& tab = place.Add<MainBtn>(Text(kind.label), page);
    const auto button =
        kit::Box(place).PictureButton(kind.name, "home/menu_block", {&tab, &MainBtn::OnClickBtn}, {120, 110});
    button.Icon(kind.icon, 70).At(0, 14);
    // The label starts fully transparent, but it is there for the tab to reveal.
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
    // The icon number is captured by value, since the tap comes long after the loop variable is
    // gone; the hub is captured by reference and must outlive the button. The three icons stand at
    // -280, -190 and -100.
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
  // Everything here starts hidden. The coin, star, key and prop objects are models: the flights
  // copy them and switch on the copies, so the models themselves stay in place for the next
  // flight. Sizes are in pixels, as the overlay is not under the scaled design object.
  const kit::Box box(overlay);
  hub.mask = box.Blocker().Named("mask").Hidden().object();
  hub.mask->Add<Sprite>("ui/solid").SetColor(Color::Hex(0x000000, .6f));
  hub.mask->Get<Sprite>()->SetFit(Sprite::Fit::kStretch);
  hub.fingerObj = box.Icon("ui/pointer", 120).Named("finger").Hidden().object();
  hub.coinObj = box.Icon("icons/coin", 90).Named("coin").At(0, 0).Hidden().object();
  hub.starObj = box.Icon("icons/star", 100).Named("star").At(0, -100).Hidden().object();
  hub.keyObj = box.Icon("icons/key", 100).Named("key").At(0, -100).Hidden().object();
  const auto bundle = box.Group("prop", {300, 120}).At(0, 0).Hidden();
  // These three empty places give FlyProp its item sizes and positions, so their number is also
  // the most rewards one bundle can show.
  for (int item = 0; item < 3; ++item) bundle.Group("item", {100, 100}).At(kit::Spread(item, 3, 100), 0);
  hub.propObj = bundle.object();
}

/// Spent stars leave the top bar and curve round a point to the left of the middle, as they do in the tank.
void BuildPanelFlights(Object& root, LevelSceneUI& hub) {
  Object& flights = root.AddChild("PanelFlights");
  // A canvas of its own, on a layer above the panels, keeps these flights visible while a panel is
  // open; the overlay's layer lies below the panels.
  flights.Add<Canvas>(Layer::kOverPanel);
  hub.panelFlights = flights.Stretch();
  hub.starCurve = flights.AddChild("starCurve").At(-350, 450);
  hub.chestNodes = AnimationLayer::AddChestNodes(flights);
}

}  // namespace

// Builds the objects in order of need: canvases first, then the hub component, then the pager,
// whose pages the page builders furnish. The tab bar, icons, top bar and flight layers come after
// and store themselves in the hub's fields.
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
  // Null until BuildPager fills all five; the page builders below dereference them, so it has to
  // run first.
  Object* pages[kHubPages] = {};
  BuildPager(design, hub, pages);
  BuildShopPage(*pages[0], hub);
  BuildMapsPage(*pages[1]);
  const MainPlaces main = BuildMainPage(*pages[2], hub);
  Rig& cat = BuildCatPage(*pages[3], hub);
  // The fifth page gets no contents here. The hub keeps it as phbUI, and the same object is
  // returned as world_page for the caller to fill.
  hub.phbUI = *pages[4];
  BuildTabBar(design, hub);
  BuildIcons(design, hub);
  BuildTop(design, hub);
  BuildOverlay(overlay, hub);
  BuildPanelFlights(root, hub);
  // The result holds references into the new scene, not copies, so it is of use only while these
  // objects live. Each pointer from BuildMainPage is dereferenced here and must therefore be set.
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
