/*
 * Plays small moments on a headless board and checks how special pieces end: what they turn into,
 * what leaves with them and what the goal gains or loses. The tests let the board settle, strike
 * or remove one piece through the board's own managers, check the immediate effect, then settle
 * again for falls, flights and counting. Goals are read through GoalLeft or, in older level types,
 * through ObjTarget_Queue, whose value goes down as tokens arrive. Pieces that may be destroyed
 * while the board runs are held by Ref, which tests false once its object is gone.
 */
#include <gmock/gmock.h>

#include "devtools/drive/legacy_play.h"
#include "engine/core/object.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_boards.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using Json = nlohmann::ordered_json;

// Looked up at each call, because every test builds its own game and level.
ObjGeneration& Board() { return *legacy::TheLevel().objGeneration; }

/// A hit from a match beside the piece.
void HitBeside(Obj& piece) { Board().DesObjObj("A", piece, "", SkillType::None, ""); }

// Takes a piece away without a hit. The cell is cleared before the object is destroyed, so the
// board does not keep a pointer to it. Nothing falls until the caller starts the drop detection.
void EmptyCell(int row, int col) {
  Obj* piece = Board().At(row, col);
  ASSERT_NE(piece, nullptr);
  Board().ClearCell(*piece);
  piece->object().Destroy();
}

TEST(LegacyPieceEnds, ABoxOpensOnItsFirstHitAndBecomesTheSpecialOfItsLetter) {
  struct Case {
    int col;
    SkillType special;
  };
  HeadlessOptions options;
  LegacyGame game(16, options);
  game.Do("settle");
  // The boxes of letters A to E stand on the bottom row.
  const Case cases[] = {{2, SkillType::H_SKILL},
                        {3, SkillType::V_SKILL},
                        {5, SkillType::X_SKILL},
                        {6, SkillType::T_SKILL},
                        {7, SkillType::C_SKILL}};
  // Each box takes two hits: "NFD" becomes "NFD2", and the second turns the same object into the
  // special of its letter.
  for (const Case& box : cases) {
    Obj* piece = game.At(0, box.col);
    ASSERT_EQ(piece->data.key(), "NFD") << box.col;
    HitBeside(*piece);
    EXPECT_EQ(piece->data.key(), "NFD2") << "the lid comes off";
    HitBeside(*piece);
    EXPECT_EQ(game.At(0, box.col), piece) << "the box keeps its cell";
    EXPECT_EQ(piece->data.skillType, box.special) << box.col;
    // Kept as an open box, it would open again each time the special went off.
    EXPECT_EQ(piece->data.kind(), PieceKind(piece->data.key())) << "the special is no longer a box";
    EXPECT_FALSE(piece->data.b_ByGroundRemove);
    // Checked after the first box, while the others are still untouched, so that their hits do not
    // enter the count.
    if (box.col == 2) {
      // A box counts when it ends and again when it turns into its special.
      game.Do("settle");
      EXPECT_EQ(GoalLeft("NFD"), 4);
    }
  }
}

// The blast is the second hit here. The special comes from the box's own letter, H_SKILL, and not
// from the X_SKILL that struck it.
TEST(LegacyPieceEnds, ABoxStruckByABlastBecomesASpecialThatIsNoLongerOnItsWayOut) {
  HeadlessOptions options;
  LegacyGame game(16, options);
  game.Do("settle");
  Obj* piece = game.At(0, 2);
  ASSERT_EQ(piece->data.key(), "NFD");
  HitBeside(*piece);
  ASSERT_EQ(piece->data.key(), "NFD2");
  // A wave or a plane marks what it hits as leaving before it ends it.
  legacy::TheLevel().skillManager->RemoveObj(piece, nullptr, SkillType::X_SKILL, "0");
  ASSERT_EQ(game.At(0, 2), piece);
  EXPECT_EQ(piece->data.skillType, SkillType::H_SKILL);
  EXPECT_EQ(piece->data.objState, ObjState::None) << "the special stands, and the board does not wait for it";
  game.Do("settle");
  EXPECT_THAT(LegacyBoardFaults(false), testing::IsEmpty());
}

