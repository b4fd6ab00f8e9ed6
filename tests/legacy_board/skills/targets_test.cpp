/*
 * Checks which cells the planes, the carried blasts and the new NXN pieces choose, on boards small
 * enough to work out by hand. The choosers read the global level; single plane targets and NXN
 * cells are claimed as they are given out, so asking again gives a new cell until kNoTarget comes.
 * Where several cells are equally good the result may differ from call to call, so those tests
 * draw many times. Targets have the row in x, counted from the bottom, and the column in y.
 */
#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/target_choice.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;

/// Sets a cell of one layer of a level written by `LevelOf`, whose rows run from the top.
void Put(Json& level, const char* layer, int row, int col, const std::string& text) {
  const int height = static_cast<int>(level["board"]["obj"].size());
  level["board"][layer][height - 1 - row][col] = text;
}

/// Asks for plane targets until none is left, in the order they came.
std::vector<Vec2> AllPlaneTargets() {
  std::vector<Vec2> targets;
  // Each call claims the cell that it returns, which is why asking again moves on; the cap of 100
  // in the body ends the loop if kNoTarget never comes.
  for (Vec2 cell = Ulti::GetObjGround_X_Skill(legacy::TheLevel()); cell != Ulti::kNoTarget;
       cell = Ulti::GetObjGround_X_Skill(legacy::TheLevel())) {
    targets.push_back(cell);
    if (targets.size() > 100) break;
  }
  return targets;
}

TEST(LegacyTargets, APlaneTakesTheSmallestPriorityFirstAndEachCellOnce) {
  auto level = LevelOf({"BCD", "CAB", "DBC"});
  Put(level, "top", 2, 2, "NTS");
  Put(level, "down", 0, 0, "ICE1");
  LegacyGame game(level);
  game.Do("settle");
  EXPECT_EQ(Ulti::getOrderIndex("NTS"), 4);
  EXPECT_EQ(Ulti::getOrderIndex("no such key"), 10000);
  EXPECT_THAT(Ulti::getRenwuKey(legacy::TheLevel()), testing::ElementsAre("A"));
  const std::vector<Vec2> targets = AllPlaneTargets();
  ASSERT_EQ(targets.size(), 9u) << "a cell in two buckets is claimed once";
  EXPECT_EQ(targets[0], Vec2(0, 0)) << "the under-layer ICE1 comes first";
  EXPECT_EQ(targets[1], Vec2(2, 2)) << "then the cover NTS";
  EXPECT_EQ(targets[2], Vec2(1, 1)) << "then the goal piece, one less than a plain piece";
  EXPECT_TRUE(legacy::TheLevel().skillManager->CheckFindX(1, 1));
  EXPECT_EQ(Ulti::GetObjGround_X_Skill(legacy::TheLevel()), Ulti::kNoTarget) << "every cell is claimed";
}

TEST(LegacyTargets, APlaneSkipsPlainLocksAndOffersTheCellsBelowAnNxnPiece) {
  auto level = LevelOf({"BC", "CD", "DB", "BC"});
  Put(level, "obj", 3, 0, "NXN#@#@#@");
  Put(level, "top", 3, 1, "NSUO1");
  LegacyGame game(level);
  game.Do("settle");
  legacy::TheLevel().levelManager->isXN = true;
  const std::vector<Vec2> targets = AllPlaneTargets();
  ASSERT_GE(targets.size(), 3u);
  // The three cells under the NXN piece come before the others, in no fixed order among
  // themselves.
  EXPECT_THAT(std::vector<Vec2>(targets.begin(), targets.begin() + 3),
              UnorderedElementsAre(Vec2(2, 0), Vec2(1, 0), Vec2(0, 0)));
  EXPECT_THAT(targets, Not(Contains(Vec2(3, 0)))) << "the NXN piece is never a target itself";
  EXPECT_THAT(targets, Not(Contains(Vec2(3, 1)))) << "a plain lock is never a target";
  // Eight cells less the NXN piece and the locked one.
  EXPECT_EQ(targets.size(), 6u);
}

TEST(LegacyTargets, LinePlanesCountGoalsAndChooseOnlyLinesWithAFloor) {
  {
    LegacyGame game(LevelOf({"BCDB", "CADA", "DBCB"}));
    game.Do("settle");
    // The middle text row is row 1 from the bottom as well, with "A" in columns 1 and 3. The two
    // columns tie at one goal piece each, so either may come.
    for (int draw = 0; draw < 10; ++draw) {
      EXPECT_EQ(Ulti::GetObjGround_H_SkillMax(legacy::TheLevel()).x, 1) << "the row with two goal pieces";
      EXPECT_THAT(Ulti::GetObjGround_V_SkillMax(legacy::TheLevel()).y, testing::AnyOf(1, 3))
          << "a column with a goal piece";
    }
  }
  {
    // No goal piece: every counter is 0, and the bottom row and left column have no floor.
    LegacyGame game(LevelOf({"BCD", "CDB", "DBC"}, 9, 20, {"NXX", "NXX", "NNN"}));
    game.Do("settle");
    // Only (1, 1), (1, 2), (2, 1) and (2, 2) have a floor. With every counter equal the choice is
    // open, and twenty draws give a floorless line many chances to show up.
    for (int draw = 0; draw < 20; ++draw) {
      const Vec2 row = Ulti::GetObjGround_H_SkillMax(legacy::TheLevel());
      const Vec2 col = Ulti::GetObjGround_V_SkillMax(legacy::TheLevel());
      EXPECT_FALSE(Ulti::isFloorNull(legacy::TheLevel(), static_cast<int>(row.x), static_cast<int>(row.y)))
          << row.x << "," << row.y;
      EXPECT_FALSE(Ulti::isFloorNull(legacy::TheLevel(), static_cast<int>(col.x), static_cast<int>(col.y)))
          << col.x << "," << col.y;
    }
  }
}

