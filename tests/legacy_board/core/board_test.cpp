/*
 * Plays games on small boards made by hand and checks what a move does: the swap, the line, the
 * fall and refill, the specials, the sounds, the moves left and the win or the offer of more. A
 * test typically builds a LegacyGame, lets it settle, acts through a drive command or a direct
 * call to a manager, runs time on and reads the grid again. The managers are reached through
 * TheLevel(). Some state, such as DropCreateSkill and debugmode, is static, so tests set it or put
 * it back themselves. Refused commands and the border round the tiles come last.
 */
#include <gmock/gmock.h>

#include "devtools/drive/commands.h"
#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "meta/store/pay_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using testing::ElementsAre;

/// A board of pieces that make no line, to change by hand.
const std::vector<std::string> kStill = {
    "ABCDE", "BCDEA", "CDEAB", "DEABC", "EABCD",
};

// Takes a piece off the board without a match. The grid lets go of the cell before the object is
// destroyed, so the next drop finds it empty. The cell must hold a piece.
void EmptyCell(int row, int col) {
  Obj* piece = legacy::TheLevel().objGeneration->At(row, col);
  legacy::TheLevel().objGeneration->ClearCell(*piece);
  piece->object().Destroy();
}

TEST(LegacyBoard, FillsEveryTileAndLeavesHolesAndMarkedCellsEmpty) {
  // "N" and "E" have no tile, and "K" stays empty where its piece is "@": below a hole nothing reaches it.
  LegacyGame game(LevelOf({"@@@@", "@@@@", "@@@@"}, 9, 20, {"XNXE", "XEXK", "XXXX"}));
  game.Do("settle");
  // Keys lists the top row first, as the level does, while At counts rows from 0 at the bottom.
  const auto keys = game.Keys();
  EXPECT_EQ(keys[0][1], '.');
  EXPECT_EQ(keys[1][1], '.');
  EXPECT_EQ(keys[1][3], '.');
  EXPECT_NE(keys[2][1], '.');
  game.ExpectWholeBoard();
}

// In column 2 the pieces of rows 3 and 4 come down two cells to rows 1 and 2, which leaves rows 3
// and 4 for new ones.
TEST(LegacyBoard, ACollapsedColumnFallsStraightDownAndRefillsFromAbove) {
  LegacyGame game(LevelOf(kStill));
  game.Do("settle");
  Obj* third = game.At(3, 2);
  Obj* top = game.At(4, 2);
  EmptyCell(2, 2);
  EmptyCell(1, 2);
  std::vector<std::string> others = game.Keys();
  legacy::TheLevel().dropManager->StartDetectDrop(false);
  game.Step();
  // One request: the grid takes the fall at once, and the two cells freed at the top are refilled by pieces
  // that come in from two cells above the board. The pieces travel to their cells.
  EXPECT_EQ(game.At(1, 2), third);
  EXPECT_EQ(game.At(2, 2), top);
  EXPECT_EQ(top->data.objState, ObjState::Drop);
  // Two freed cells put the new pieces at least two grid gaps above the top cell; the 1e-3 below
  // allows for rounding.
  const float top_cell = DataManager::GetPositionByRowCol(legacy::TheLevel(), 4, 2).y;
  for (const int row : {3, 4}) {
    const Obj* fresh = game.At(row, 2);
    ASSERT_NE(fresh, nullptr) << row;
    EXPECT_GE(fresh->object().LocalPosition().y, top_cell + 2 * DataManager::gridGap - 1e-3f) << row;
  }
  game.Do("settle");
  game.ExpectWholeBoard();
  EXPECT_EQ(game.At(1, 2), third);
  EXPECT_EQ(game.At(2, 2), top);
  // Nothing moved sideways.
  std::vector<std::string> after = game.Keys();
  for (std::vector<std::string>* rows : {&others, &after}) {
    // Column 2 is cut out of both copies, since it alone was meant to change; the rest must agree
    // letter for letter.
    for (std::string& row : *rows) row.erase(2, 1);
  }
  EXPECT_EQ(after, others);
}

