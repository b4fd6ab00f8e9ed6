/*
 * Checks which pieces a colour bomb and a hat choose from a settled board. The bomb's pick depends
 * on the colour asked for, on how many pieces each colour has and on the level type, which is
 * static and so outlives a game.
 */
#include <gmock/gmock.h>

#include <set>

#include "legacy_board/core/board_picks.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {

TEST(LegacyPicks, AColourBombTakesOneColourTheLargestOrAQuarter) {
  LegacyGame game(LevelOf({"BCBC", "CBCB", "DEDE", "AEDA"}));
  game.Do("settle");
  auto types = [](const Ulti::Pieces& pieces) {
    std::multiset<int> found;
    for (const Obj* piece : pieces) found.insert(piece->data.type);
    return found;
  };
  const int red = game.At(0, 0)->data.type;
  EXPECT_EQ(types(Ulti::GetObj_C_Skill(legacy::TheLevel(), -1)), std::multiset<int>({red, red}))
      << "the first piece's colour";
  const int blue = game.At(3, 0)->data.type;
  EXPECT_EQ(Ulti::GetObj_C_Skill(legacy::TheLevel(), blue).size(), 4u);
  // B and C tie at four pieces each, against three of D, three of E and two of A.
  const auto largest = types(Ulti::GetObj_C_Skill(legacy::TheLevel(), 6));
  ASSERT_EQ(largest.size(), 4u);
  EXPECT_EQ(*largest.begin(), std::max(game.At(3, 0)->data.type, game.At(3, 1)->data.type))
      << "four pieces each of two colours: the higher";
  // The first piece's colour has only two pieces, so four can come only from the quarter rule, 16
  // / 4.
  LevelManager::levelsType = static_cast<LevelsType>(11);
  EXPECT_EQ(Ulti::GetObj_C_Skill(legacy::TheLevel(), -1).size(), 4u)
      << "a quarter of sixteen, whatever the colour";
  // Static, so it is put back by hand for the tests that follow.
  LevelManager::levelsType = static_cast<LevelsType>(9);
}

TEST(LegacyPicks, AHatPullsOnlyTheFirstFourColoursOnCollectorFloors) {
  LegacyGame game(LevelOf({"ABCDABCDA", "BCDABCDAB"}, 9, 20, {"XXXXXXXXX", "KKKKKKKKK"}));
  game.Do("settle");
  // A limit of 100 is more than the 18 cells, so it cuts nothing off.
  const Ulti::Positions cells = Ulti::GetMaoziObj(legacy::TheLevel(), 100);
  for (const Vec2& cell : cells) {
    EXPECT_EQ(cell.x, 1) << "the top row";
    EXPECT_LE(game.At(1, static_cast<int>(cell.y))->data.type, 3);
  }
  EXPECT_FALSE(cells.empty());
  EXPECT_EQ(Ulti::GetMaoziObj(legacy::TheLevel(), 1).size(), 1u);
}

}  // namespace tilva::legacy