/// A level of bow ties, "NHDJ1" open and "NHDJ2" shut, whose goal they are; cells as (row, col, key).
Json BowTieLevel(const std::vector<std::string>& rows,
                 std::initializer_list<std::tuple<int, int, const char*>> bow_ties) {
  auto level = LevelOf(rows);
  for (const auto& [row, col, key] : bow_ties) Put(level, "obj", row, col, std::string(key) + "#@#@#@");
  level["Objective"]["target"] = Json::parse(R"([{"NHDJ1": 9}])");
  return level;
}

TEST(LegacyTargets, CarriedBlastsCountABowTieOnlyWhileItIsOpen) {
  {
    // Three shut bow ties on row 2, one open on row 1.
    LegacyGame game(BowTieLevel({"BCDB", "CDBC", "DBCD"},
                                {{2, 0, "NHDJ2"}, {2, 1, "NHDJ2"}, {2, 2, "NHDJ2"}, {1, 1, "NHDJ1"}}));
    game.Do("settle");
    ASSERT_TRUE(legacy::TheLevel().levelManager->isHDJ);
    // Three shut bow ties count as nothing, so the single open one carries row 1.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Ulti::GetObjGround_H_SkillMax(legacy::TheLevel()).x, 1);
  }
  {
    // Column 0: shut on row 1 while its count is 0, open on row 2; column 1: open on row 0, then shut.
    LegacyGame game(BowTieLevel({"BCD", "CDB", "DBC"},
                                {{1, 0, "NHDJ2"}, {2, 0, "NHDJ1"}, {0, 1, "NHDJ1"}, {2, 1, "NHDJ2"}}));
    game.Do("settle");
    // Counted up from row 0, column 0 stays at 0 at the shut one and ends at 1 with the open one;
    // column 1 reaches 1 and the shut one takes it back to 0. If shut ones were merely passed
    // over, the columns would tie and draws could give 1.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Ulti::GetObjGround_V_SkillMax(legacy::TheLevel()).y, 0);
  }
  {
    // Round (2, 2): twenty-two plain pieces, a shut bow tie at (2, 1) and an open one at (2, 3).
    LegacyGame game(
        BowTieLevel({"BCDBC", "CDBCD", "DBCDB", "BCDBC", "CDBCD"}, {{2, 1, "NHDJ2"}, {2, 3, "NHDJ1"}}));
    game.Do("settle");
    const std::vector<std::string> goals = Ulti::getRenwuKey(legacy::TheLevel());
    // Of the 25 cells the centre is left out and two hold bow ties, which leaves 22 at 0.1. The
    // shut one adds 1 and the open one 2, so 5.2 in all.
    EXPECT_NEAR(Ulti::GetGroundCountTL(legacy::TheLevel(), 2, 2, goals), 2.2F + 1 + 2, 1e-4)
        << "each a goal, and the open one one more; neither as a piece";
  }
}

TEST(LegacyTargets, ABombPlaneScoresTheSquareAroundACellAndFallsBackToTheCorner) {
  {
    auto level = LevelOf({"BCDB", "CADA", "DBCB", "BCDB"});
    Put(level, "top", 3, 0, "NSUO1");
    LegacyGame game(level);
    game.Do("settle");
    const std::vector<std::string> goals = Ulti::getRenwuKey(legacy::TheLevel());
    // Round (2, 2): fifteen pieces at 0.1, the goal pieces at (2, 1) and (2, 3) at 1 more, the lock −3.
    EXPECT_NEAR(Ulti::GetGroundCountTL(legacy::TheLevel(), 2, 2, goals), 1.5F + 2 - 3, 1e-4);
    // From (1, 3) the square covers columns 1 to 3 of all four rows: eleven pieces at 0.1 and two
    // goals make 3.1, while the lock in column 0 stays outside.
    EXPECT_EQ(Ulti::GetObjGround_TANDL_SkillMax(legacy::TheLevel()), Vec2(1, 3))
        << "both goal pieces in reach, the lock out of it";
  }
  {
    LegacyGame game(LevelOf({"BCD", "CDB", "DBC"}, 3, 20, {"XXX", "XXX", "NXX"}));
    game.Do("settle");
    EXPECT_EQ(Ulti::GetObjGround_TANDL_SkillMax(legacy::TheLevel()), Vec2(0, 0))
        << "not multi-goal: the bottom left corner, though it has no floor";
  }
  {
    auto level = LevelOf({"BCD", "CDB", "DBC"}, 9, 20, {"XXX", "XXX", "NXX"});
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) Put(level, "top", row, col, "NSUO1");
    }
    LegacyGame game(level);
    game.Do("settle");
    // From any cell of a 3 x 3 board the square covers all of it, and eight pieces at 0.1 cannot
    // make up for locks at -3 each. The corner is then the fallback, as in the case before.
    EXPECT_EQ(Ulti::GetObjGround_TANDL_SkillMax(legacy::TheLevel()), Vec2(0, 0))
        << "no cell scores above -1 under the locks";
  }
}

