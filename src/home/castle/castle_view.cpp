/*
 * Builds the castle prototype's scene in code: a horizontal scroll view with five pages, and over
 * it the star counter, the page buttons and the tip. BuildCastleScene makes the scene controller
 * and the pager before the pages and the bottom row, whose builders connect to them. Blocks are
 * laid out in design units and handed to InitUIScale for fitting. The presses lead into the
 * components of the castle shell and the building list, which do the work once the scene runs.
 */
#include "home/castle/castle_view.h"

#include <array>

#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/bridge/top_players.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"
#include "home/castle/castle_building.h"
#include "home/castle/castle_shell.h"
#include "home/castle/screen_fit.h"
#include "home/data/world_list.h"
#include "home/decoration/scene_display.h"
#include "home/star_map/star_maps.h"

namespace tilva {
namespace {

// Lengths of the layout, which is drawn for a 750 by 1334 screen.
constexpr float kHalfHeight = 667;
// Measured from the middle of the layout, 60 above its lower edge at -667. The bar is 130 high and
// so reaches down to -672, 5 past the edge.
constexpr float kBarY = -607;
// Written into the counter as text, which the scene reads back as its balance. The five unbuilt
// parts take 3, 3, 5, 8 and 12 stars, 31 together.
constexpr int kStartingStars = 25;
constexpr int kListRows = 20;
/// The list's origin, from which its entries step down; spent stars start above it, by the star counter.
constexpr float kListY = 360;

/// A band's title keeps to the left of the star counter, which takes the band's right part.
constexpr float kBandTitleWidth = 480;
// The title's room ends at -180 + 240 = 60, while the counter, 220 wide around 230, begins at 120.
constexpr float kBandTitleX = -180;

struct PagePlan {
  int id;
  const char* name;
  const char* icon;
  const char* title;
};

// The order counts: entry i becomes page i and must have the id i - 2, because the pager finds a
// page by adding 2 to the id. The castle, id 0, is thus page 2, the middle one.
constexpr std::array<PagePlan, 5> kPages{{
    {-2, "page_ranking", "home/menu_ranks", "Ranking"},
    {-1, "page_areas", "castle/icon_areas", "Areas"},
    {0, "page_castle", "castle/icon_castle", "Castle"},
    {1, "page_scenes", "castle/icon_scenes", "Scenes"},
    {2, "page_settings", "home/menu_settings", "Settings"},
}};

// The price is in stars and may be a fraction, which is paid rounded up. A part that is built from
// the start gets no row in the list.
struct PartPlan {
  const char* name;
  float price;
  bool built;
  /// Its middle in the castle.
  Vec2 at;
};

/// Their pictures are named by the text keys of their names, after the folder.
constexpr std::array<PartPlan, 6> kParts{{
    {"castle/sand_base", 3, false, {0, -235}},
    {"castle/gate", 4, true, {0, -85}},
    {"castle/left_tower", 2.5f, false, {-170, -60}},
    {"castle/right_tower", 5, false, {170, -60}},
    {"castle/keep", 8, false, {0, 87}},
    {"castle/flag", 12, false, {58, 253}},
}};

// The spacing is made for three: the places stand at 330, 0 and -330, and their buttons at 300, 0
// and -300.
constexpr int kAreaCount = 3;

/// The middle of the top bands in the layout's units, which the fitting scales by the width alone: the bands
/// take a share of the height, so on a screen taller than 9:16 they reach lower.
float TopBandMiddle(Vec2 screen) {
  // For a band share of 0.1 and a design width of 750, a 750 by 1334 screen gives 0.45 × 1334,
  // about 600, and a 750 by 1500 screen gives 675. On a screen twice as wide and high as the
  // first, the scale of 2 brings the result back to about 600.
  const float scale = screen.x / InitUIScale::kDesign.x;
  return (.5f - .5f * InitUIScale::kTopBandShare) * screen.y / scale;
}

/// A block of the layout in design units, which the screen fitting scales.
Object& AddBlock(Object& parent, std::string_view name, Vec2 at = {}) {
  return parent.AddChild(name).SetSize(InitUIScale::kDesign).At(at.x, at.y);
}

Object& AddTopBand(Object& page, std::string_view title) {
  const Vec2 screen = ScreenSize();
  Object& band = page.AddChild("top");
  Sprite& plate = AddSprite(band, "plate", "home/title_bar");
  plate.SetFit(Sprite::Fit::kStretch);
  // Sized from the real screen and not in design units, since the band takes a share of the
  // screen's height.
  plate.object().SetSize({screen.x, screen.y * InitUIScale::kTopBandShare});
  kit::Box(band).Label(Text(title), 70, kBandTitleWidth).At(kBandTitleX, 0);
  return band;
}

// Fills the empty object that CastleManager adds for a spent star; the manager places it and flies
// it.
void BuildStar(Object& star) { AddSprite(star, "star", "icons/star").object().SetSize({60, 60}); }

// Fills an empty row that CastleManager adds for an unbuilt part. The manager then overwrites the
// picture, name and price, so those given here are placeholders. The five references must be set,
// as the manager uses them without a check.
void BuildEntry(Object& row) {
  const kit::Box box(row);
  box.Row({660, 120});
  auto& entry = row.Add<Castle_part>();
  entry.icon = box.Picture("castle/sand_base", {110, 110}).At(-265, 0);
  entry.Cname = box.Heading("", 38, 190).At(-110, 0);
  box.Icon("icons/star", 46).At(42, 0);
  entry.price = box.Heading("", 42, 70).At(100, 0);
  const auto buy =
      box.Button("buy", Text("Build"), {&entry, &Castle_part::clickFunction}, kit::Tone::kGreen, {170, 84});
  entry.button = buy.At(225, 0).object();
  // The tick shares the button's place and starts hidden; when the part has been built, the
  // refresh swaps the two.
  entry.tick = box.Icon("castle/tick", 80).At(225, 0).Hidden().object();
}

/// The castle of six parts, drawn over one another, and the list of what is left to build.
void BuildCastlePage(Object& page, InitUIScale& fit, Object& buttons) {
  Object& castle = AddBlock(page, "NowAreas");
  Object& parts = castle.AddChild("parts").At(0, 60);
  for (const PartPlan& plan : kParts) {
    const std::string_view picture = plan.name;
    // "castle/gate" makes a child named "gate", from which the list later names its button
    // "buy_gate".
    Object& part = parts.AddChild(picture.substr(picture.find('/') + 1)).At(plan.at.x, plan.at.y);
    // The sprite is added ahead of NowAreasPart, which fetches it from the object on creation.
    part.Add<Sprite>(picture);
    auto& now = part.Add<NowAreasPart>();
    now.price = plan.price;
    now.isBuild = plan.built;
  }
  // Added after the parts, because it collects them from its tree on creation.
  auto& areas = castle.Add<NowAreas>();
  fit.NowAreas = castle;

  Object& list = AddBlock(page, "CastleManager");
  fit.CastleManager = list;
  const kit::Box sheet(list.AddChild("list").At(0, kListY));
  sheet.Picture("ui/dialog", {720, 930}).At(0, -420);
  sheet.Heading(Text("Castle"), 60, 360).At(0, -15);
  // The manager sits on the inner object and not on the block, because it opens and closes the
  // list by its own object's scale, while the block is scaled by the screen fitting.
  auto& manager = sheet.object().Add<CastleManager>();
  manager.barText = sheet.Heading("", 46, 150).At(-240, -15);
  sheet.PictureButton("close", "ui/close", {&manager, &CastleManager::closeCastle}, {84, 84}).At(305, 20);
  manager.nowAreas = areas;
  manager.defautCastle_part = BuildEntry;
  manager.star = BuildStar;
  // An empty marker, which the manager moves to `kStarStart` when it starts.
  manager.defaultStarPosition = sheet.object().AddChild("starStart");

  // Stands in a block outside the list, so it can still be pressed when the list has shrunk to
  // nothing.
  kit::Box(buttons).Button("build", Text("Build"), {&manager, &CastleManager::openCastleAsync}).At(0, -430);
}

void AddBoardRows(const kit::Box& list, const std::vector<std::pair<std::string, int>>& rows) {
  // Stops at 20 rows or where the data ends, whichever comes first. The rows keep the order given,
  // with index 0 numbered 1, so the caller has to pass them ranked.
  for (int rank = 0; rank < std::min<int>(kListRows, std::ssize(rows)); ++rank) {
    const auto row = list.Row({640, 96});
    row.Heading(std::to_string(rank + 1), 44, 70).At(-260, 0);
    row.Heading(rows[rank].first, 40, 320).At(-40, 0);
    row.Heading(Text("Level *", rows[rank].second), 36, 180).At(210, 0);
  }
}

// Records are parted by '|'; the name is the second field and the level the last.
// "7,Ann,12|8,Bo,9" would give Ann with 12 and Bo with 9.
std::vector<std::pair<std::string, int>> WorldRows() {
  std::vector<std::pair<std::string, int>> rows;
  std::string_view rest = kBuiltInWorldList;
  while (!rest.empty()) {
    const std::string_view record = rest.substr(0, rest.find('|'));
    // The last record may have no '|' after it: the record is then the whole rest, and the minimum
    // keeps this from cutting one character too many.
    rest.remove_prefix(std::min(rest.size(), record.size() + 1));
    const size_t name_start = record.find(',') + 1;
    const size_t name_end = record.find(',', name_start);
    // `std::stoi` throws when the last field does not begin with a number, so an empty record
    // between two '|' is not allowed in the list.
    rows.emplace_back(std::string(record.substr(name_start, name_end - name_start)),
                      std::stoi(std::string(record.substr(record.rfind(',') + 1))));
  }
  return rows;
}

void BuildLeaderboardPage(Object& page, InitUIScale& fit) {
  Object& content = AddBlock(page, "LeaderboardContent");
  fit.LeaderboardContent = content;
  auto& board = content.Add<LeaderboardManager>();
  const kit::Box box(content);
  std::vector<std::pair<std::string, int>> top;
  for (const DownloadData& player : ParseTopPlayers("")) top.emplace_back(player.uname, player.ulevel);
  const std::array<std::pair<const char*, std::vector<std::pair<std::string, int>>>, 2> tabs{
      {{"World", WorldRows()}, {"Top players", std::move(top)}}};
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    auto& button =
        box.Button(tab == 0 ? "tab_world" : "tab_top", Text(tabs[tab].first), {}, kit::Tone::kBlue, {300, 96})
            .At(kit::Spread(tab, 2, 320), 400)
            .object();
    // The component sits on the button's own object, which exists only once the button is made, so
    // the press is connected afterwards.
    auto& tab_button = button.Add<LeaderboardButton>();
    tab_button.index = tab;
    button.Get<Button>()->on_click.Connect(&tab_button, &LeaderboardButton::click);
    board.leaderboardButtons.push_back(button);
    const auto list = box.List(tab == 0 ? "world" : "top", {680, 820}).At(0, -70);
    AddBoardRows(list, tabs[tab].second);
    // Pushed in tab order, because a tab's `index` picks its list from `contents`. The parent is
    // taken so that a switch hides the list as a whole and not just its rows.
    board.contents.push_back(list->parent());
  }
  // Both lists lie in the same place, so the second stays hidden until its tab is pressed.
  board.contents[1]->SetActive(false);
}

/// The area's scene, in the home's own way: its decorations come in one after another over its picture, and
/// sparkle at the end.
SceneItemAnimation& BuildAreaScene(Object& place, const std::string& picture, int area) {
  constexpr float kItemSide = 110;
  constexpr float kItemPitch = 120;
  constexpr float kGroupSeconds = .3f;
  // Stays inactive until `showAreas` switches it on and starts its opening.
  Object& display = place.AddChild("display").SetActive(false);
  AddSprite(display, "picture", picture);
  auto& scene = display.Add<SceneItemAnimation>();
  const StarMap map(area);
  // A star map with fewer than five items gives fewer groups. Five of them, 110 wide and 120
  // apart, span 4 × 120 + 110 = 590 of the 750 units.
  const int items = std::min(map.size(), 5);
  for (int item = 0; item < items; ++item) {
    Object& group = display.AddChild("group").At(kit::Spread(item, items, kItemPitch), -90);
    AddSprite(group, "item", map.ItemPicture(item)).object().SetSize({kItemSide, kItemSide});
    JoinScene(group, scene, item, kGroupSeconds);
    // One entry for each group, in the order of the groups.
    scene.unlocks.push_back(true);
  }
  // The prototype has no way back from a scene: its buttons stay out of sight.
  scene.button = display.AddChild("button").SetActive(false);
  scene.continueButton = display.AddChild("continue").SetActive(false);
  return scene;
}

// Fills two pages at once: the places go on the scenes page, passed as `page`, and the buttons
// that show them on the areas page, within `buttons`.
void BuildAreasPage(Object& page, InitUIScale& fit, Object& buttons, NetGameScene& scene) {
  Object& places = AddBlock(page, "AreasManager");
  fit.AreasManager = places;
  auto& manager = places.Add<AreasManager>();
  const kit::Box area_buttons(buttons);
  for (int area = 0; area < kAreaCount; ++area) {
    const std::string picture = "castle/area_" + std::to_string(area + 1);
    const float y = 330 - 330.f * static_cast<float>(area);
    // Each place shows its area grey until the area is shown.
    Object& place = places.AddChild("place").At(0, y);
    AddSprite(place, "grey", picture).SetColor(Color::Hex(0x8a94a6, .7f));
    auto& shown = place.Add<Areas>();
    shown.ani = BuildAreaScene(place, picture, area);
    manager.areases.push_back(shown);

    // The picture goes before the words, whichever way they read, and takes none of their room.
    const auto button = area_buttons.Button("area" + std::to_string(area + 1), picture,
                                            Text("Area *", area + 1), {}, kit::Tone::kOrange, {420, 120});
    Object& pressed = button.At(0, 300 - 300.f * static_cast<float>(area)).object();
    auto& area_button = pressed.Add<AreasButton>();
    // Must match the place's position in `areases`, where AreasManager looks it up.
    area_button.AreasNum = area;
    pressed.Get<Button>()->on_click.Connect(&area_button, &AreasButton::showAreas);
    // Id 1 is the scenes page, so the press also brings the place it has just shown into view.
    pressed.Get<Button>()->on_click.Connect(&scene, [&scene] { scene.ChangeButton(1, false); });
  }
}

void BuildSettingsPage(Object& page, InitUIScale& fit) {
  Object& content = AddBlock(page, "SettingsContent");
  fit.SettingsContent = content;
  const kit::Box box(content);
  // The two rows get a component each, because a SettingButton holds a single `isPlay`.
  for (const bool music : {false, true}) {
    const auto row = box.Row({600, 140}).At(0, music ? 0 : 180);
    row.Heading(Text(music ? "Music" : "Sound"), 50, 300).At(-120, 0);
    auto& setting = row->object().Add<SettingButton>();
    // The handler ignores the toggle's new value and lets the component flip its own flag, so the
    // toggle has to start at true, as `isPlay` does, for the two to agree.
    row.Toggle(music ? "music" : "sound", true,
               {&setting, [&setting, music](
                              bool) { music ? setting.OnMusicButtonClick() : setting.OnSoundButtonClick(); }})
        .At(180, 0);
  }
}

void BuildBottomRow(Object& canvas, InitUIScale& fit, NetGameScene& scene) {
  Object& bottom = AddBlock(canvas, "DownImageAndButton", {0, kBarY});
  fit.DownImageAndButton = bottom;
  const kit::Box box(bottom);
  Sprite& bar = AddSprite(bottom, "bar", "home/menu_bar");
  bar.SetFit(Sprite::Fit::kStretch);
  bar.object().SetSize({750, 130});
  for (int index = 0; index < std::ssize(kPages); ++index) {
    const PagePlan& plan = kPages[index];
    const auto button = box.PictureButton(plan.name, {}, {}, {140, 120}).At(kit::Spread(index, 5, 150), 0);
    button.Icon(plan.icon, 76).At(0, 14);
    button.Label(Text(plan.title), 26, 140).At(0, -40);
    auto& page_button = button->object().Add<MyButton>();
    page_button.id = plan.id;
    button->on_click.Connect(&page_button, &MyButton::OnClick);
  }
  // Rides under the row as the pages go by, never quite to either end.
  Object& track = bottom.AddChild("slider").SetSize({600, 10}).At(0, 70);
  auto& slider = track.Add<Slider>();
  Sprite& groove = AddSprite(track, "track", "ui/bar_back");
  groove.SetFit(Sprite::Fit::kStretch);
  groove.object().Stretch();
  Object& handle = track.AddChild("handle");
  AddSprite(handle, "knob", "ui/toggle_knob").object().SetSize({30, 30});
  slider.SetParts(nullptr, &handle);
  // The middle matches the castle page on which the scene opens: page 2 of 0 to 4 lies at 2 ×
  // 0.25.
  slider.SetValueSilently(.5f);
  scene.slider = slider;
  // As a scroll bar of the pager, kept within its bounds.
  scene.netGameScrollView->scrollRect->on_scrolled.Connect(&scene, [&scene](Vec2 at) {
    scene.slider->SetValueSilently(at.x);
    scene.NetGameSliderValueChange(0, 0);
  });
}

}  // namespace

