/*
 * Checks what SkillManager does with timed pieces when ChangeDL runs, and how the flights started
 * by XNFlyTOp choose, reserve and change their target pieces. The tests call the manager directly
 * on a settled board, then read piece keys, the reservation grid and the flight objects under
 * FlyGeneration's parent. A reservation lasts from the start of a flight to its arrival, so both
 * helpers are used to see that nothing is left behind.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Nine rows without a line.
std::vector<std::string> StillRows() {
  std::vector<std::string> rows;
  // Each row starts two letters further on than the one before: A, C, E, B, D and round again. Row
  // 3 starts at 6 % 5 = 1 and reads BCDEABC, so neighbours differ both across and upwards.
  for (int row = 0; row < 9; ++row) rows.push_back(std::string("ABCDEABCDEABCDE").substr((2 * row) % 5, 7));
  return rows;
}

std::vector<Vec2i> Reserved() {
  std::vector<Vec2i> cells;
  const Grid<char>& reserved = SkillManager::insance->XNArray;
  for (int row = 0; row < reserved.rows(); ++row) {
    for (int col = 0; col < reserved.columns(); ++col) {
      if (reserved.at(row, col)) cells.push_back({row, col});
    }
  }
  return cells;
}

int Flights() {
  int flights = 0;
  for (const Object* child : FlyGeneration::instance->flyParent->children()) {
    // A flight that has arrived can still be listed as a child while it waits for destruction, so
    // the name alone would count it.
    flights += child->name() == SkillManager::kXNFlightName && !child->IsBeingDestroyed();
  }
  return flights;
}

TEST(LegacySweeps, ATimedPieceTurnsBackAtTheFirstMoveMoreThanFiveSecondsAfterItsChange) {
  LegacyGame game(LevelOf(StillRows()));
  game.Do("settle");
  Obj& recent = *game.At(0, 0);
  Obj& old = *game.At(0, 1);
  for (Obj* piece : {&recent, &old}) piece->data.key = "NDL2";
  recent.dltime = Ulti::gethaomiao() - 2000;
  old.dltime = Ulti::gethaomiao() - 6000;
  SkillManager::insance->ChangeDL();
  EXPECT_EQ(old.data.key, "NDL1");
  EXPECT_EQ(recent.data.key, "NDL2") << "changed 2 s ago, it waits";
  EXPECT_EQ(recent.dltime, -20000) << "and its clock is spent";
  // Measured from -20000, more than five seconds have passed whatever the clock shows, so no time
  // needs to run between the two calls.
  SkillManager::insance->ChangeDL();
  EXPECT_EQ(recent.data.key, "NDL1") << "so the next move turns it back";
}

TEST(LegacySweeps, XNFlightsTakeTheirTimeOnNineRowsAndFlyOnWhenTheirPieceHasChanged) {
  LegacyGame game(LevelOf(StillRows()));
  game.Do("settle");
  SkillManager& skills = *SkillManager::insance;
  EXPECT_NEAR(SkillManager::XNFlightSeconds(), 0.945, 1e-4);
  skills.XNFlyTOp();
  const std::vector<Vec2i> targets = Reserved();
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(Flights(), 3);
  // Cells carry the row in x and the column in y; rows count from the bottom, so the top one of
  // nine is 8.
  for (const Vec2i& cell : targets) EXPECT_EQ(cell.x, 8) << "the top row first";
  // One target becomes a special while its flight is on its way.
  Obj& changed = *game.At(targets[0].x, targets[0].y);
  changed.ChangeToSkill(SkillType::H_SKILL, false, 0, false, false);
  // This stops two frames before the landing, and the four frames that follow end two frames after
  // it.
  game.Run(0.945 - 2 * kFrame);
  for (const Vec2i& cell : targets) EXPECT_NE(game.At(cell.x, cell.y)->data.key, "NXN");
  game.Run(4 * kFrame);
  EXPECT_EQ(game.At(targets[1].x, targets[1].y)->data.key, "NXN");
  EXPECT_EQ(game.At(targets[2].x, targets[2].y)->data.key, "NXN");
  EXPECT_NE(changed.data.key, "NXN");
  EXPECT_EQ(Flights(), 1) << "the third flies on";
  // The flight whose piece changed needs a second full flight time to get to another piece.
  game.Run(0.945 + 2 * kFrame);
  EXPECT_EQ(Flights(), 0);
  int made = 0;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 7; ++col) made += game.At(row, col) && game.At(row, col)->data.key == "NXN";
  }
  EXPECT_EQ(made, 3);
  EXPECT_TRUE(Reserved().empty()) << "each arrival frees its cell";
}

TEST(LegacySweeps, WithFewerFreeCellsFewerXNFlightsStart) {
  auto level = LevelOf({"ABCDE", "BCDEA"});
  LegacyGame game(level);
  game.Do("settle");
  // All but two cells hold specials, which take no flight.
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 5; ++col) {
      // Only cells (0, 0) and (0, 1) stay free, one fewer than the three flights seen on a full
      // board.
      if (row * 5 + col >= 2) game.At(row, col)->data.skillType = SkillType::V_SKILL;
    }
  }
  SkillManager::insance->XNFlyTOp();
  EXPECT_EQ(Flights(), 2);
}

}  // namespace
}  // namespace tilva::legacy
