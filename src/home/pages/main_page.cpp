/*
 * Furnishes the main page and records the places that other features fill. `MainPage::Build` makes
 * the level map first, if this home has one, then the side columns, the bottom row and the top
 * band, and adds the animator last. Each step hangs its objects on the page's tree and leaves
 * plain pointers to them in `MainPage`, while the band component is handed the groups at the left,
 * right and top.
 */
#include "home/pages/main_page.h"

#include "engine/animation/animator.h"
#include "foundation/kit/kit.h"
#include "foundation/player/configuration.h"
#include "foundation/text/text.h"
#include "home/counters/chest_buttons.h"
#include "home/counters/counter_view.h"
#include "home/counters/gold.h"
#include "home/counters/play_button.h"
#include "home/counters/star.h"
#include "home/decoration/area_button.h"
#include "home/decoration/decoration_state.h"
#include "home/fish_shop/fish_shop_panel.h"
#include "home/home_manager.h"
#include "home/hub/hub.h"
#include "home/level_map/level_map_view.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/pager/pages.h"
#include "home/pages/entry.h"
#include "home/pages/shortcuts.h"
#include "home/widgets/small_widgets.h"

namespace tilva {
namespace {

// Down from the top of the screen, and up from its bottom.
constexpr float kTopBarY = -84;
// Shared by the book and the first entry of both side columns, so they move together.
constexpr float kSecondRowY = -238;
constexpr float kPlayRowY = 335;
// The area button stands at the same x as the star map's button, 205 above it.
constexpr float kAreaRowY = 540;

constexpr float kCounterPitch = 350;
/// The bar under the counters on the map: its foot, below the top of the screen, and its height.
constexpr float kMapTopBarFoot = 175;
// The bar's middle is 600 / 2 - 175 = 125 above the band's top, so it reaches 425 above that edge
// and 175 below it.
constexpr float kMapTopBarHeight = 600;
constexpr float kColumnX = 446;

// Makes an empty group and returns its object, so that the caller can keep its address or build
// into it.
Object& AddPlace(const kit::Box& parent, std::string_view name, Vec2 size, Vec2 anchor, float x, float y) {
  return parent.Group(name, size).At(anchor, x, y).object();
}

// The coins and stars are built here; the places for the lives and the book are only reserved. All
// hang on the band, so they drop with it.
void AddTopBar(const kit::Box& top, MainPage& places) {
  places.lives = &AddPlace(top, "Heart", kCounterSize, anchor::kTop, -kCounterPitch, kTopBarY);
  places.coins = &AddPlace(top, "Gold", kCounterSize, anchor::kTop, 0, kTopBarY);
  places.stars = &AddPlace(top, "Star", kCounterSize, anchor::kTop, kCounterPitch, kTopBarY);
  places.book = &AddPlace(top, "Book", {660, 140}, anchor::kTop, 0, kSecondRowY);
  Gold::Build(*places.coins);
  Star::Build(*places.stars);

  // The action looks the pager up when tapped, not now, so the pager need not exist yet while the
  // page is built.
  const auto debug =
      top.Button("debug", "Debug", [] { Pages::pages->clickopendebug(); }, kit::Tone::kGrey, {240, 100});
  debug.At(anchor::kTop, 0, -380).Hidden().object().Add<ShowFPS>(debug.Label("", 36).At(0, -70));
  places.debug = &debug.object();
}

/// The way into the tab hub, while that is the home.
void AddHubEntry(Object& place) {
  // The component sits on the place itself, because the button's callback keeps its address and
  // needs it for as long as the button can be tapped.
  auto& way_in = place.Add<home>();
  AddEntry(place, "home", "home/menu_tank", Text("Hub"), {&way_in, &home::click});
}

// The column is as large as one entry and hangs at the second row. `EntryColumn` sets its children
// downwards from there, so the first one shown is level with the column itself.
Object& AddColumn(const kit::Box& side, float x) {
  Object& column = AddPlace(side, "column", kEntrySize, anchor::kTop, x, kSecondRowY);
  column.Add<EntryColumn>();
  return column;
}

// The order of these calls is the order in the column, from the top.
Object& AddEntryPlace(Object& column, std::string_view name) {
  return column.AddChild(name).SetSize(kEntrySize);
}

// Only the star chest is built here. The four places after it are empty, and take no room until
// something active is put in them. The whole side is returned, not the column, as that is what the
// band component holds.
Object& AddLeftColumn(const kit::Box& side, MainPage& places) {
  Object& column = AddColumn(side, -kColumnX);
  places.star_chest = &StarProgressBox::Build(AddEntryPlace(column, "StarChest"));
  places.pass = &AddEntryPlace(column, "Pass");
  places.festival = &AddEntryPlace(column, "Festival");
  places.weekend = &AddEntryPlace(column, "Weekend");
  places.hot_sale = &AddEntryPlace(column, "HotSale");
  return side.object();
}

Object& AddRightColumn(const kit::Box& side, MainPage& places) {
  Object& column = AddColumn(side, kColumnX);
  // One component on the column serves both the free rewards and the daily entry, whose callbacks
  // point at it.
  auto& shortcuts = column.Add<Home_CenterBtn>();
  places.level_chest = &LevelProgressBox::Build(AddEntryPlace(column, "LevelChest"));
  places.free_rewards = &AddEntryPlace(column, "FreeRewards");
  places.offline = &AddEntryPlace(column, "Offline");
  places.sign_in = &AddEntryPlace(column, "SignIn");

  AddEntry(*places.free_rewards, "free_rewards", "icons/gift", Text("Free"),
           {&shortcuts, &Home_CenterBtn::ClickShowAdReward});
  AddEntry(*places.sign_in, "sign_in", "home/calendar", Text("Daily"),
           {&shortcuts, &Home_CenterBtn::ClickShowQiandao})
      .RedDot("!", 52)
      .At(56, 60);
  places.sign_in->Add<qiandaokongzhi>();
  // The hub's place is made only when both switches are off. It comes last, so the entries above
  // it stand the same with or without it.
  if (!Configuration::mapstate && !Configuration::mapfishstate) AddHubEntry(AddEntryPlace(column, "Hub"));
  return side.object();
}

// Everything in this row shares one height above the screen's foot, so the helper takes only a
// name, a size and an x. The area button is the exception, with a row of its own.
void AddPlayRow(const kit::Box& bottom, MapManagerUI& manager, SliderHome kind, MainPage& places) {
  const auto add_place = [&](std::string_view name, Vec2 size, float x) -> Object& {
    return AddPlace(bottom, name, size, anchor::kBottom, x, kPlayRowY);
  };
  // In the home with the level map `places.fish_shop` stays null, so its users have to check for
  // that.
  if (kind == SliderHome::kFishTank) {
    places.fish_shop = &add_place("FishShop", kEntrySize, -kColumnX - 6);
    // Both fish buttons call this one component, which sits on the shop's place. The food button's
    // place is not recorded.
    auto& tank = places.fish_shop->Add<UI_Main_BuyFishButton>();
    AddEntry(*places.fish_shop, "fish_shop", "home/fish_shop", Text("Fish"),
             {&tank, &UI_Main_BuyFishButton::Click});
    AddEntry(add_place("FishFood", kEntrySize, -286), "fish_food", "home/fish_food", Text("Feed"),
             {&tank, &UI_Main_BuyFishButton::clickfishfood});
  }

  // The button spans -200 to 200. The food entry ends at -286 + 85 = -201 and the star map begins
  // at 370 - 155 = 215, so widening it means moving them.
  places.play = &add_place("PlayButton", {400, 172}, 0);
  PlayButton::Build(*places.play);

  const auto star_map =
      kit::Box(add_place("StarMap", {310, 172}, 370))
          .Button("star_map", "", {&manager, &MapManagerUI::clickOpenMapUI}, kit::Tone::kOrange, {310, 172});
  // The button's own caption is empty; the icon and the outlined text are stacked inside it
  // instead.
  star_map.Icon("home/star_map", 136).At(0, 46);
  star_map.Styled(Text("Decorate"), kit::Outlined(46, kit::kBrown), {260, 0}).At(0, -32);
  if (decoration::IsOn())
    places.area = &AddPlace(bottom, "AreaButton", kAreaButtonSize, anchor::kBottom, 370, kAreaRowY);
}

}  // namespace

MainPage MainPage::Build(Object& page, MapManagerUI& manager, SliderHome kind) {
  MainPage places;
  auto& band = page.Add<MainPageAnimationShow>();
  places.band = &band;
  // Built before the groups below, so that it lies under them.
  if (kind == SliderHome::kLevelMap) BuildLevelMap(page, band);
  const kit::Box box(page);
  band.left = AddLeftColumn(box.Group("Left"), places);
  band.right = AddRightColumn(box.Group("Right"), places);
  AddPlayRow(box.Group("Bottom"), manager, kind, places);
  // The band is a group of its own, as the interface's clips move "Top" and would undo a drop for a notch.
  const auto top = box.Group("Top");
  // The room above the band, which grows as the band drops.
  band.top = top->AddChild("Room")
                 .SetAnchor(anchor::kTop)
                 .SetPivot(anchor::kTop)
                 .SetSize({MainPageAnimationShow::kMapWidth, 0});
  // The counters and the debug button go into this group, and the band component gets it as the
  // part to move.
  band.node = top.Group("Band");
  // The map scrolls under the counters, which let it show through: on the map they stand on a bar that
  // reaches up past the top of the screen, for the band drops on a tall one.
  if (kind == SliderHome::kLevelMap)
    kit::Box(*band.node)
        .Picture("home/title_bar", {MainPageAnimationShow::kMapWidth, kMapTopBarHeight})
        .Named("map_top_bar")
        .At(anchor::kTop, 0, kMapTopBarHeight / 2 - kMapTopBarFoot);
  // After the map's bar, so that the counters lie over it.
  AddTopBar(kit::Box(*band.node), places);
  // The animator goes on the page, above the groups that its clips move, so a group they move has
  // to keep its name.
  manager.uiAni = page.Add<Animator>("home/interface");
  return places;
}

}  // namespace tilva