TEST(LegacyBoard, FillsUnderAPassThroughHoleButNotUnderAPieceThatStays) {
  // Column 1 has a hole that pieces pass; column 3 holds a mud block that never falls.
  std::vector<std::string> pieces = {"ABMBA", "BCDEA", ".....", "DEABC", "EABCD"};
  // Row 2 starts empty, so each column has a gap to close. In column 2 the D of row 3 drops into
  // it, and the cell it leaves stays empty below the M.
  LegacyGame game(LevelOf(pieces, 9, 20, {"XXXXX", "XVXXX", "XXXXX", "XXXXX", "XXXXX"}));
  game.Do("settle");
  EXPECT_NE(game.At(2, 1), nullptr) << "the pieces above the hole fall through it";
  EXPECT_EQ(game.At(3, 1), nullptr) << "the hole itself holds nothing";
  EXPECT_EQ(game.At(4, 2)->data.key(), "M") << "a key without a row";
  EXPECT_EQ(game.At(3, 2), nullptr) << "the piece under the mud fell, and nothing comes past the mud";
  game.ExpectWholeBoard();
}

TEST(LegacyBoard, UnderAPieceThatStaysASpawnHoleRefillsTheColumn) {
  // The D tile at row 3 of column 2 feeds the empty cell below it, although the M on top lets
  // nothing down from above the board.
  LegacyGame spawned(LevelOf({"ABMBA", "BC.EA", ".....", "DEABC", "EABCD"}, 9, 20,
                             {"XXXXX", "XXDXX", "XXXXX", "XXXXX", "XXXXX"}));
  spawned.Do("settle");
  EXPECT_EQ(spawned.At(3, 2), nullptr) << "the hole holds nothing";
  EXPECT_NE(spawned.At(2, 2), nullptr);
  EXPECT_NE(spawned.At(1, 2), nullptr);
  spawned.ExpectWholeBoard();
}

TEST(LegacyBoard, ASwapThatStandsIsDrawnInTheOtherCellAndTakesAMove) {
  // A special swapped alone stands without a line; the board's special-piece engine sets it off.
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][2] = "E#@#1#@";
  LegacyGame game(level);
  game.Do("settle");
  Obj* special = game.At(2, 2);
  ASSERT_EQ(special->data.skillType, SkillType::H_SKILL);
  Obj* partner = game.At(2, 3);
  game.Do("swap 2 2 2 3");
  EXPECT_EQ(DataManager::moveStep(), 19);
  // Checked before the settle, while the special is still on the board; after it the special has
  // gone off.
  EXPECT_EQ(game.At(2, 3), special);
  EXPECT_EQ(game.At(2, 2), partner);
  game.Do("settle");
  // It went off along its row, which came down refilled.
  EXPECT_EQ(game.At(2, 3)->data.skillType, SkillType::None);
  game.ExpectWholeBoard();
}

TEST(LegacyBoard, ALineOfThreeLeavesAndItsColumnsRefill) {
  // The "A" below the middle of row 2 comes up and makes a line of three.
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}));
  game.Do("settle");
  game.Do("swap 2 2 1 2");
  EXPECT_EQ(DataManager::moveStep(), 19);
  game.Run(0.3);
  EXPECT_GT(legacy::TheLevel().removeManager->comboCount, 0);
  game.Do("settle");
  game.ExpectWholeBoard();
  // The level has no holes, so a dot left anywhere would be a cell that was not refilled.
  for (const std::string& row : game.Keys()) EXPECT_EQ(row.find('.'), std::string::npos);
}

