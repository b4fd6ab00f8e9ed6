/*
 * Builds and fills the hub's world ranking and, separately, a switchable pair of boards for
 * simulated players and teams. For the world ranking, the text stored in UserData is parsed into
 * records, SlotThePlayer decides what each row shows, and a pool of rows is refilled on every
 * BuildList. While no text is stored, a wait panel covers the list, and a timed sequence falls
 * back to the built-in list. PhbUI, LeaderBoardItem and PlayersLeaderBoard are added to their
 * objects first and given their references afterwards, and their OnCreate reads those references,
 * so all must be set before it runs.
 */
#include "meta/leaderboards/leaderboards.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "home/data/home_data.h"
#include "home/data/world_list.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"
#include "home/hub/page_scroller.h"
#include "meta/leaderboards/world_list.h"
#include "meta/profile/name_panels.h"

namespace tilva {
namespace {

constexpr float kWaitSeconds = 3;
constexpr Key kListBKey = KeyOf('P');
/// The page's top bar and title, and the hub's icons and tabs under it, in the hub's units.
constexpr float kTopRoom = 290;
constexpr float kBottomRoom = 270;
// In pixels, whereas the row that holds these parts is sized in the hub's units; PixelPart bridges
// the two by scaling its child with kPixel.
constexpr Vec2 kRowPixels{1040, 190};
constexpr char kMorePlayers[] = "...";

// Replaces the stored text and marks it as present. The rows on show do not change until the next
// BuildList reads the text.
void StoreWorldList(std::string_view text) {
  UserData::DB_PhbWorldData.Set(std::string(text));
  UserData::DB_PHB_GetDownData.Set(true);
}

/// A part of a row, measured in pixels.
kit::Box PixelPart(Object& row) { return row.AddChild("pixels").SetScale(kPixel).SetSize(kRowPixels); }

}  // namespace

void PhbItem::Init(std::string_view num, std::string_view name, std::string_view level, bool isPlay, int i) {
  object().SetActive(true);
  levelText->SetText(level);
  // The number label is optional, while the level and name labels and the picture must be set.
  if (numText) numText->SetText(num);
  // The player's own row keeps the name as given, even if it equals the game's display name, and
  // ignores i.
  if (isPlay) {
    nameText->SetText(name);
    image->SetColor(PhbUI::kPlayerTint);
    return;
  }
  // Only a name equal to the game's display name is replaced, and only for an i below kFirstNames,
  // as there is no first name beyond that. With i = 3 such a row reads "Dario"; with i = 1000 the
  // name stays as it is.
  const bool renamed = name == kGameDisplayName && i < kFirstNames;
  nameText->SetText(renamed ? FirstName(i) : name);
  // Rows are reused, so the tint of a row that showed the player earlier has to be cleared.
  image->SetColor(kWhite);
}

PhbUI& PhbUI::Build(Object& page) {
  const float height = page.Size().y;
  const kit::Box pixels = page.AddChild("pixels").SetScale(kPixel).SetSize(page.Size() * kDesignScale);
  pixels.Picture("home/title_bar", {1080, 160})
      .At(anchor::kTop, 0, -(kTopRoom - 60) * kDesignScale)
      .Label(Text("Ranking"), 72, 800);

  // The list takes what is left between the top and bottom rooms: the page's height less 290 + 270
  // = 560 units. As the rooms differ, its middle is shifted by (270 - 290) / 2 = -10.
  Object& view = page.AddChild("list").SetSize({kDesignWidth, height - kTopRoom - kBottomRoom});
  view.At(0, (kBottomRoom - kTopRoom) / 2);
  auto& scroll = view.Add<ScrollView>(Axes::kVertical);
  auto& board = page.Add<PhbUI>();
  board.contentRect = scroll.content();
  board.contentRect->SetSize({kDesignWidth, kPlacedHeight});
  // A spare row outside the pool, for a player who is not among the ranked rows. It stays hidden
  // until BuildList finds that the player was not placed.
  board.playItem = board.AddRow();
  board.playItem->object().SetActive(false);

  // A child of the view rather than of the scrolled content, so it covers the visible list
  // wherever that is scrolled to.
  const kit::Box wait = view.AddChild("wait").Stretch();
  wait.Blocker();
  wait.Group("dim")->Add<Sprite>(Color::Hex(0x04163a, .5f));
  PixelPart(wait.object()).Label(Text("Loading the ranking..."), 56, 900);
  board.waitPanel = wait.object().SetActive(false);
  return board;
}

PhbItem& PhbUI::AddRow() {
  Object& row = contentRect->AddChild("row").SetSize({kDesignWidth, kRowHeight});
  // Anchor and pivot are both at the top, so a row's position is simply minus its index times
  // kRowHeight.
  row.SetAnchor(anchor::kTop).SetPivot(anchor::kTop);
  auto& item = row.Add<PhbItem>();
  const kit::Box pixels = PixelPart(row);
  item.image = pixels.Picture("ui/row", kRowPixels);
  item.numText = pixels.Heading("", 56, 150).At(-420, 0);
  item.nameText = pixels.Heading("", 52, 480).At(-40, 0);
  const auto level = pixels.Label("", 44, 240).At(370, 0);
  item.levelText = level;
  return item;
}

// Opening the name panel does not hold up the rest: the list is built, or waited for, behind it. A
// stored list is shown at once, and only an empty one leads to the wait.
void PhbUI::ClickInPhb() {
  if (UserData::DB_PhbName.Get().empty()) MyUiManager::OpenUI<PhbNamePanel>();
  tlivamatchAPI::DDB("");
  if (!UserData::DB_PhbWorldData.Get().empty()) return BuildList();
  waitPanel->SetActive(true);
  // Visiting the page again restarts the wait, so that two sequences never run side by side and
  // rebuild the list twice.
  if (cor) cor->Stop();
  cor = StartSequence(Wait());
}

Sequence PhbUI::Wait() {
  co_await Seconds(kWaitSeconds);
  // The text is checked again after the pause, because a list stored in the meantime must win over
  // the built-in one.
  if (UserData::DB_PhbWorldData.Get().empty()) W();
  CloseWait();
  BuildList();
}

void PhbUI::W() { StoreWorldList(kBuiltInWorldList); }

void PhbUI::testdb() {
  for (const WorldRecord& record : ReadWorldList(kBuiltInWorldList)) {
    tlivamatchAPI::testdb(record.id, record.level, record.name, "", "world");
  }
}

void PhbUI::CloseWait() { waitPanel->SetActive(false); }

// Refills the page from the stored text and can be called repeatedly. With no text it only shows
// the wait panel and leaves the rows untouched; it starts no timer, which is left to ClickInPhb.
void PhbUI::BuildList() {
  action = this;
  testdb();
  const std::string text = UserData::DB_PhbWorldData.Get();
  if (text.empty()) {
    waitPanel->SetActive(true);
    return;
  }
  waitPanel->SetActive(false);
  const std::vector<WorldRecord> records = ReadWorldList(text);
  while (std::ssize(phbItems) < kRows) phbItems.push_back(AddRow());
  const int pass_level = UserData::DB_PassLevel.Get();
  const std::string name = UserData::DB_PhbName.Get();
  // The board's rows refer to records by index, so records must stay alive and unchanged until the
  // loop below has ended.
  const WorldBoard board = SlotThePlayer(records, kRows, tlivamatchAPI::useriddb, pass_level);
  for (int i = 0; i < kRows; ++i) {
    PhbItem& item = *phbItems[i];
    item.object().SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
    // Rows of an earlier, longer list must not stay on show.
    if (i >= std::ssize(board.rows)) {
      item.object().SetActive(false);
      continue;
    }
    const WorldRow& row = board.rows[i];
    // Ranks count from 1 and follow the row, not the record, so records below the player move down
    // by one.
    const std::string rank = std::to_string(i + 1);
    if (row.is_player()) {
      item.Init(rank, name, std::to_string(pass_level), true, row.name_index);
    } else {
      const WorldRecord& record = records[row.record];
      // The name index belongs to the record, not to the row: record 3 shows the same replacement
      // first name whether it stands on row 3 or has been pushed to row 4 by the player.
      item.Init(rank, record.name, std::to_string(record.level), false, row.name_index);
    }
  }
  // The player appears exactly once through this code: either in a ranked row or in the spare one.
  playItem->object().SetActive(!board.placed);
  if (board.placed) {
    contentRect->SetSize({contentRect->Size().x, kPlacedHeight});
    return;
  }
  // The index 1000 lies beyond the first names, so the player's name is never replaced here.
  // Passing false for isPlay leaves this row white.
  playItem->Init(kMorePlayers, name, std::to_string(pass_level), false, 1000);
  // Placed right under the last ranked row: with 50 rows at -6750, and with no readable records at
  // the very top. The content grows from 6750 to 6880 to make it reachable.
  playItem->object().MoveToFront().SetAnchoredPosition(
      {0, -kRowHeight * static_cast<float>(board.rows.size())});
  contentRect->SetSize({contentRect->Size().x, kWithPlayerRow});
}

// The world list is the player's: the key that replaces it is for makers.
void PhbUI::OnUpdate() {
  // Without a hub there is no page number to ask for, and the page counts as shown.
  const bool shown =
      !LevelSceneUI::instance || LevelSceneUI::instance->levelScrollView->GetPageNum() == kHubWorldPage;
  if (Configuration::debugmode && shown && input().WentDown(kListBKey)) StoreWorldList(WorldListB());
}

// Reads index and both picture and label references, which AddPlayerRow sets. Indexes 0 to 2 get a
// medal with its number; from 3 on the plain number is shown instead. ranking1 is a child of the
// medal and is hidden along with it.
void LeaderBoardItem::OnCreate() {
  const bool medal = index < 3;
  topImage->object().SetActive(medal);
  ranking2->object().SetActive(!medal);
  if (medal) {
    topImage->SetPicture(fmt::format("icons/medal_{}", index + 1));
    ranking1->SetNumber(index + 1);
  }
}

void LeaderBoardItem::UpdateLevelText(int value) {
  loadLanguage = Text("Level");
  level->SetText(loadLanguage + " " + std::to_string(value));
}

// Hides the crown and sets only the name's height to 0; its horizontal position is kept.
void LeaderBoardItem::NotLeader() {
  leader->SetActive(false);
  nam->object().SetLocalPosition({nam->object().LocalPosition().x, 0});
}

void LeaderBoardItem::AreSelf(bool are) { nam->SetColor(nameColors[are ? 1 : 0]); }

void BoardTabs::BuildTabsAndList(Vec2 size) {
  const kit::Box box(object().SetSize(size));
  const char* names[] = {"world", "nation"};
  const char* texts[] = {"World", "Nation"};
  for (int tab = 0; tab < 2; ++tab) {
    const auto button = box.Button(names[tab], Text(texts[tab]),
                                   tab == 0 ? Callback<>{this, &BoardTabs::ClickWorld}
                                            : Callback<>{this, &BoardTabs::ClickNation},
                                   kit::Tone::kBlue, {400, 120})
                            .At(anchor::kTop, kit::Spread(tab, 2, 440), -80);
    auto& top = button.object().Add<LeaderBoardTopButton>();
    top.image = button.object().Get<Sprite>();
    buttons[tab] = top;
  }
  // Both buttons are made blue, so the second is greyed to agree with index, which starts at 0.
  kit::SetTone(buttons[1]->object(), kit::Tone::kGrey);
  // Being 180 shorter and lowered by half of that, the list leaves the room at the top to the tabs
  // and still ends at the bottom edge.
  Object& view = box.Group("list", {size.x, size.y - 180}).At(0, -90).object();
  content = view.Add<ScrollView>(Axes::kVertical).content();
}

// Changes the tones and the index only; the list is the same for both tabs. The old button must be
// greyed before index moves on, since index is the only record of which one is lit.
void BoardTabs::Select(int tab) {
  if (tab == index) return;
  kit::SetTone(buttons[index]->object(), kit::Tone::kGrey);
  index = tab;
  kit::SetTone(buttons[index]->object(), kit::Tone::kBlue);
}

PlayersLeaderBoard& PlayersLeaderBoard::Build(Object& object, Vec2 size) {
  auto& board = object.Add<PlayersLeaderBoard>();
  board.BuildTabsAndList(size);
  return board;
}

void PlayersLeaderBoard::OnCreate() {
  // Without simulated data the tabs remain and the list stays empty.
  if (!SimulateData::simulateData) return;
  const auto& players = SimulateData::simulateData->playersData;
  for (int j = 0; j < std::ssize(players); ++j) {
    content->Spawn("row", [&](Object& row) { AddPlayerRow(row, j, players[j]); });
  }
  // Rows are 170 high and 190 apart. Ten of them end at 9 * 190 + 170 = 1880, within a content
  // height of 1920.
  content->SetSize({content->Size().x, kRowPitch * static_cast<float>(players.size()) + 20});
}

void PlayersLeaderBoard::AddPlayerRow(Object& row, int j, const SimulationPlayerData& player) {
  {
    row.SetSize({980, 170});
    row.SetAnchor(anchor::kTop)
        .SetPivot(anchor::kTop)
        .SetLocalPosition({0, -kRowPitch * static_cast<float>(j)});
    const kit::Box box(row);
    box.Row({980, 170});
    auto& item = row.Add<LeaderBoardItem>();
    item.index = j;
    item.topImage = box.Icon("icons/medal_1", 120).At(-400, 0);
    item.ranking1 = kit::Box(item.topImage->object()).Label("", 40, 80).At(0, -10);
    item.ranking2 = box.Heading(std::to_string(j + 1), 56, 130).At(-400, 0);
    item.nam = box.Heading(player.nam, 52, 420).At(-60, 24);
    item.leader = box.Icon("icons/crown", 60).At(-300, 24).Hidden().object();
    item.level = box.Heading(Text("Level") + std::to_string(player.level), 44, 300).At(-60, -36);
    // There are nine avatar pictures, 0 to 8, used in turn: the tenth player, j = 9, gets avatar_0
    // again.
    box.Icon(fmt::format("icons/avatar_{}", j % 9), 120).At(380, 0);
  }
}

TeamsLeaderBoard& TeamsLeaderBoard::Build(Object& object, Vec2 size) {
  auto& board = object.Add<TeamsLeaderBoard>();
  board.BuildTabsAndList(size);
  kit::Box(*board.content).Paragraph(Text("There are no teams yet."), {800, 200}).At(anchor::kTop, 0, -160);
  return board;
}

LeaderBoardSelected& LeaderBoardSelected::Build(Object& object, Vec2 size) {
  const kit::Box box(object.SetSize(size));
  auto& selected = object.Add<LeaderBoardSelected>();
  const char* names[] = {"teams", "players"};
  const char* texts[] = {"Teams", "Players"};
  for (int page = 0; page < 2; ++page) {
    Object& holder = box.Group(names[page], {size.x, size.y - 160}).At(0, -80).object();
    // The two Build functions return different types, which a conditional expression cannot
    // combine, so both results are cast to void.
    page == 0 ? static_cast<void>(TeamsLeaderBoard::Build(holder, holder.Size()))
              : static_cast<void>(PlayersLeaderBoard::Build(holder, holder.Size()));
    // The pages and tones must agree with index from the start, because the Selected(index) call
    // in OnCreate returns at once when nothing changes.
    holder.SetActive(page == selected.index);
    selected.pages[page] = holder;
    selected.allButton[page] =
        box.Button(std::string("tab_") + names[page], Text(texts[page]),
                   {&selected, [&selected, page] { selected.Selected(page); }},
                   page == selected.index ? kit::Tone::kOrange : kit::Tone::kGrey, {420, 120})
            .At(anchor::kTop, kit::Spread(page, 2, 460), -70)
            .object();
  }
  return selected;
}

void LeaderBoardSelected::Selected(int i) {
  if (i == index) return;
  kit::SetTone(*allButton[index], kit::Tone::kGrey);
  pages[index]->SetActive(false);
  index = i;
  pages[index]->SetActive(true);
  kit::SetTone(*allButton[index], kit::Tone::kOrange);
}

}  // namespace tilva