TEST(LegacyPieceEnds, AFivePartShellCracksPartByPartAndGoesWhole) {
  HeadlessOptions options;
  LegacyGame game(16, options);
  game.Do("settle");
  // The shell covers (2, 3), (2, 4), (2, 5), (1, 4) and (0, 4). Striking its first part moves that
  // part alone from "SJ1" to "SJ2", while striking the part at "SJ5" ends all five.
  Obj* first = game.At(2, 3);
  ASSERT_EQ(first->data.key(), "SJ1");
  HitBeside(*first);
  EXPECT_EQ(first->data.key(), "SJ2") << "a part cracks one stage";
  Obj* last = game.At(0, 4);
  ASSERT_EQ(last->data.key(), "SJ5");
  // The group is gathered before the hit, while the parts still have the keys that mark them as
  // one shell. The part asked about comes first.
  const std::vector<Obj*> group = Board().GetGroundObjs_SJ(*last);
  ASSERT_EQ(group.size(), 5u);
  EXPECT_EQ(group.front(), last);
  HitBeside(*last);
  // These are plain pointers, so they are read now, before the board runs on and may destroy the
  // parts.
  for (Obj* part : group) {
    EXPECT_EQ(part->data.key(), "") << "the parts lose their keys at once";
    // A part that kept the kind of its key would end the shell again as it leaves, and again.
    EXPECT_EQ(part->data.kind(), PieceKind("")) << "and their kinds with them";
  }
  game.Do("settle");
  // No part is left behind: falls and the spawn holes under its arms fill its cells with other pieces.
  for (const auto& [row, col] : {std::pair{2, 3}, {2, 4}, {2, 5}, {1, 4}, {0, 4}}) {
    const Obj* left = game.At(row, col);
    EXPECT_TRUE(left == nullptr || !left->data.key().starts_with("SJ")) << row << "," << col;
  }
  EXPECT_EQ(GoalLeft("SJ1"), 0) << "one count a part, the part that ended the shell too";
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, AnAnchorLeavingWithTwoGoalsFliesTwice) {
  // Text row 1 of 3 is also board row 1, so emptying (0, 2) leaves the anchor one cell to fall to
  // the bottom.
  auto level = LevelOf({"ABCDE", "BCNEA", "CDEAB"});
  level["board"]["obj"][1][2] = "NXN#@#@#@";
  // Two separate goals name the same key. The one anchor is counted for each of them, which is why
  // DropXn reaches 2.
  level["Objective"]["target"] = Json::parse(R"([{"NXN": 2}, {"NXN": 3}])");
  LegacyGame game(level);
  game.Do("settle");
  const Ref<Obj> anchor = game.At(1, 2);
  ASSERT_EQ(anchor->data.key(), "NXN");
  EmptyCell(0, 2);
  legacy::TheLevel().dropManager->StartDetectDrop(false);
  game.Do("settle");
  EXPECT_TRUE(!anchor || !anchor->IsOnBoard()) << "it left at the bottom";
  EXPECT_EQ(legacy::TheLevel().levelManager->DropXn, 2);
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, AFallingJumperThatAWaveReachesKeepsFalling) {
  auto level = LevelOf({"ANCDE", "BCDEA", "CDEAB", "DEABC"});
  // Text row 0 of 4 is board row 3, the top. With rows 2 and 1 emptied below it, the jumper has
  // two cells to fall and is still on its way after a single step.
  level["board"]["obj"][0][1] = "NQW#@#@#@";
  level["Objective"]["target"] = Json::parse(R"([{"NQW": 1}])");
  LegacyGame game(level);
  game.Do("settle");
  const Ref<Obj> jumper = game.At(3, 1);
  ASSERT_EQ(jumper->data.key(), "NQW");
  EmptyCell(2, 1);
  EmptyCell(1, 1);
  legacy::TheLevel().dropManager->StartDetectDrop(false);
  game.Step();
  ASSERT_EQ(jumper->data.objState, ObjState::Drop);
  // Calls the removal straight away in mid-fall, as a wave would. If it changed the state from
  // Drop, the board could count the piece as standing before it has landed.
  legacy::TheLevel().removeManager->Remove(jumper.get(), true, SkillType::None, false, "", -1, -1, 0);
  EXPECT_EQ(jumper->data.objState, ObjState::Drop) << "its fall goes on, and the board is not at rest";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, AFlowerPotSpreadsGrassAndTheGrassGoalGrows) {
  auto level = LevelOf({"ABCDE", "BCDEA", "CDEAB", "DEABC"});
  // Text row 1 of 4 is board row 2, where the pot is looked up below.
  level["board"]["obj"][1][2] = "NZHUA1#@#@#@";
  level["Objective"]["target"] = Json::parse(R"([{"NZC1": 2}])");
  LegacyGame game(level);
  game.Do("settle");
  Obj* pot = game.At(2, 2);
  ASSERT_EQ(pot->data.key(), "NZHUA1");
  // The cells are asked for before the hit, with the board as the pot will find it, and there must
  // be at least one or the checks below would show nothing.
  const size_t spread = Ulti::CreateZHDown(legacy::TheLevel(), 2, 2).size();
  ASSERT_GT(spread, 0u);
  HitBeside(*pot);
  // Grass that is laid adds to what is left to clear: a goal of 2 with 3 new cells would stand at
  // 5.
  EXPECT_EQ(GoalLeft("NZC1"), 2 + static_cast<int>(spread));
  int grass = 0;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      const DownObj* down = legacy::TheLevel().downGeneration->downArray.at(row, col);
      // A cell with nothing under its piece has a null entry, which adds 0.
      grass += down != nullptr && down->down.Key == "NZC1";
    }
  }
  EXPECT_EQ(grass, static_cast<int>(spread));
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, FishOnLevelSixAreCollectedOnRowOne) {
  HeadlessOptions options;
  LegacyGame game(6, options);
  game.Do("settle");
  const Obj* fish = game.At(8, 1);
  ASSERT_EQ(fish->data.key(), "H");
  const int before = legacy::TheLevel().levelManager->ObjTarget_Queue.value;
  // Rows 1 to 7 are emptied and row 0 stays filled, so the fish falls from row 8 to row 1 and
  // cannot reach the bottom. It must be collected there all the same.
  for (int row = 1; row < 8; ++row) EmptyCell(row, 1);
  legacy::TheLevel().dropManager->StartDetectDrop(false);
  game.Do("settle");
  for (int row = 0; row < 9; ++row) EXPECT_NE(game.At(row, 1)->data.key(), "H") << row;
  // Its token leaves half a second later and counts where it lands.
  EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, before - 1);
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, AShellLeavesWhenItsCoverBreaks) {
  HeadlessOptions options;
  LegacyGame game(12, options);
  game.Do("settle");
  const int before = legacy::TheLevel().levelManager->ObjTarget_Queue.value;
  EXPECT_EQ(before, 3) << "the shell without a cover counts for nothing and turned into a plain piece";
  const Ref<Obj> shell = game.At(0, 1);
  ASSERT_EQ(shell->data.key(), "J");
  // Nothing strikes the shell itself: breaking its cover is enough to free it.
  legacy::TheLevel().topGeneration->DesTopObj(0, 1, "wave 1", false);
  EXPECT_TRUE(!shell || !shell->StandsInItsCell()) << "the freed shell flies out";
  Obj* thick = game.At(0, 4);
  // The same single hit on a thick cover leaves the shell in place, so the goal drops by 1 and not
  // by 2.
  legacy::TheLevel().topGeneration->DesTopObj(0, 4, "wave 1", false);
  EXPECT_EQ(game.At(0, 4), thick) << "thick honey thins first";
  EXPECT_EQ(thick->data.key(), "J");
  game.Do("settle");
  EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, before - 1);
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, AStarGrowsWithEachHitAndLeavesAtFourPoints) {
  HeadlessOptions options;
  LegacyGame game(13, options);
  game.Do("settle");
  const int before = legacy::TheLevel().levelManager->ObjTarget_Queue.value;
  Obj* young = game.At(4, 1);
  ASSERT_EQ(young->data.key(), "S1");
  // A hit moves the star one stage on and keeps the object; it has not left, so the goal drops
  // below for the grown star only.
  HitBeside(*young);
  EXPECT_EQ(young->data.key(), "S2");
  const Ref<Obj> grown = game.At(4, 7);
  ASSERT_EQ(grown->data.key(), "S4");
  // Marked as leaving before the removal, the way a wave does it, so the star has to go even from
  // that state.
  grown->data.objState = ObjState::ReMoveIng;
  legacy::TheLevel().removeManager->Remove(grown.get(), true, SkillType::H_SKILL, false, "line", -1, -1, 0);
  EXPECT_TRUE(!grown || !grown->StandsInItsCell());
  game.Do("settle");
  EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, before - 1);
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, AFreedAnimalFliesToTheGoal) {
  HeadlessOptions options;
  LegacyGame game(5, options);
  game.Do("settle");
  const int before = legacy::TheLevel().levelManager->ObjTarget_Queue.value;
  ASSERT_NE(legacy::TheLevel().gridGeneration->collectArray.at(9, 0), nullptr);
  // The call names one of the animal's two cells, (8, 0). Both are freed, and the goal still drops
  // by a single token.
  legacy::TheLevel().removeManager->DesCollectObj(8, 0);
  EXPECT_EQ(legacy::TheLevel().gridGeneration->collectArray.at(9, 0), nullptr)
      << "every cell of the animal is freed";
  EXPECT_EQ(legacy::TheLevel().gridGeneration->collectArray.at(8, 0), nullptr);
  game.Do("settle");
  EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, before - 1);
}