TEST(LegacyBoard, EachWaveAndEachRemovedPieceClimbTheComboSoundsAndTheNextMoveStartsAgain) {
  LegacyGame game(1, HeadlessOptions{});
  std::vector<std::string> voices;
  std::string praise;
  // Plays one swap and returns the numbers of its combo sounds in the order heard. The other clips
  // go to voices and the state of the praise animation to praise, both replaced at each call.
  const auto combos_of = [&game, &voices, &praise](const std::string& swap) {
    game.Do("settle");
    // This answer is dropped, so that sounds from before the swap are kept apart from the move's
    // own.
    game.Ask("sounds");
    game.Do(swap);
    EXPECT_TRUE(game.RunUntil([] { return !legacy::TheLevel().gameManager->comboCor; }));
    // Read as soon as the combo coroutine has ended; by the time the board has settled the
    // animator may have moved on.
    praise = legacy::TheLevel().gameUI->animation_Good->Get<Animator>()->state();
    game.Do("settle");
    std::vector<int> combos;
    voices.clear();
    const auto heard = game.Ask("sounds");
    for (const auto& sound : heard["sounds"]) {
      const std::string clip = sound["clip"];
      if (const auto at = clip.find("combo_sound"); at != std::string::npos) {
        combos.push_back(std::stoi(clip.substr(at + std::string_view("combo_sound").size())));
      } else {
        voices.push_back(clip);
      }
    }
    return combos;
  };
  // On the first seed this move cascades: three waves of three pieces, the wave and then each of its
  // pieces a step.
  EXPECT_THAT(combos_of("swap 1 5 1 6"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_THAT(voices, testing::Contains(testing::HasSubstr("perfect"))) << "twelve steps earn the praise";
  EXPECT_EQ(praise, "Perfect") << "shown with its voice";
  Ref<Obj> first, second;
  std::vector<Obj*> highlight;
  // The cascade has left a new board, so the next move has to be looked up. Whichever swap the
  // hint gives will do, as only its first sound is checked.
  ASSERT_TRUE(legacy::TheLevel().gameManager->FindHint(first, second, highlight));
  const std::vector<int> next = combos_of(fmt::format(
      "swap {} {} {} {}", first->data.row(), first->data.col(), second->data.row(), second->data.col()));
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next.front(), 1);
}

TEST(LegacyBoard, ALineOfThreeCountsItsWaveAndEachOfItsPieces) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}));
  game.Do("settle");
  game.Do("swap 2 2 1 2");
  game.Run(0.3);
  // One step for the wave and three for its pieces make 4; a cascade may add more.
  EXPECT_GE(legacy::TheLevel().removeManager->comboCount, 4);
}

TEST(LegacyBoard, NothingIsSweptOnceTheWinBonusIsSkipped) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}));
  game.Do("settle");
  legacy::TheLevel().gameManager->isSkip = true;
  // The swap and the match still happen under isSkip; only the sweep is held back.
  game.Do("swap 2 2 1 2");
  game.Run(2);
  // The line is marked, and stays where it stands.
  EXPECT_EQ(game.Keys()[2], "CAAAB");
  EXPECT_EQ(game.At(2, 2)->data.objState, ObjState::ReMoveIng);
}

TEST(LegacyBoard, ARefusedSwapBouncesAndCostsNoMove) {
  LegacyGame game(LevelOf(kStill));
  game.Do("settle");
  const auto before = game.Keys();
  game.Do("swap 0 0 0 1");
  game.Do("settle");
  EXPECT_EQ(DataManager::moveStep(), 20);
  EXPECT_EQ(game.Keys(), before);
  game.ExpectWholeBoard();
}

