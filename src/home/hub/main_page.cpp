// The hub's main page: the map area in the middle, a column of chests and banks on the left, one of entries
// on the right, and the play button between the fish shop and the fish tasks.

#include "home/hub/main_page.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "home/counters/chest_buttons.h"
#include "home/hub/fish_tasks.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"
#include "home/hub/map_areas.h"
#include "home/pages/entry.h"

namespace tilva {
namespace {

constexpr float kColumnX = 300;
constexpr float kColumnTop = -240;

/// A place for a widget that is measured in pixels.
Object& PixelPlace(const kit::Box& parent, std::string_view name, Vec2 size, Vec2 anchor, float x, float y) {
  return parent.Group(name, size).At(anchor, x, y).Scaled(kPixel).object();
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

}  // namespace

MainPlaces BuildMainPage(Object& page, LevelSceneUI& hub) {
  MainPlaces places{};
  const kit::Box main(page);
  AddMapArea(main, hub);
  AddLeftColumn(main, hub, places);
  AddRightColumn(main, hub, places);
  AddPlayRow(main, hub);
  return places;
}

}  // namespace tilva
