/*
 * Checks which cells and pieces the board's geometry helpers return and in what order, on a
 * settled board of three rows. A position holds the row in x and the column in y, with row 0 at
 * the bottom.
 */
#include <gmock/gmock.h>

#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using testing::ElementsAre;

TEST(LegacyGeometry, ListsLinesFromTheirCentreAndNeighboursInTheirOrder) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CDEAB"}));
  game.Do("settle");
  // From column 2 the list steps outwards, the lower column first: 2, 1, 3, 0, 4.
  EXPECT_THAT(Ulti::GetObjLittleH_Skill_Pos(legacy::TheLevel(), 1, 2),
              ElementsAre(Vec2(1, 2), Vec2(1, 1), Vec2(1, 3), Vec2(1, 0), Vec2(1, 4)));
  // The centre comes first even off the board.
  EXPECT_EQ(Ulti::GetObjLittleV_Skill_Pos(legacy::TheLevel(), -1, 0).front(), Vec2(-1, 0));
  EXPECT_EQ(Ulti::GetObjGround_L_Skill_Pos(legacy::TheLevel(), 0, 0).size(), 8u);
  const auto around = Ulti::GetObjGround_NoType(legacy::TheLevel(), *game.At(1, 1));
  ASSERT_EQ(around.size(), 4u);
  // The order is fixed: the piece below comes first and the one to the right last.
  EXPECT_EQ(around[0], game.At(0, 1));
  EXPECT_EQ(around[3], game.At(1, 2));
  Obj& piece = *game.At(2, 2);
  piece.data.type = 6;
  EXPECT_FALSE(Ulti::GetObjGround_NoTypeXIAOYU5(legacy::TheLevel(), piece).has_value());
  piece.data.type = 9;
  piece.data.objState = ObjState::ReMoveIng;
  EXPECT_THAT(Ulti::RemoveState({&piece}), ElementsAre(&piece)) << "a kind of 7 or more is always marked";
  EXPECT_TRUE(Ulti::getwjj(legacy::TheLevel(), 0, 0, 5).empty());
}

}  // namespace
}  // namespace tilva::legacy