// Every board lacks one A in a shape, and the swap supplies it. Four in a row give V_SKILL, four
// in a column H_SKILL, a two by two square X_SKILL and five in a row C_SKILL. A row of three whose
// end tops a column of three gives L_SKILL. In the last case the row has four and still gives
// T_SKILL, so the crossing column counts for more than the length. Example: in the first case the
// A of row 3 comes down into row 2, and AADAE becomes AAAAE.
TEST(LegacyBoard, MatchesMakeTheirSpecials) {
  struct Case {
    std::vector<std::string> board;
    int row_from, col_from, row_to, col_to;
    SkillType made;
  };
  // Each swap moves an "A" into place.
  const Case cases[] = {
      {{"BCDEB", "CDAEC", "AADAE", "DEBCD", "EBCDE"}, 3, 2, 2, 2, SkillType::V_SKILL},
      {{"BCAEB", "CDAEC", "DEBAD", "CDACD", "EBCDE"}, 2, 3, 2, 2, SkillType::H_SKILL},
      {{"BCDEB", "CDEBC", "DAADE", "EACAD", "EBCDE"}, 1, 3, 1, 2, SkillType::X_SKILL},
      {{"BCDEB", "CDAEC", "AADAA", "DEBCD", "EBCDE"}, 3, 2, 2, 2, SkillType::C_SKILL},
      {{"BCDEB", "CDAEC", "AADBE", "DEACD", "EBACE"}, 3, 2, 2, 2, SkillType::L_SKILL},
      {{"BCDEB", "CDAEC", "AADAE", "DEACD", "EBACE"}, 3, 2, 2, 2, SkillType::T_SKILL},
  };
  for (const Case& match : cases) {
    LegacyGame game(LevelOf(match.board));
    game.Do("settle");
    game.Do(fmt::format("swap {} {} {} {}", match.row_from, match.col_from, match.row_to, match.col_to));
    // By now the special stands in the grid; waiting for the board to settle first could let a
    // cascade use it or add another.
    game.Run(0.2);
    int specials = 0;
    SkillType found = SkillType::None;
    for (const Ref<Obj>& piece : legacy::TheLevel().objGeneration->objArray) {
      if (piece && piece->data.skillType != SkillType::None) {
        ++specials;
        found = piece->data.skillType;
      }
    }
    EXPECT_EQ(specials, 1) << SkillName(match.made);
    EXPECT_EQ(found, match.made) << SkillName(match.made);
    game.Do("settle");
    game.ExpectWholeBoard();
  }
}

TEST(LegacyMoves, TheOpenPauseMenuTakesNoSwap) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}));
  game.Do("settle");
  const auto before = game.Keys();
  // ClickPaused is a toggle: the first call opens the menu and the second closes it.
  legacy::TheLevel().gameUI->ClickPaused();
  ASSERT_TRUE(legacy::TheLevel().gameUI->isPaused);
  game.Do("swap 2 2 1 2");
  game.Run(1);
  EXPECT_EQ(DataManager::moveStep(), 20);
  EXPECT_EQ(game.Keys(), before);
  legacy::TheLevel().gameUI->ClickPaused();
  game.Run(0.5);
  game.Do("swap 2 2 1 2");
  EXPECT_EQ(DataManager::moveStep(), 19) << "closed again, the menu lets the swap through";
}

// ObjWait is what ends a move, so it is called directly to play moves without touching the board.
// A move adds more to DropCreateSkill the fewer moves are left: 0.3 with 12, 0.6 with 2.
TEST(LegacyMoves, TheMeterGrowsByTheMovesLeftAndStopsAtItsCap) {
  struct Case {
    int moves_left;
    float step;
  };
  for (const Case& move : {Case{12, 0.3f}, Case{10, 0.39f}, Case{5, 0.45f}, Case{2, 0.6f}}) {
    LegacyGame game(LevelOf(kStill, 9, move.moves_left));
    game.Do("settle");
    LevelManager::DropCreateSkill = 0;
    legacy::TheLevel().gameManager->ObjWait();
    EXPECT_NEAR(LevelManager::DropCreateSkill, move.step, 1e-4f) << move.moves_left;
  }
  LegacyGame game(LevelOf(kStill, 9, 40));
  game.Do("settle");
  UserData::DB_LoseGame.Set(2);
  // Twenty moves at 0.3 would already make 6, so the meter is sure to have met its cap, which is 3
  // while DB_LoseGame is 2.
  for (int move = 0; move < 20; ++move) legacy::TheLevel().gameManager->ObjWait();
  EXPECT_FLOAT_EQ(LevelManager::DropCreateSkill, 3.0f);
  UserData::DB_LoseGame.Set(0);
  // With DB_LoseGame back at 0 the cap is 2, and the next move pulls the meter down from 3 instead
  // of adding to it.
  legacy::TheLevel().gameManager->ObjWait();
  EXPECT_FLOAT_EQ(LevelManager::DropCreateSkill, 2.0f);
}

