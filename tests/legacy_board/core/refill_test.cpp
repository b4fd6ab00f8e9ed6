/*
 * Checks how emptied cells are refilled: which key a column's new piece gets, how the special
 * meter plants patterns, and where pieces can enter. A refill runs in steps: DebugCreateObj and
 * FullObjInTempObj prepare the plan in cobjArry, CreateSkill may colour patterns into it, and
 * FullInRand and CreateTopDropKey finish it. Tests stop between these steps to read or alter the
 * plan, where "@" marks a cell still open for a colour. Others call StartDetectDrop and judge the
 * settled board.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using testing::ElementsAre;

ObjGeneration& Board() { return *legacy::TheLevel().objGeneration; }

void EmptyCell(int row, int col) {
  Obj* piece = Board().At(row, col);
  // ASSERT_NE leaves only this helper, not the calling test, and it needs a function that returns
  // void.
  ASSERT_NE(piece, nullptr) << row << "," << col;
  Board().ClearCell(*piece);
  piece->object().Destroy();
}

/// Empties the top `rows` rows and plans their refill, without spawning it.
RefillRequests PlanTopRows(int rows) {
  RefillRequests requests;
  // Row 0 is the bottom, so on nine rows a call with 6 empties rows 3 to 8, each column from its
  // lowest emptied cell upwards.
  const int height = Board().objArray.rows();
  for (int col = 0; col < Board().objArray.columns(); ++col) {
    for (int row = height - rows; row < height; ++row) {
      EmptyCell(row, col);
      requests.push_back({row, col, 0});
    }
  }
  // The plan is left unfinished here, so a test can call CreateSkill on it or edit it before any
  // colours are dealt.
  Board().DebugCreateObj(requests);
  Board().FullObjInTempObj();
  return requests;
}

int PatternCells() {
  int cells = 0;
  for (int row = 0; row < Board().cobjArry.rows(); ++row) {
    // bChange counts as 0 or 1, so the sum is the number of cells that a pattern has coloured.
    for (int col = 0; col < Board().cobjArry.columns(); ++col) cells += Board().cobjArry.at(row, col).bChange;
  }
  return cells;
}

TEST(LegacyAssistedSpecials, AnchorColumnsGoFromTheMiddleOutwards) {
  // The first anchor is the width halved, then one step left, one step right, and so on: 4 / 2 =
  // 2, then 1, 3, 0.
  EXPECT_THAT(ObjGeneration::CentreOutColumns(4), ElementsAre(2, 1, 3, 0));
  EXPECT_THAT(ObjGeneration::CentreOutColumns(9), ElementsAre(4, 3, 5, 2, 6, 1, 7, 0, 8));
  // Past five on either side the list repeats its last column: column 0 is never an anchor.
  EXPECT_THAT(ObjGeneration::CentreOutColumns(12), ElementsAre(6, 5, 7, 4, 8, 3, 9, 2, 10, 1, 11, 11));
}

TEST(LegacyAssistedSpecials, AMeterOfThreePointTwoPaysThreePatterns) {
  HeadlessOptions options;
  LegacyGame game(11, options);
  game.Do("settle");
  PlanTopRows(6);
  // The meter is static and not tied to one game, so each test sets it just before CreateSkill. A
  // pattern costs 1 and the meter must be above 1 to pay: 3.2, 2.2 and 1.2 pay, 0.2 does not.
  LevelManager::DropCreateSkill = 3.2f;
  Board().CreateSkill();
  EXPECT_NEAR(LevelManager::DropCreateSkill, 0.2f, 1e-4f);
  // The patterns colour the open cells of their templates; cells that held their colour stay unmarked.
  EXPECT_GT(PatternCells(), 0);
  Board().FullInRand();
  Board().CreateTopDropKey();
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyAssistedSpecials, AMeterOfOneDrawsNothing) {
  HeadlessOptions options;
  LegacyGame game(11, options);
  game.Do("settle");
  PlanTopRows(6);
  LevelManager::DropCreateSkill = 1.0f;
  // A marker no draw would produce, so that it shows if a letter was drawn at all.
  Board().skill = "unchanged";
  Board().CreateSkill();
  EXPECT_EQ(Board().skill, "unchanged");
  EXPECT_EQ(PatternCells(), 0);
  EXPECT_FLOAT_EQ(LevelManager::DropCreateSkill, 1.0f);
}

TEST(LegacyAssistedSpecials, AnOwedFiveLinePatternIsFreeAndATableOfOnlyFivesEnds) {
  HeadlessOptions options;
  LegacyGame game(11, options);
  game.Do("settle");
  // The table holds nothing but a five, so redrawing can never give another letter and the meter
  // is never charged. That CreateSkill returns at all is part of the test.
  legacy::TheLevel().levelManager->gemSpawnChanceSkill = {{"S", 1}};
  PlanTopRows(6);
  LevelManager::DropCreateSkill = 1.5f;
  Board().CreateSkill();
  EXPECT_FALSE(Board().Sskill) << "the owed pattern has been placed";
  EXPECT_GT(PatternCells(), 0);
  EXPECT_FLOAT_EQ(LevelManager::DropCreateSkill, 1.5f)
      << "neither it nor a drawn five in the main pass costs";
}

TEST(LegacyAssistedSpecials, LettersAreDrawnUntilOneIsNotAFive) {
  HeadlessOptions options;
  LegacyGame game(11, options);
  game.Do("settle");
  LevelManager& level = *legacy::TheLevel().levelManager;
  // Fives all but surely, three of them, and then only squares.
  level.gemSpawnChanceSkill = {{"S", 1'000'000}, {"X", 1}};
  PlanTopRows(6);
  // The draws made before the owed pattern is placed are those of the first step.
  int draws = 0;
  std::vector<std::string> before_the_pattern;
  // The handler runs on every draw. It records letters while the plan has no pattern cell, and on
  // the third draw it swaps the table, so the fourth letter can only be X.
  Board().skillDrawn.Connect([&](const std::string& letter) {
    if (PatternCells() == 0) before_the_pattern.push_back(letter);
    if (++draws == 3) level.gemSpawnChanceSkill = {{"X", 1}};
  });
  LevelManager::DropCreateSkill = 1.5f;
  Board().CreateSkill();
  EXPECT_THAT(before_the_pattern, ElementsAre("S", "S", "S", "X"));
  EXPECT_FALSE(Board().Sskill) << "the owed pattern has been placed";
}

TEST(LegacyAssistedSpecials, ATemplateTakesOneColourOrIsSkipped) {
  HeadlessOptions options;
  LegacyGame game(11, options);
  game.Do("settle");
  PlanTopRows(3);
  Grid<CObj>& plan = Board().cobjArry;
  // Offsets are row and column from the anchor, which belongs to the pattern as well: around (8,
  // 4) they reach (8, 3), (8, 2) and (8, 5).
  const ObjGeneration::SkillCells row_of_four = {{0, -1}, {0, -2}, {0, 1}};
  const std::string free_colour = Board().CheckSKillE(8, 4, row_of_four);
  EXPECT_THAT(free_colour, testing::AnyOf("A", "B", "C", "D", "E")) << "all open: a colour of the table";
  // plan is a reference to the board's own grid, so these edits are what CheckSKillE sees.
  plan.at(8, 3).key = "C";
  EXPECT_EQ(Board().CheckSKillE(8, 4, row_of_four), "C");
  plan.at(8, 5).key = "D";
  EXPECT_EQ(Board().CheckSKillE(8, 4, row_of_four), "") << "two colours";
  plan.at(8, 5).key = "C";
  plan.at(8, 5).bChange = true;
  EXPECT_EQ(Board().CheckSKillE(8, 4, row_of_four), "") << "a cell an earlier pattern coloured";
  // From column 1 the offset -2 leads to column -1.
  EXPECT_EQ(Board().CheckSKillE(8, 1, row_of_four), "") << "off the board";
  // Placing writes the open cells and marks them.
  plan.at(8, 5) = CObj{.key = "@"};
  // Of the four cells only (8, 3) already holds C. The other three are open, so they are written
  // and marked.
  Board().SetAtKey(8, 4, row_of_four, "C");
  EXPECT_EQ(plan.at(8, 4).key, "C");
  EXPECT_TRUE(plan.at(8, 2).bChange);
  EXPECT_FALSE(plan.at(8, 3).bChange) << "a cell that held its colour already";
}

TEST(LegacyRefill, DropDataComesFromTheListsEndThenTheOverridesAndQuotas) {
  HeadlessOptions options;
  LegacyGame game(9, options);
  game.Do("settle");
  LevelManager& level = *legacy::TheLevel().levelManager;
  // The checks below need a level that brings its own drop lists.
  ASSERT_TRUE(level.dropdatastate);
  std::vector<std::string> column4, column8;
  // Each call uses up one entry, so four calls read four successive keys from the end of the list.
  for (int i = 0; i < 4; ++i) {
    column4.push_back(Board().checkTopConfig(4));
    column8.push_back(Board().checkTopConfig(8));
  }
  EXPECT_THAT(column4, ElementsAre("B", "C", "D", "E"));
  EXPECT_THAT(column8, ElementsAre("NZZ3", "C", "B", "A"));
  // Once a column's list is spent, its override speaks: always for a chance of 100, never for "N".
  for (int col = 0; col < 4; ++col) level.dropData[col].clear();
  EXPECT_EQ(Board().checkTopConfig(0), "NJD");
  EXPECT_EQ(Board().checkTopConfig(2), "NXN");
  EXPECT_EQ(Board().checkTopConfig(3), "");
  // A quota lets five more through after its goal's own count, then closes at -5.
  const int start = level.iAddJD;
  EXPECT_EQ(start, 3) << "the goal wants three and the board has none";
  // From 3 the quota steps down through 2, 1, 0 and on to -5, which lets eight pieces through
  // before the key is refused.
  int spawned = 0;
  while (Board().GetDDOverKey("NJD", 0) == "NJD") ++spawned;
  EXPECT_EQ(spawned, start + 5);
  EXPECT_EQ(level.iAddJD, -5);
}

TEST(LegacyRefill, AColumnGetsOneAnchorAtATime) {
  HeadlessOptions options;
  LegacyGame game(9, options);
  game.Do("settle");
  LevelManager& level = *legacy::TheLevel().levelManager;
  // A column's own list goes before its override, so it must be empty for NXN to come up.
  level.dropData[2].clear();
  EmptyCell(8, 2);
  EmptyCell(7, 2);
  const int before = level.iAddXn;
  // Requests are served in the order given, so row 7 gets the anchor and row 8 is left open.
  Board().DebugCreateObj({{7, 2, 0}, {8, 2, 0}});
  EXPECT_EQ(Board().cobjArry.at(7, 2).key, "NXN");
  EXPECT_EQ(Board().cobjArry.at(8, 2).key, "@") << "the second request of the column takes a colour";
  EXPECT_EQ(level.iAddXn, before - 1);
  // The plan is carried through to real pieces, because the next check needs the anchor standing
  // on the board.
  Board().FullObjInTempObj();
  Board().FullInRand();
  Board().CreateTopDropKey();
  game.Do("settle");
  // With an anchor standing in the column, none comes.
  EmptyCell(8, 2);
  Board().DebugCreateObj({{8, 2, 0}});
  EXPECT_NE(Board().cobjArry.at(8, 2).key, "NXN");
}

TEST(LegacyRefill, LevelHundredSpawnsSpecialsInColumnsSixAndSeven) {
  HeadlessOptions options;
  LegacyGame game(100, options);
  game.Do("settle");
  EXPECT_EQ(Board().checkTopConfig(6), "SKILLX");
  EXPECT_EQ(Board().checkTopConfig(7), "SKILL");
  EXPECT_EQ(Board().checkTopConfig(5), "");
  // Column 5 has no special setting. It is refilled along with the other two but left out of the
  // count.
  for (const int col : {5, 6, 7}) {
    for (int row = 6; row < 9; ++row) EmptyCell(row, col);
  }
  legacy::TheLevel().dropManager->StartDetectDrop(false);
  game.Do("settle");
  game.ExpectWholeBoard();
  int specials = 0;
  for (int row = 0; row < 9; ++row) {
    for (const int col : {6, 7}) specials += game.At(row, col)->data.skillType != SkillType::None;
  }
  // The new pieces may have matched and gone, but some specials stand in the two columns.
  EXPECT_GT(specials, 0);
}

TEST(LegacyRefill, AColumnUnderAPieceThatStaysFillsOnlyFromASpawnHole) {
  // Columns 1 and 3 are capped by a jelly block that never falls; column 3 has a spawn hole under it.
  auto level = LevelOf({"AABBC", "BCD.E", "CDEAB", "DEABC"}, 9, 20, {"XXXXX", "XXXDX", "XXXXX", "XXXXX"});
  level["board"]["obj"][0][1] = "NJD#@#@#@";
  level["board"]["obj"][0][3] = "NJD#@#@#@";
  LegacyGame game(level);
  game.Do("settle");
  EmptyCell(1, 1);
  EmptyCell(0, 1);
  EmptyCell(1, 3);
  EmptyCell(0, 3);
  legacy::TheLevel().dropManager->StartDetectDrop(false);
  game.Do("settle");
  // The piece from (2, 1) drops two cells to (0, 1), which leaves (1, 1) and (2, 1) empty for
  // good.
  EXPECT_NE(game.At(0, 1), nullptr) << "the piece under the block falls";
  EXPECT_EQ(game.At(1, 1), nullptr) << "nothing passes the block, and nothing spawns under it";
  EXPECT_EQ(game.At(2, 1), nullptr);
  EXPECT_NE(game.At(1, 3), nullptr) << "the spawn hole feeds the cells below it";
  EXPECT_NE(game.At(0, 3), nullptr);
  EXPECT_EQ(game.At(3, 1)->data.key(), "NJD");
}

}  // namespace
}  // namespace tilva::legacy