TEST(LegacyPieceEnds, UrchinsAndMudLeaveForTheGoalOfTheirLevelType) {
  // The level type decides which piece the goal counts, so each key gets a level of its own type
  // and a new game.
  for (const auto& [type, key] : {std::pair{7, "YU1"}, std::pair{8, "MB"}}) {
    auto level = LevelOf({"ABCDE", "BCDEA", "CDEAB"}, type);
    level["board"]["obj"][1][2] = std::string(key) + "#@#@#@";
    LegacyGame game(level);
    game.Do("settle");
    const int before = legacy::TheLevel().levelManager->ObjTarget_Queue.value;
    const Ref<Obj> piece = game.At(1, 2);
    ASSERT_EQ(piece->data.key(), key);
    HitBeside(*piece);
    EXPECT_TRUE(!piece || !piece->StandsInItsCell()) << key;
    game.Do("settle");
    EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, before - 1) << key;
    game.ExpectWholeBoard();
  }
}

TEST(LegacyPieceEnds, TheBlasterBoxTakesItsRowAndColumnAsOneWave) {
  HeadlessOptions options;
  LegacyGame game(16, options);
  game.Do("settle");
  Obj* box = game.At(4, 7);
  ASSERT_EQ(box->data.key(), "MFG1");
  // The far ends of the row and the column are noted. After the board settles these pointers are
  // compared but not followed, as their pieces may be gone.
  const Obj* in_row = game.At(4, 0);
  const Obj* in_col = game.At(8, 7);
  HitBeside(*box);
  game.Do("settle");
  EXPECT_NE(game.At(4, 7)->data.key(), "MFG1");
  EXPECT_NE(game.At(4, 0), in_row) << "its row went";
  EXPECT_NE(game.At(8, 7), in_col) << "its column went";
  game.ExpectWholeBoard();
}