TEST(LegacyMoves, TheFourthMoveWithoutASpecialAddsOne) {
  LegacyGame game(LevelOf(kStill, 9, 40));
  game.Do("settle");
  LevelManager::DropCreateSkill = 0;
  // Three moves add 0.3 each. The fourth makes 1.2 and brings the extra 1.0, and the sum of 2.2 is
  // cut to 2.0.
  for (int move = 0; move < 3; ++move) legacy::TheLevel().gameManager->ObjWait();
  EXPECT_NEAR(LevelManager::DropCreateSkill, 0.9f, 1e-4f);
  legacy::TheLevel().gameManager->ObjWait();
  EXPECT_NEAR(LevelManager::DropCreateSkill, 2.0f, 1e-4f) << "1.2 and the 1.0 for four moves, at the cap";
}

TEST(LegacyMoves, ALevelOfTypeElevenIsWonByMovingWithOneLeft) {
  LegacyGame game(LevelOf(kStill, 11, 2));
  game.Do("settle");
  legacy::TheLevel().gameManager->ObjWait();
  EXPECT_FALSE(legacy::TheLevel().gameManager->IsWon());
  legacy::TheLevel().gameManager->ObjWait();
  EXPECT_TRUE(legacy::TheLevel().gameManager->IsWon());
  // The offer opens after a delay, so its absence means something only once that time has passed.
  game.Run(3);
  EXPECT_THAT(game.Ask("state")["panels"], testing::Not(testing::Contains("LoseBuyStepPanel")))
      << "no offer over a win";
}

TEST(LegacyMoves, ALastMoveThatWinsByItsCascadeGetsNoOfferOfMoreMoves) {
  auto level = LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}, 9, 1);
  // The goal is three A, exactly what the one swap lines up, so the moves are at 0 while the goal
  // is still being met.
  level["Objective"]["target"] = nlohmann::ordered_json::parse(R"([{"A": 3}])");
  LegacyGame game(level);
  game.Do("settle");
  game.Do("swap 2 2 1 2");
  EXPECT_EQ(DataManager::moveStep(), 0);
  game.Run(4);
  EXPECT_TRUE(legacy::TheLevel().gameManager->IsWon());
  EXPECT_THAT(game.Ask("state")["panels"], testing::Not(testing::Contains("LoseBuyStepPanel")));
}

TEST(LegacyMoves, TheLastMoveOffersMoreAndBoughtMovesPlayOnWithAPlane) {
  LegacyGame game(LevelOf(kStill, 9, 1));
  game.Do("settle");
  // The game is paused at once, but the panel opens only after a wait, hence the 2.5 seconds.
  legacy::TheLevel().gameManager->ObjWait();
  EXPECT_TRUE(legacy::TheLevel().gameManager->gamePaused);
  game.Run(2.5);
  EXPECT_THAT(game.Ask("state")["panels"], ElementsAre("LoseBuyStepPanel"));
  legacy::TheLevel().gameManager->AddFive();
  EXPECT_EQ(DataManager::moveStep(), 5);
  EXPECT_FALSE(legacy::TheLevel().gameManager->gamePaused);
  // kStill has no specials, so the one X_SKILL found was added by AddFive.
  int planes = 0;
  for (const Ref<Obj>& piece : legacy::TheLevel().objGeneration->objArray)
    planes += piece && piece->data.skillType == SkillType::X_SKILL;
  EXPECT_EQ(planes, 1);
}

