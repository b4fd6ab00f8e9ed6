/*
 * Checks the world leaderboard from its text to its screen, and then two kinds of chat row. A list
 * of records is parsed, the player is slotted into it by level, and the hub's page shows the
 * outcome in a fixed set of rows, with one extra row for a player who is not placed. The page
 * tests change the store and click the page again to have it redrawn.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "foundation/player/user_data.h"
#include "foundation/widgets/progress_bar.h"
#include "home/data/world_list.h"
#include "meta/chat/chat_items.h"
#include "meta/leaderboards/leaderboards.h"
#include "meta/leaderboards/world_list.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::ElementsAre;

TEST(WorldList, RecordsThatDoNotParseAreSkipped) {
  // The fields are id, name, one left empty here, and level. The blank record, Bo's level "x" and
  // the missing name of a3 are dropped, which leaves Ann and Cy.
  const auto records = ReadWorldList("a1,Ann,,30||a2,Bo,,x|a3,,,5|a4,Cy,,12|");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "Ann");
  EXPECT_EQ(records[1].level, 12);
  EXPECT_EQ(ReadWorldList(kBuiltInWorldList).size(), 50u);
}

/// The rows of the board, as the record each shows (-1 for the player).
std::vector<int> Rows(const WorldBoard& board) {
  std::vector<int> rows;
  for (const WorldRow& row : board.rows) rows.push_back(row.record);
  return rows;
}

TEST(WorldList, ThePlayerStandsAboveTheFirstRecordBelowTheirLevel) {
  const auto records = ReadWorldList(kBuiltInWorldList);
  // Level 600 beats the whole list, so the player takes row 0 and the records move down by one.
  // With 50 rows, record 48 comes last and record 49 falls off.
  const WorldBoard top = SlotThePlayer(records, 50, "me", 600);
  EXPECT_TRUE(top.placed);
  EXPECT_EQ(Rows(top)[0], -1);
  EXPECT_EQ(Rows(top)[1], 0);
  EXPECT_EQ(Rows(top).back(), 48);

  // A tie goes to the record: the player stands only above records with a lower level, so record 0
  // keeps the top row.
  const WorldBoard tied = SlotThePlayer(records, 50, "me", 530);
  EXPECT_EQ(Rows(tied)[0], 0);
  EXPECT_EQ(Rows(tied)[1], -1);

  // No record is below level 100, so the player is not placed and the 50 rows all go to records.
  const WorldBoard low = SlotThePlayer(records, 50, "me", 100);
  EXPECT_FALSE(low.placed);
  EXPECT_EQ(Rows(low).back(), 49);

  // A record of the player's own id gives way to the player, and shows one row lower.
  const WorldBoard own = SlotThePlayer(records, 50, records[2].id, 100);
  // Level 100 alone would leave the player out, as above, but the matching id puts them in that
  // record's row.
  const std::vector<int> rows = Rows(own);
  EXPECT_THAT(std::vector<int>(rows.begin(), rows.begin() + 4), ElementsAre(0, 1, -1, 2));
}

/// The world page of the hub.
class WorldPageTest : public ScreenTest {
 protected:
  WorldPageTest() : ScreenTest("HomeMap") {
    Store("tilvafishgame", 1);
    Store("tilvaqelSignOk", 1);
    game.store().SetString("tilvaPhbName1", "Mara");
  }

  void ShowAt(int level) {
    // The list and the level must be in the store before the boot and the click that shows the
    // page.
    game.store().SetString("tilvaPhbWorldData", std::string(kBuiltInWorldList));
    Store("tilvaPassLevel", level);
    game.Boot();
    PhbUI::action->ClickInPhb();
    game.Run(.5);
  }

  // The helpers go through PhbUI::action at each call, so they follow the page that the latest
  // boot has made.
  static const PhbItem& Row(int index) { return *PhbUI::action->phbItems[index]; }
  static std::string Name(int index) { return Row(index).nameText->text(); }
  static float Height() { return PhbUI::action->contentRect->Size().y; }
};

TEST_F(WorldPageTest, ThePlayerIsSlottedByPassLevelAndTintedOrShownAfterTheRest) {
  ShowAt(600);
  EXPECT_EQ(Name(0), "Mara");
  EXPECT_EQ(Row(0).image->color(), PhbUI::kPlayerTint);
  EXPECT_EQ(Name(1), "Marisol");
  // Ranks count from 1, so row 1 reads "2".
  EXPECT_EQ(Row(1).numText->text(), "2");
  EXPECT_FLOAT_EQ(Height(), 6750);

  Store("tilvaPassLevel", 530);
  // Another click is enough to read the new level; no boot is needed.
  PhbUI::action->ClickInPhb();
  EXPECT_EQ(Name(0), "Marisol");
  EXPECT_EQ(Name(1), "Mara");

  Store("tilvaPassLevel", 100);
  PhbUI::action->ClickInPhb();
  EXPECT_EQ(Name(49), "Pip");
  EXPECT_TRUE(PhbUI::action->playItem->object().IsActive());
  EXPECT_EQ(PhbUI::action->playItem->numText->text(), "...");
  // The player's separate row makes the content 130 higher than the 6750 it has when the player
  // stands among the rest.
  EXPECT_FLOAT_EQ(Height(), 6880);
}

TEST_F(WorldPageTest, AListFromThePhoneReplacesTheStoredOneAndRowsBeyondItGoOff) {
  ShowAt(600);
  game.Do("callback fishdd a1,Tova,,900|a2,Corvanta,,800|");
  PhbUI::action->ClickInPhb();
  EXPECT_EQ(Name(0), "Tova");
  // The game's own display name shows a first name in its place.
  EXPECT_EQ(Name(1), std::string(FirstName(1)));
  // Both players are above this one, who comes after them in a row of their own.
  EXPECT_TRUE(PhbUI::action->playItem->object().IsActive());
  EXPECT_EQ(PhbUI::action->playItem->nameText->text(), "Mara");
  // The new list has two records, so the rows after them are switched off instead of keeping names
  // from the longer list.
  EXPECT_FALSE(Row(2).object().IsActive());
  EXPECT_FALSE(Row(49).object().IsActive());
}

TEST_F(WorldPageTest, WithNoListItWaitsThenShowsTheBuiltInOne) {
  Store("tilvaPassLevel", 10);
  game.Boot();
  // Cleared after the boot, so that the click finds no list even if booting has stored one.
  UserData::DB_PhbWorldData.Set("");
  PhbUI::action->ClickInPhb();
  EXPECT_TRUE(PhbUI::action->waitPanel->IsActive());
  game.Run(3.2f);
  EXPECT_FALSE(PhbUI::action->waitPanel->IsActive());
  EXPECT_EQ(Name(0), "Marisol");
}

TEST_F(WorldPageTest, ListBShowsFirstNamesInPlaceOfTheGamesDisplayName) {
  ShowAt(600);
  UserData::DB_PhbWorldData.Set(WorldListB());
  PhbUI::action->ClickInPhb();
  // Its 4th to 6th records, one row lower under the player.
  EXPECT_EQ(Name(4), std::string(FirstName(3)));
  // FirstName goes by the record's place in the list and not by the row: with the player on top,
  // row 6 holds record 5.
  EXPECT_EQ(Name(6), std::string(FirstName(5)));
}

TEST(ChatItems, ABubbleGrowsWithItsTextAndAHelpRowCountsInWholeRequests) {
  TestGame game({.start = {.first_scene = ""}});
  game.Boot();
  UI_Bubble& bubble = UI_Bubble::Build(SceneRoot().AddChild("bubble"));
  // The return value is the bubble's height, which a caller can use to stack bubbles.
  const float one_line = bubble.SetMessageText("m1", "Ann", "Hello", "u2");
  EXPECT_FLOAT_EQ(one_line, 200);
  // As high as its line, which hangs from the top, so that it stands below the name rather than across it.
  const float line = bubble.unitHeight->TextSize().y;
  ASSERT_GT(line, 0);
  EXPECT_NEAR(bubble.messageText->object().Size().y, line, line / 100);
  EXPECT_EQ(bubble.sendtouserid, "u2");
  const float longer =
      bubble.SetMessageText("m2", "Ann", "A much longer message\nthat takes two lines", "u2");
  EXPECT_GT(longer, one_line);

  UI_HelpLive& help = UI_HelpLive::Build(SceneRoot().AddChild("help"));
  help.Set("h1", "p1", "Bo", 5, 4, "u3");
  EXPECT_EQ(help.progress->text->text(), "0");
  help.Help();
  EXPECT_EQ(help.progress->text->text(), "1");
  // The same row is given another request, and the help counted for h1 must not show under h2.
  help.Set("h2", "p1", "Bo", 0, 3, "u3");
  EXPECT_EQ(help.progress->text->text(), "0");
}

}  // namespace
}  // namespace tilva
