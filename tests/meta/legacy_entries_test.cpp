/*
 * Checks that the shared panels and the video callbacks act on a level of the older board: moves
 * bought, a level given up, a failed shuffle and a free bomb. The tests steer the game with text
 * commands and read the older board's state directly. GameManager holds the count of losses for
 * both, so each loss must reach it exactly once.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/level_handover.h"
#include "foundation/store/store_seams.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

TEST(LegacyEntries, FiveMovesBoughtInALevelOfTheOlderBoardArePlayedOnIt) {
  TestGame game;
  game.Do("legacy 1");
  legacy::DataManager::SetMoveStep(0);
  game.Do("open LoseBuyStepPanel");
  game.Do("wait 1");
  // The coins are stored after the panel has opened, so the purchase has to read the wallet at the
  // press.
  game.Do("set tilvaCoin 5000");
  game.Do("press LoseBuyStepPanel/buy");
  game.Do("wait 1");
  EXPECT_EQ(legacy::DataManager::moveStep(), 5);
  EXPECT_THAT(game.Ask("state")["panels"], testing::IsEmpty());
  int planes = 0;
  for (const Ref<legacy::Obj>& piece : legacy::TheLevel().objGeneration->objArray) {
    // Cells can be empty, so the piece is tested before its data is read; each match adds 1.
    planes += piece && piece->data.skillType == legacy::SkillType::X_SKILL;
  }
  EXPECT_EQ(planes, 1) << "the offer's propeller";
  // And play goes on.
  game.Do("settle");
  Ref<legacy::Obj> first, second;
  std::vector<legacy::Obj*> highlight;
  // Asking for a hint gives a swap that makes a match whatever the layout, so the move is sure to
  // count and 5 becomes 4.
  ASSERT_TRUE(legacy::TheLevel().gameManager->FindHint(first, second, highlight));
  game.Do(fmt::format("swap {} {} {} {}", first->data.row(), first->data.col(), second->data.row(),
                      second->data.col()));
  EXPECT_EQ(legacy::DataManager::moveStep(), 4);
}

TEST(LegacyEntries, GivingUpALevelOfTheOlderBoardRecordsTheLoss) {
  TestGame game;
  game.Do("legacy 1");
  // The count is static and may carry losses from earlier tests, so the difference is checked.
  const int losses = GameManager::isLoseCount;
  game.Do("open ExitPanel");
  game.Do("wait 1");
  ASSERT_TRUE(LegacyLevelScreen::current);
  // Quitting records the loss at once and opens the offer; closing the offer leads to the lose
  // panel, which must not count it again.
  game.Do("press ExitPanel/quit");
  game.Do("wait 1");
  EXPECT_TRUE(GameManager::isLose);
  EXPECT_EQ(GameManager::isLoseCount, losses + 1);
  game.Do("press HotGift1Pane/close");
  game.Do("wait 1");
  EXPECT_THAT(game.Ask("state")["panels"], testing::ElementsAre("LosePanel"));
  EXPECT_EQ(GameManager::isLoseCount, losses + 1) << "the lose panel counts the same loss";
}

TEST(LegacyEntries, AFailedShuffleCountsOneLoss) {
  TestGame game;
  game.Do("legacy 1");
  const int losses = GameManager::isLoseCount;
  // This way of losing goes straight to the lose panel, with no offer in between.
  legacy::TheLevel().objGeneration->Lose();
  game.Do("wait 1");
  EXPECT_THAT(game.Ask("state")["panels"], testing::ElementsAre("LosePanel"));
  EXPECT_EQ(GameManager::isLoseCount, losses + 1);
}

TEST(LegacyEntries, AWonLevelOfTheOlderBoardCannotBeLostByLeavingIt) {
  TestGame game;
  game.Do("legacy 1");
  // The win is set by hand and no panel is shown for it, so leaving is still possible and must not
  // count as a loss.
  legacy::TheLevel().gameManager->isWin = true;
  game.Do("open ExitPanel");
  game.Do("wait 1");
  const int losses = GameManager::isLoseCount;
  game.Do("press ExitPanel/quit");
  game.Do("wait 1");
  EXPECT_EQ(GameManager::isLoseCount, losses);
}

TEST(LegacyEntries, TheVideoForAFreeColourBombMakesOneAndLeavesTheOffer) {
  TestGame game;
  game.Do("legacy 1");
  // Switched on first, so that finding it off at the end proves the callback hid it.
  legacy::TheLevel().gameUI->AdFreeC_SkillObj->SetActive(true);
  game.Do("callback VideoAdCallBackTest AdFreeC_Skill");
  int bombs = 0;
  for (const Ref<legacy::Obj>& piece : legacy::TheLevel().objGeneration->objArray) {
    bombs += piece && piece->data.skillType == legacy::SkillType::C_SKILL;
  }
  // At least one, since the board may hold other colour bombs.
  EXPECT_GE(bombs, 1);
  EXPECT_FALSE(legacy::TheLevel().gameUI->AdFreeC_SkillObj->IsActive());
}

TEST(LegacyEntries, WithoutALevelOfTheOlderBoardItsEntriesDoNothing) {
  TestGame game;
  game.Do("wait 1");
  EXPECT_FALSE(LegacyLevelScreen::current);
  game.Do("callback VideoAdCallBackTest AdFreeC_Skill");
  game.Do("callback VideoAdCallBackTest WinAd");
  // With no level for them to act on, both callbacks must return without reporting an error.
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace tilva
