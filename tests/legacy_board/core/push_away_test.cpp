/*
 * Checks two things the board does around specials: turning plain pieces into specials, and
 * pushing neighbours away from a blast. The conversion tests watch the returned piece and the
 * number of effects on screen. The push tests first compare the planned cells, directions and
 * indexes from RingAround and PushesBeside, then set off a real row special and measure how far
 * the piece images move. All of them settle the board first, so that nothing else is moving.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/object.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

// Every letter stands once in each row and each column, so the board starts with no line and holds
// still.
const std::vector<std::string> kFive = {"ABCDE", "CDEAB", "EABCD", "BCDEA", "DEABC"};

int Effects() { return static_cast<int>(legacy::TheLevel().fxGeneration->fxParent->children().size()); }

TEST(LegacyConversion, APlainPieceBecomesTheSpecialWithItsEffectButAColourBombWithout) {
  LegacyGame game(LevelOf(kFive));
  game.Do("settle");
  // Effects are counted as a difference, so any that already hang under the parent do not matter.
  const int before = Effects();
  Obj* line = legacy::TheLevel().objGeneration->RangeChangeSkill(SkillType::H_SKILL);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->data.skillType, SkillType::H_SKILL);
  EXPECT_EQ(Effects(), before + 1);
  Obj* bomb = legacy::TheLevel().objGeneration->RangeChangeSkill(SkillType::C_SKILL);
  ASSERT_NE(bomb, nullptr);
  EXPECT_NE(bomb, line) << "a special is no longer plain";
  EXPECT_EQ(Effects(), before + 1) << "a colour bomb shows no change effect";
  Obj* won = legacy::TheLevel().objGeneration->WinRangeChangeSkill(SkillType::V_SKILL);
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->data.skillType, SkillType::V_SKILL);
}

TEST(LegacyConversion, ABoardOfSpecialsCoveredOrBusyPiecesConvertsNothing) {
  auto level = LevelOf({"ABC", "CAB"});
  level["board"]["top"][0][0] = "B1";
  LegacyGame game(level);
  game.Do("settle");
  // With this, none of the six cells is left to convert: (1, 0) is covered, (1, 1) is about to be
  // removed and the other four become specials.
  game.At(1, 1)->data.objState = ObjState::WaitRemove;
  for (const auto& [row, col] : {std::pair{1, 2}, {0, 0}, {0, 1}, {0, 2}}) {
    game.At(row, col)->data.skillType = SkillType::L_SKILL;
  }
  const std::vector<std::string> keys = game.Keys();
  EXPECT_EQ(legacy::TheLevel().objGeneration->RangeChangeSkill(SkillType::X_SKILL), nullptr);
  EXPECT_EQ(legacy::TheLevel().objGeneration->WinRangeChangeSkill(SkillType::X_SKILL), nullptr);
  EXPECT_EQ(game.Keys(), keys);
  EXPECT_EQ(game.At(1, 1)->data.objState, ObjState::WaitRemove);
}

// RingAround may list a piece more than once, and the count per cell keeps those repeats visible.
std::map<std::pair<int, int>, int> Counted(const std::vector<Obj*>& ring) {
  std::map<std::pair<int, int>, int> counts;
  for (const Obj* piece : ring) ++counts[{piece->data.row(), piece->data.col()}];
  return counts;
}

TEST(LegacyPushAway, ACrossingBlastPushesTheRingTwoCellsOutAndItsCornersTwice) {
  LegacyGame game(LevelOf(kFive));
  game.Do("settle");
  // Four sides of five cells give 20 entries over 16 cells, since each corner belongs to two
  // sides.
  const auto middle = Counted(legacy::TheLevel().objGeneration->RingAround({2, 2}));
  EXPECT_EQ(middle.size(), 16u);
  for (const auto& [cell, times] : middle) {
    const bool corner = cell.first % 4 == 0 && cell.second % 4 == 0;
    EXPECT_EQ(times, corner ? 2 : 1) << cell.first << ", " << cell.second;
  }
  // In a corner only the ring's cells on the board: column 2 and row 2 up to their meeting.
  const auto corner = Counted(legacy::TheLevel().objGeneration->RingAround({0, 0}));
  const std::map<std::pair<int, int>, int> expected = {
      {{0, 2}, 1}, {{1, 2}, 1}, {{2, 2}, 2}, {{2, 0}, 1}, {{2, 1}, 1}};
  EXPECT_EQ(corner, expected);
}

TEST(LegacyPushAway, ALineBlastPushesTheLinesBesideItOutwardsFromTheBlastOnTheBoardOnly) {
  LegacyGame game(LevelOf(kFive));
  game.Do("settle");
  // In cell, x is the row and y the column, whereas a direction has x to the right and y upwards.
  // A push reads as row, column, direction and index, the index growing with the distance from the
  // blast.
  struct Case {
    Vec2 cell;
    bool isH;
    std::vector<std::tuple<int, int, Vec2, int>> pushes;
  };
  const Vec2 up{0, 1};
  const Vec2 down{0, -1};
  const Vec2 right{1, 0};
  const Case cases[] = {
      // A row blast on the bottom row: the row above alone, pushed up, from its column to the right, then
      // back to the left.
      {{0, 2}, true, {{1, 2, up, 0}, {1, 3, up, 1}, {1, 4, up, 2}, {1, 1, up, 0}, {1, 0, up, 1}}},
      // A column blast on the left edge: the column to its right alone.
      {{3, 0},
       false,
       {{3, 1, right, 0}, {4, 1, right, 1}, {2, 1, right, 0}, {1, 1, right, 1}, {0, 1, right, 2}}},
      {{2, 4},
       true,
       {{1, 4, down, 0},
        {1, 3, down, 0},
        {1, 2, down, 1},
        {1, 1, down, 2},
        {1, 0, down, 3},
        {3, 4, up, 0},
        {3, 3, up, 0},
        {3, 2, up, 1},
        {3, 1, up, 2},
        {3, 0, up, 3}}},
  };
  for (const Case& each : cases) {
    std::vector<std::tuple<int, int, Vec2, int>> found;
    for (const auto& push : legacy::TheLevel().objGeneration->PushesBeside(each.cell, each.isH)) {
      found.emplace_back(push.piece->data.row(), push.piece->data.col(), push.direction, push.index);
    }
    // The vectors compare element by element, so the order of the pushes is tested too.
    EXPECT_EQ(found, each.pushes) << each.cell.x << ", " << each.cell.y;
  }
}

TEST(LegacyPushAway, ARowSpecialGoingOffPushesTheRowsBesideItAwayAndBack) {
  auto level = LevelOf(kFive);
  level["board"]["obj"][2][2] = "E#@#1#@";
  LegacyGame game(level);
  game.Do("settle");
  Obj& below = *game.At(1, 2);
  Obj& above = *game.At(3, 2);
  legacy::TheLevel().skillManager->Skill_ClickPoint(*game.At(2, 2));
  // The images must be measured in mid-push, because they are back in place once the board
  // settles.
  game.Run(0.15);
  EXPECT_LT(below.imgTr->LocalPosition().y, -0.01f);
  EXPECT_GT(above.imgTr->LocalPosition().y, 0.01f);
  game.Do("settle");
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      // Pieces are looked up afresh here, since the blast and the refill have changed what stands
      // in the cells.
      EXPECT_NEAR(glm::length(game.At(row, col)->imgTr->LocalPosition()), 0, 1e-3) << row << ", " << col;
    }
  }
}

}  // namespace
}  // namespace tilva::legacy