TEST(LegacyMoves, TheOfferOfMoreMovesWaitsForPlanesAndColourBombs) {
  // Each flag is held well past the offer's own first wait; the offer comes once it is down.
  for (bool Specials::*flag : {&Specials::skillXFlying, &Specials::isCCSillIng, &Specials::loseCSkill}) {
    LegacyGame game(LevelOf(kStill, 9, 1));
    game.Do("settle");
    Specials& skills = *legacy::TheLevel().specials;
    skills.*flag = true;
    legacy::TheLevel().gameManager->ObjWait();
    // In the test above the offer is up within 2.5 seconds; 4 seconds without it show that the
    // flag holds it back.
    game.Run(4);
    EXPECT_EQ(MyUiManager::GetUI(panel::kOutOfMoves), nullptr);
    skills.*flag = false;
    game.Run(1);
    EXPECT_NE(MyUiManager::GetUI(panel::kOutOfMoves), nullptr);
  }
}

TEST(LegacyMoves, NoHintStartsWhileColourBombsGoOff) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}));
  game.Do("settle");
  GameManager& board = *legacy::TheLevel().gameManager;
  // Raised before ClearWarn, which starts the wait for the hint. The board needs a swap that makes
  // a line, or no hint could show in the second half either.
  legacy::TheLevel().specials->isCCSillIng = true;
  board.ClearWarn();
  game.Run(PayManager::tiptimes + 1);
  EXPECT_FALSE(board.warnKuang1->IsActive());
  legacy::TheLevel().specials->isCCSillIng = false;
  // The wait is started afresh, since the first one ran out while the flag was up.
  board.ClearWarn();
  game.Run(PayManager::tiptimes + 1);
  EXPECT_TRUE(board.warnKuang1->IsActive()) << "the swap of row 2 is shown";
}

TEST(LegacyMoves, AMoveEndedAfterTheWinBonusHasSetOffItsSpecialsOpensTheWin) {
  LegacyGame game(LevelOf(kStill, 9, 20));
  game.Do("settle");
  // Set by hand in place of a played win bonus. With it on, the end of a move opens the win panel
  // although the goal was never played for.
  legacy::TheLevel().gameUI->isWinMoveEnd = true;
  legacy::TheLevel().gameManager->ObjWait();
  game.Step();
  EXPECT_NE(MyUiManager::GetUI(panel::kWin), nullptr);
}

TEST(LegacyMoves, TheDebugKeysWorkOnlyInDebugMode) {
  LegacyGame game(LevelOf(kStill, 9, 20));
  game.Do("settle");
  game.Do("key 4");
  EXPECT_EQ(DataManager::moveStep(), 20);
  // debugmode is static: it is put back at the end, or later tests would run with the keys on.
  Configuration::debugmode = true;
  game.Run(0.5);
  game.Do("key 4");
  EXPECT_EQ(DataManager::moveStep(), 1);
  Configuration::debugmode = false;
}

TEST(LegacyMoves, TheLevelKeysReloadTheOlderBoardInDebugModeOnly) {
  LegacyGame game(1, HeadlessOptions{});
  game.Do("settle");
  game.Do("key 7");
  game.Run(0.5);
  EXPECT_EQ(game.Ask("state")["legacy"]["level"], 1);
  Configuration::debugmode = true;
  game.Do("key 7");
  game.Run(2);
  Configuration::debugmode = false;
  const auto state = game.Ask("state");
  EXPECT_EQ(state["scene"], "legacy");
  EXPECT_EQ(state["legacy"]["level"], 2) << "the packaged level 2";
}

}  // namespace
}  // namespace tilva::legacy

