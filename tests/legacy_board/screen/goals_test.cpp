/*
 * Plays small fixed boards without a window and checks how tokens flying to the goals change the
 * counts, and what happens at and below nought. A LegacyGame must be alive before the helpers run,
 * because they reach the current level through TheLevel(). Tests send tokens or call the goal
 * handlers directly, let "settle" run the board and the flights out, then read the counts from the
 * goal items of the screen or from the level manager's queue.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "foundation/player/user_data.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using Json = nlohmann::ordered_json;

// Each row is the one above moved on by a letter, so no two neighbours match and the board itself
// clears nothing that would disturb the counts.
const std::vector<std::string> kStill = {"ABCDE", "BCDEA", "CDEAB", "DEABC"};

// Skips empty slots and throws when no goal has the key, so a mistyped key fails the test at once.
TargetItem& Goal(const std::string& key) {
  for (const Ref<TargetItem>& goal : legacy::TheLevel().gameUI->newtargetObjList) {
    if (goal && goal->key == key) return *goal;
  }
  throw std::runtime_error("no goal " + key);
}

/// A token for `key` from the bottom left, as a removed piece sends it.
void SendToken(const std::string& key, int crushindex = 0) {
  legacy::TheLevel().flyGeneration->NewFlyObj(LevelManager::levelsType, {0, 0}, {}, key, &Goal(key), nullptr,
                                              crushindex);
}

// Compares only the end of the clip's path, so the folder can be left out. Different clips with
// the same ending are added together.
int TimesHeard(LegacyGame& game, std::string_view clip) {
  int times = 0;
  for (const auto& [played, count] : game.audio().played) {
    if (played.ends_with(clip)) times += count;
  }
  return times;
}

// The cuts take "A" from 1 to 0 to -1, and adding one brings it back to 0, which still counts as
// met. "B" stays at 5, so a goal remains open throughout.
TEST(LegacyGoals, ACountTakenBelowNoughtStaysMetWhenTheBoardAddsToIt) {
  auto level = LevelOf(kStill);
  level["Objective"]["target"] = Json::parse(R"([{"A": 1}, {"B": 5}])");
  LegacyGame game(level);
  game.Do("settle");
  GameUI& ui = *legacy::TheLevel().gameUI;
  ui.TargetCut("A");
  ui.TargetCut("A");
  EXPECT_EQ(Goal("A").numberint, -1);
  EXPECT_EQ(TimesHeard(game, "renwuok"), 2) << "below nought, as at nought, it is met again";
  ui.TargetAdd("A", 1);
  EXPECT_EQ(Goal("A").numberint, 0);
  EXPECT_TRUE(Goal("A").yesObj->IsActive()) << "still met";
}

TEST(LegacyGoals, SettleWaitsForTheTokensInTheAir) {
  auto level = LevelOf(kStill);
  level["Objective"]["target"] = Json::parse(R"([{"A": 5}])");
  LegacyGame game(level);
  game.Do("settle");
  SendToken("A");
  SendToken("A", 1);
  EXPECT_TRUE(game.Ask("state")["legacy"]["flying"]);
  game.Do("settle");
  EXPECT_EQ(Goal("A").numberint, 3) << "both tokens have landed";
  EXPECT_FALSE(game.Ask("state")["legacy"]["flying"]);
}

// Wait sends its token only after a delay, so "settle" must also count a running sequence as
// unrest, not just tokens already in flight. Otherwise the queue would still read 4.
TEST(LegacyGoals, SettleWaitsForATokenThatLeavesHalfASecondLater) {
  auto level = LevelOf(kStill, 5);
  level["Objective"]["target"] = Json::parse(R"([{"S1": 4}])");
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, 4);
  legacy::TheLevel().removeManager->StartSequence(
      legacy::TheLevel().flyGeneration->Wait(LevelsType::_5, {0, 0}, {}));
  game.Do("settle");
  EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, 3);
}

TEST(LegacyGoals, TokensBeyondAMetGoalTakeItBelowNoughtAndEachCelebratesWhileTheWinComesOnce) {
  auto level = LevelOf(kStill);
  level["Objective"]["target"] = Json::parse(R"([{"A": 1}])");
  LegacyGame game(level);
  game.Do("settle");
  // Three pieces leave in one wave while the goal still wants one: all three fly.
  SendToken("A", 0);
  ASSERT_TRUE(game.RunUntil([] { return legacy::TheLevel().gameManager->IsWon(); }));
  // Read after the win, so its booking is already in both figures and a second booking would show
  // as a difference. The later tokens take the goal from 0 to -2.
  const int pass_level = UserData::DB_PassLevel.Get();
  const int stars = UserData::DB_NewStar.Get();
  for (int token = 1; token < 3; ++token) SendToken("A", token);
  game.Do("settle");
  EXPECT_EQ(Goal("A").numberint, -2);
  EXPECT_EQ(TimesHeard(game, "rw1"), 3) << "each token that finds the goal met celebrates";
  EXPECT_EQ(TimesHeard(game, "ui_win"), 1) << "the win comes once";
  EXPECT_EQ(UserData::DB_PassLevel.Get(), pass_level) << "and is booked once";
  EXPECT_EQ(UserData::DB_NewStar.Get(), stars);
}

TEST(LegacyGoals, LevelFiveWantsOneOfEachAnimalAndIsWonWhenAllAreFree) {
  HeadlessOptions options;
  LegacyGame game(5, options);
  game.Do("settle");
  const GridGeneration& grid = *legacy::TheLevel().gridGeneration;
  // A set of pointers, so an animal listed more than once in collectArray counts once. It also
  // keeps the loop below from walking that array while animals are being removed.
  std::set<const CollectObj*> animals;
  for (const Ref<CollectObj>& animal : grid.collectArray) {
    if (animal) animals.insert(animal.get());
  }
  ASSERT_EQ(animals.size(), 6u);
  EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, 6) << "one token each, whatever its size";
  for (const CollectObj* animal : animals) {
    legacy::TheLevel().removeManager->DesCollectObj(animal->ice.Position.x, animal->ice.Position.y);
  }
  game.Do("settle");
  EXPECT_EQ(legacy::TheLevel().levelManager->ObjTarget_Queue.value, 0);
  EXPECT_TRUE(legacy::TheLevel().gameManager->IsWon());
}

}  // namespace
}  // namespace tilva::legacy