TEST(LegacyTargets, NewNxnPiecesTakeFreeCollectorCells) {
  auto level = LevelOf({"ABCDABCDA", "BCDABCDAB"}, 9, 20, {"XXXXXXXXX", "KKKKKKKKK"});
  LegacyGame game(level);
  game.Do("settle");
  // Each draw gives its cell back at the end of the pass, so the next one sees the same full row.
  for (int draw = 0; draw < 20; ++draw) {
    const Vec2 cell = Ulti::GetListTopObj(legacy::TheLevel());
    EXPECT_EQ(cell.x, 1) << "the top row";
    EXPECT_GE(cell.y, 2) << "only the seven rightmost join the list";
    EXPECT_TRUE(legacy::TheLevel().skillManager->XNArray.at(1, static_cast<int>(cell.y)));
    legacy::TheLevel().skillManager->XNArray.at(1, static_cast<int>(cell.y)) = false;
  }
  std::set<float> columns;
  // Now the cells stay reserved, so columns 0 and 1 join the list as others are taken, and nine
  // draws use up the row.
  for (int draw = 0; draw < 9; ++draw) columns.insert(Ulti::GetListTopObj(legacy::TheLevel()).y);
  EXPECT_EQ(columns.size(), 9u) << "each cell of the top row once";
  EXPECT_EQ(Ulti::GetListTopObj(legacy::TheLevel()), Ulti::kNoTarget)
      << "the bottom row has no collector floor";
}

TEST(LegacyTargets, PlaneSpecialsJoinSideBySideOnceTheyAreHalfASecondOld) {
  LegacyGame game(LevelOf({"BCDB", "CDBC", "DBCD"}));
  game.Do("settle");
  const double now = Ulti::gethaomiao();
  auto plane = [&](int row, int col, double age_ms) {
    Obj& piece = *game.At(row, col);
    piece.data.skillType = SkillType::X_SKILL;
    piece.SkillTime = now - age_ms;
    return &piece;
  };
  // (1, 1), (1, 0) and (2, 0) form a chain side by side; (0, 1) touches its start but is 300 ms
  // old, under the half second.
  Obj* start = plane(1, 1, 2000);
  Obj* left = plane(1, 0, 2000);
  Obj* beyond = plane(2, 0, 2000);
  plane(0, 1, 300);   // too young to join
  plane(2, 3, 2000);  // not joined to the others
  std::vector<Obj*> chain{start};
  // The start is put in the chain and marked by the caller; the search marks the others as they
  // join.
  start->data.objState = ObjState::ReMoveIng;
  legacy::TheLevel().objGeneration->IsObjGroundXAll(chain, 1, 1);
  EXPECT_THAT(chain, testing::ElementsAre(start, left, beyond));
  EXPECT_EQ(beyond->data.objState, ObjState::ReMoveIng);
  EXPECT_EQ(game.At(0, 1)->data.objState, ObjState::None);

  // Taking off from (1, 2): the young plane below-left is not beside it; (0, 2), (2, 2) and (1, 3) are plain.
  const auto around = legacy::TheLevel().objGeneration->IsObjGroundAllforX(1, 2);
  ASSERT_TRUE(around.has_value());
  // The order is left, right, above, below, and a plane that is already being removed is listed
  // too.
  EXPECT_THAT(*around, testing::ElementsAre(start, game.At(1, 3), game.At(2, 2), game.At(0, 2)));
  const auto beside_young = legacy::TheLevel().objGeneration->IsObjGroundAllforX(0, 0);
  ASSERT_TRUE(beside_young.has_value());
  EXPECT_THAT(*beside_young, testing::ElementsAre(left)) << "the plane made 300 ms ago is spared";
  // No flight was started to clear the types and states set by hand, so they are put back to plain
  // before the game ends.
  for (Obj* piece : {start, left, beyond, game.At(0, 1), game.At(2, 3)}) {
    piece->data.skillType = SkillType::None;
    piece->data.objState = ObjState::None;
  }
}

}  // namespace
}  // namespace tilva::legacy