void BuildCastleScene(Object& root) {
  root.AddChild("Camera").Add<Camera>();
  // `selectButton` plays its sound through this component's `Instance` without a check, so the
  // scene needs one.
  root.Add<AudioPlayManager>();
  Object& canvas = root.AddChild("NetGame");
  canvas.Add<Canvas>(Layer::kDefault);
  canvas.Add<AutoCheckScreen>();
  auto& fit = canvas.Add<InitUIScale>();
  auto& scene = canvas.Add<NetGameScene>();
  // Added ahead of the pager, so that it lies behind the pages.
  Sprite& water = AddSprite(canvas, "water", "saga/water_first");
  water.SetFit(Sprite::Fit::kStretch);
  water.object().Stretch();

  Object& view = canvas.AddChild("Pager").Stretch();
  auto& scroll = view.Add<ScrollView>(Axes::kHorizontal);
  const Vec2 screen = ScreenSize();
  // Five screens of content in a view one screen wide leave four screens of travel, so the pager's
  // step of 0.25 moves the view by one page.
  scroll.content().SetSize({5 * screen.x, 0});
  auto& pager = view.Add<NetGameScrollView>();
  pager.scrollRect = scroll;
  // Set before the bottom row is built and before the scene starts, since both use the pager
  // without a check.
  scene.netGameScrollView = pager;
  Object& pages = scroll.content().AddChild("Pages").SetSize(screen);

  std::array<Object*, 5> page_objects{};
  for (int index = 0; index < std::ssize(kPages); ++index) {
    page_objects[index] = &pages.AddChild(kPages[index].name).SetSize(screen);
  }
  // The member names follow the button ids, with an underscore for the minus: `Page_2` is id -2 at
  // index 0, and `Page2` is id 2 at index 4.
  fit.Page_2 = *page_objects[0];
  fit.Page_1 = *page_objects[1];
  fit.Page0 = *page_objects[2];
  fit.Page1 = *page_objects[3];
  fit.Page2 = *page_objects[4];
  // The castle page, index 2, gets no band; its list carries its own heading.
  fit.BG_top_2 = AddTopBand(*page_objects[0], kPages[0].title);
  fit.BG_top_1 = AddTopBand(*page_objects[1], kPages[1].title);
  fit.BG_top1 = AddTopBand(*page_objects[3], kPages[3].title);
  fit.BG_top2 = AddTopBand(*page_objects[4], kPages[4].title);

  Object& castle_buttons = AddBlock(*page_objects[2], "CastleButtons");
  Object& area_buttons = AddBlock(*page_objects[1], "AreaButtons");
  fit.MainButtons = {castle_buttons, area_buttons};
  BuildLeaderboardPage(*page_objects[0], fit);
  BuildAreasPage(*page_objects[3], fit, area_buttons, scene);
  BuildCastlePage(*page_objects[2], fit, castle_buttons);
  BuildSettingsPage(*page_objects[4], fit);

  // Above the pages: the stars, the page buttons and the tip.
  Object& top = AddBlock(canvas, "Top");
  fit.MainButtons.push_back(top);
  // The scene parses this label when it starts, so the text has to be a plain number.
  scene.StarText = kit::Box(top)
                       .Counter("icons/star", std::to_string(kStartingStars), 220)
                       .At(230, TopBandMiddle(ScreenSize()));
  BuildBottomRow(canvas, fit, scene);
  const auto tip = kit::Box(top).Picture("ui/plate", {560, 110}).At(0, 120).Hidden();
  // The label sits directly in the hidden plate, because showing a tip switches the label's parent
  // on and off.
  scene.TipText = tip.Label("", 40, 520);
}

}  // namespace tilva
