/*
 * Drives the debug buttons of the legacy board by name and checks their effect in the state behind
 * them: the pieces, the moves left, the stored progress and the scene. Commands that wait or
 * settle stand between the presses, since a press takes effect over several frames.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/test_game.h"
#include "tools/debug/legacy_debug.h"

namespace tilva {
namespace {

// Counts the pieces that carry a skill. Cells without a piece are skipped before their data is
// read, and each match adds 1.
int Specials() {
  int count = 0;
  for (const Ref<legacy::Obj>& piece : legacy::TheLevel().objGeneration->objArray) {
    count += piece && piece->data.skillType != legacy::SkillType::None;
  }
  return count;
}

TEST(LegacyDebug, ShufflesTheBoard) {
  TestGame game({.start = {.debug = true}});
  game.Do("legacy 14");
  // The board has to be at rest before the shuffle, and again before the row is read.
  game.Do("settle");
  game.Do("press shuffle");
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->shufflePlayIng);
  // From "ABACA", which has no move: three "A" round the partner "B", the "C" on the cell left over.
  std::string row;
  for (int col = 0; col < 5; ++col) row += legacy::TheLevel().objGeneration->At(0, col)->data.key();
  EXPECT_THAT(row, testing::AnyOf("ABAAC", "CABAA", "AABAC", "CAABA"));
}

TEST(LegacyDebug, StepsLevelsMakesSpecialsSetsOneMoveAndFakesAWin) {
  TestGame game({.start = {.debug = true}});
  game.Do("legacy 1");
  game.Do("wait 1");
  game.Do("press level_up");
  game.Do("wait 3");
  EXPECT_EQ(LevelManager::level(), 2);
  EXPECT_EQ(LoadedSceneName(), "legacy");
  // Counted beforehand, so the check holds even if the board already has specials.
  const int specials = Specials();
  game.Do("press make_h");
  game.Do("wait 0.5");
  EXPECT_EQ(Specials(), specials + 1);
  game.Do("press one_move");
  game.Do("wait 0.5");
  EXPECT_EQ(legacy::DataManager::moveStep(), 1);
  // Read before the win, which must raise it by exactly one.
  const int pass = UserData::DB_PassLevel.Get();
  game.Do("press win");
  game.Do("wait 2");
  EXPECT_EQ(LoadedSceneName(), "HomeMap");
  EXPECT_EQ(GameManager::gameEndState, GameEndState::Win);
  EXPECT_EQ(GameManager::gameEndData.coin, 30);
  EXPECT_EQ(UserData::DB_PassLevel.Get(), pass + 1);
}

TEST(LegacyDebug, IsNotThereOutsideDebugMode) {
  TestGame game;
  game.Do("legacy 1");
  EXPECT_THAT(game.Ask("state")["buttons"].dump(), testing::Not(testing::HasSubstr("level_up")));
}

}  // namespace
}  // namespace tilva