TEST(LegacyPieceEnds, TheBlasterBoxLeavesAQueuedColourBombToGoOff) {
  auto level = LevelOf(kStillRows);
  // Text row 2 of 5 is board row 2, so the box shares column 3 with the bomb made at (4, 3), and
  // its column wave will pass over it.
  level["board"]["obj"][2][3] = "MFG1#@#@#@";
  LegacyGame game(level);
  game.Do("settle");
  // A bomb that a match has made, as the blasts of a move make them.
  const Ref<Obj> bomb = game.At(4, 3);
  bomb->ChangeToSkill(SkillType::C_SKILL, false, 0, false, false);
  game.Run(1);
  Obj* box = game.At(2, 3);
  ASSERT_EQ(bomb->data.skillType, SkillType::C_SKILL);
  ASSERT_EQ(box->data.key(), "MFG1");
  // The bomb has chosen its pieces and waits to send its lines when the box's column wave reaches it.
  ASSERT_TRUE(legacy::TheLevel().objGeneration->FireSpecial(*bomb));
  ASSERT_TRUE(bomb->data.isAddQueueC);
  // Firing marks the chosen pieces WaitRemove. They are gathered now, without the bomb itself,
  // because the mark is the one sign of which pieces were picked.
  std::vector<Ref<Obj>> chosen;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 7; ++col) {
      Obj* piece = game.At(row, col);
      if (piece != bomb.get() && piece->data.objState == ObjState::WaitRemove) chosen.emplace_back(piece);
    }
  }
  // With no piece chosen, the last loop would pass without checking anything.
  ASSERT_FALSE(chosen.empty());
  legacy::TheLevel().skillManager->RemoveObj(box, nullptr, SkillType::H_SKILL, "0");
  // If the wave ended the bomb here, the chosen pieces would go on waiting for lines that nothing
  // sends.
  EXPECT_EQ(bomb->data.objState, ObjState::WaitRemove) << "the wave leaves the bomb to go off";
  game.Do("settle");
  EXPECT_FALSE(bomb && bomb->IsOnBoard());
  for (const Ref<Obj>& piece : chosen) EXPECT_FALSE(piece && piece->IsOnBoard()) << "its pieces went with it";
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