namespace tilva::legacy {
namespace {

TEST(LegacyCommand, RefusesInOneLineWhatItCannotPlay) {
  TestGame game;
  // Runs a command that must fail and returns its error text; RunCommand hands back the answer, so
  // the refusal can be read.
  const auto error = [&game](std::string_view command) {
    const auto answer = RunCommand(game, command);
    EXPECT_FALSE(answer.at("ok")) << command;
    return answer.value("error", std::string());
  };
  EXPECT_EQ(error("legacy /nowhere/lv4.txt"), "/nowhere/lv4.txt cannot be read");
  EXPECT_EQ(error("legacy 99"), "there is no old-format level 99");
  // Weights of A 1, B 0 and C 0 cannot fill a board without a line of three.
  EXPECT_EQ(error("legacy 15"), "level 15 cannot be filled without ready lines");
  // Just one error is recorded, by the level that could not be filled; the two refusals before it
  // leave none.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be filled")));
  EXPECT_TRUE(legacy::TheLevel().gameManager->gamePaused) << "input stays off";
}

}  // namespace
}  // namespace tilva::legacy

namespace tilva::legacy {
namespace {

/// The border pieces of the board, by type.
std::map<EdgeType, int> BorderPieces() {
  // The kind is read from the picture: a name that is neither the inner nor the outer frame counts
  // as Line. A kind that does not occur has no entry, which is why the test asks contains for a
  // missing Interior, where at would throw.
  std::map<EdgeType, int> count;
  for (const EdgeObj* edge : legacy::TheLevel().gridGeneration->edgeParent->GetAllInTree<EdgeObj>()) {
    const std::string picture(edge->object().Find("Img")->Get<Sprite>()->picture().name());
    ++count[picture == "board/frame_inner"   ? EdgeType::Interior
            : picture == "board/frame_outer" ? EdgeType::OutSide
                                             : EdgeType::Line];
  }
  return count;
}

TEST(LegacyGrid, PutsTheBorderRoundTheTiles) {
  {
    // A 3 x 3 board: four outside corners and sixteen half sides, four along each side.
    LegacyGame game(LevelOf({"@@@", "@@@", "@@@"}));
    EXPECT_EQ(legacy::TheLevel().gridGeneration->edgeParent->GetAllInTree<EdgeObj>().size(), 20u);
    const auto count = BorderPieces();
    EXPECT_EQ(count.at(EdgeType::OutSide), 4);
    // A side of three cells is six halves long; the corner pieces cover one at each end and leave
    // four, so 4 x 4 = 16, and with the corners 20.
    EXPECT_EQ(count.at(EdgeType::Line), 16);
    EXPECT_FALSE(count.contains(EdgeType::Interior));
  }
  {
    // An L: a bottom row of three and two cells above its left end, with one inner corner.
    LegacyGame game(LevelOf({"@..", "@..", "@@@"}, 9, 20, {"XNN", "XNN", "XXX"}));
    // The outline of an L has six corners: five turn outwards, and one turns in where the column
    // meets the row.
    const auto count = BorderPieces();
    EXPECT_EQ(count.at(EdgeType::OutSide), 5);
    EXPECT_EQ(count.at(EdgeType::Interior), 1);
    const std::vector<EdgeObj*> edges =
        legacy::TheLevel().gridGeneration->edgeParent->GetAllInTree<EdgeObj>();
    const auto inner = std::ranges::find_if(edges, [](const EdgeObj* edge) {
      return edge->object().Find("Img")->Get<Sprite>()->picture().name() == "board/frame_inner";
    });
    ASSERT_NE(inner, edges.end());
    // On the cell above the corner cell, at its lower right.
    EXPECT_EQ((*inner)->object().LocalPosition(), DataManager::GetPositionByRowCol(legacy::TheLevel(), 1, 0));
  }
}

}  // namespace
}  // namespace tilva::legacy
