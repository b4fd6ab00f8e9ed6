/*
 * Plays small hand-written boards and checks how jumpers, fish and covers behave after a move or a
 * drop. A test builds a level as JSON, wraps it in a LegacyGame and settles it before looking up a
 * piece, then drives the managers behind TheLevel() and lets game time pass. Level text lists rows
 * from the top while At() counts them from the bottom, so with five rows JSON row 4 is board row
 * 0.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

void EmptyCell(int row, int col) {
  Obj* piece = legacy::TheLevel().objGeneration->At(row, col);
  // The cell must hold a piece. It is cleared first, because ClearCell needs the piece still
  // alive.
  legacy::TheLevel().objGeneration->ClearCell(*piece);
  piece->object().Destroy();
}

/// A still board with a jumper on its bottom row, in column 2.
nlohmann::ordered_json JumperLevel() {
  auto level = LevelOf({"ABCDE", "BCDEA", "CDEAB", "DEABC", "EAQCD"});
  level["board"]["obj"][4][2] = "NQW#@#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::parse(R"([{"NQW": 1}])");
  return level;
}

TEST(LegacyPieces, AJumperGoesUpARowInEachAfterMoveSequence) {
  LegacyGame game(JumperLevel());
  game.Do("settle");
  Obj* jumper = game.At(0, 2);
  ASSERT_EQ(jumper->data.key(), "NQW");
  // Each move starts the jumpers twice: with the per-move changes, and after the praise a second later.
  for (int row = 2; row <= 4; row += 2) {
    legacy::TheLevel().gameManager->ObjWait();
    game.Run(1.5);
    game.Do("settle");
    EXPECT_EQ(jumper->data.row(), row);
    EXPECT_EQ(game.At(row, 2), jumper);
  }
  game.ExpectWholeBoard();
}

TEST(LegacyPieces, JumpersWaitForPlanesAndColourBombs) {
  // Pointers to members run the same steps once for each flag, with a new game per pass so that
  // neither flag carries over.
  for (bool Specials::*flag : {&Specials::skillXFlying, &Specials::isCCSillIng}) {
    LegacyGame game(JumperLevel());
    game.Do("settle");
    Obj* jumper = game.At(0, 2);
    Specials& skills = *legacy::TheLevel().specials;
    skills.*flag = true;
    legacy::TheLevel().gameManager->ObjWait();
    game.Run(3);
    EXPECT_EQ(jumper->data.row(), 0);
    // The sequence has started but is held: three seconds pass and the jumper is still on row 0.
    EXPECT_TRUE(legacy::TheLevel().gameManager->tiao);
    skills.*flag = false;
    game.Run(1);
    game.Do("settle");
    // The praise found the jumpers' sequence still waiting and started no second one.
    EXPECT_EQ(jumper->data.row(), 1) << "it jumps as soon as the flag is down";
  }
}

TEST(LegacyPieces, AFishIsCollectedOnRowOneOfItsLevelType) {
  for (const int type : {4, 9}) {
    LegacyGame game(LevelOf({"ABHDE", "BCDEA", "CDEAB"}, type));
    game.Do("settle");
    Obj* fish = game.At(2, 2);
    ASSERT_EQ(fish->data.key(), "H");
    // With the piece below it gone, the fish falls from row 2 to row 1, where type 4 collects it
    // and type 9 leaves it standing.
    EmptyCell(1, 2);
    legacy::TheLevel().dropManager->StartDetectDrop(false);
    game.Do("settle");
    // The cell is compared first, so the fish is read only if the cell still holds it.
    const bool on_board = legacy::TheLevel().objGeneration->At(1, 2) == fish && fish->IsOnBoard();
    EXPECT_EQ(on_board, type != 4) << "type " << type;
    game.ExpectWholeBoard();
  }
}

}  // namespace
}  // namespace tilva::legacy

namespace tilva::legacy {
namespace {

TEST(LegacyCovers, ASideHitTakesOneLevelAWaveAndAChainHoldsItsJumper) {
  auto level = LevelOf({"BCDEB", "CDEBC", "DEACD", "AACBE", "EBCDQ"});
  level["board"]["top"][4][1] = "B1";
  level["board"]["top"][4][4] = "NTS";
  level["board"]["obj"][4][4] = "NQW#@#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::parse(R"([{"NQW": 1}])");
  LegacyGame game(level);
  game.Do("settle");
  const auto cover = [](int row, int col) { return legacy::TheLevel().topGeneration->At(row, col); };
  ASSERT_EQ(cover(0, 1)->top.Key, "B1");
  Obj* jumper = game.At(0, 4);
  // The A at (2, 2) trades places with the C at (1, 2), which makes A A A in row 1, columns 0 to
  // 2. Of these only (1, 1) touches the cover at (0, 1), so B1 drops to B.
  game.Do("swap 2 2 1 2");
  game.Run(2);
  game.Do("settle");
  ASSERT_NE(cover(0, 1), nullptr);
  EXPECT_EQ(cover(0, 1)->top.Key, "B") << "one level for the one wave beside it";
  EXPECT_EQ(game.At(0, 4), jumper) << "a chain holds its jumper";
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
