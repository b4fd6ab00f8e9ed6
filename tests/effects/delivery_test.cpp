/*
 * Plays the delivery of boosters at the start of a level, and the card that offers a piece when
 * moves run low. What to bring comes from state set beforehand: DataManager for the video and the
 * picked boosters, UserData for crowns and timed ones. Deliver then starts the level and waits for
 * SendSkill to finish, after which Specials() reads the pieces off the board.
 */
#include <gmock/gmock.h>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/records/level_data.h"
#include "board/rest_check.h"
#include "devtools/drive/screen_contents.h"
#include "effects/delivery/booster_chain.h"
#include "engine/core/log.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "tests/support/level_scene.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using enum BlockType;
using enum PlayPropsSkillType;

constexpr int kLevelWithCrowns = 30;
constexpr int kTimedRocket = 11;

// Lists the special pieces in the order of the squares. Where they land is not fixed, so callers
// compare without regard to order.
std::vector<BlockType> Specials() {
  std::vector<BlockType> specials;
  for (const Cell* square : TheBoard().cellMatrix->cells()) {
    // A square may have no piece, so the pointer is tested before its id is read.
    if (square->block && IsSpecialId(square->block->id)) specials.push_back(TypeOf(square->block->id));
  }
  return specials;
}

// testing::Test has a private Run() of its own; the using line makes the name mean LevelScene's
// inside the fixture.
struct Delivery : testing::Test, LevelScene {
  using LevelScene::Run;

  // Set crowns and boosters before calling this, as the delivery runs within it. A failed
  // ASSERT_TRUE leaves only this method, so the calling test goes on to its own checks.
  void Deliver(int level) {
    Start(level, LevelOf(Rows(7, "???????"), {.goals = "red=50", .refill = true}));
    ASSERT_TRUE(RunUntil([] { return SendSkill::self->completed; }));
    EXPECT_EQ(TheBoard().protect, 0);
    EXPECT_THAT(RestFaults(TheBoard()), IsEmpty());
  }
};

TEST_F(Delivery, BringsTheVideosBallThePickedAndTheTimedBoostersOnce) {
  DataManager::adPlay = true;
  DataManager::playUsePropsList = {PlayPropsSkill_0};
  UserData::addTimeSkill(kTimedRocket, 30);
  Deliver(kLevelWithCrowns);
  EXPECT_THAT(Specials(), UnorderedElementsAre(colorball, bomb, rocket));
  // Both requests are cleared once served, so the next level does not bring them again.
  EXPECT_FALSE(DataManager::adPlay);
  EXPECT_THAT(DataManager::playUsePropsList, IsEmpty());
}

TEST_F(Delivery, BringsAPieceForEachCrown) {
  UserData::DB_QelCrownNumber.Set(2);
  Deliver(kLevelWithCrowns);
  EXPECT_THAT(Specials(), UnorderedElementsAre(rocket, bomb));
}

TEST_F(Delivery, KnowsNoCrownsOnEarlyLevels) {
  UserData::DB_QelCrownNumber.Set(3);
  // The crowns are set just as above; the level alone makes the difference between two pieces and
  // none.
  Deliver(20);
  EXPECT_THAT(Specials(), IsEmpty());
}

/// The lines that the delivery writes to the makers' log.
struct DeliveryLog {
  // Number of log lines for single pieces.
  int counted = 0;
  // The text from each opening message up to the end of its line, including the number it closes
  // with.
  std::vector<std::string> begun;
};

// Runs a delivery with debug logging on and picks the crown box's two kinds of line out of what
// went to stderr.
DeliveryLog LoggedDelivery(Delivery& test, int level) {
  test.debug = true;
  testing::internal::CaptureStderr();
  test.Deliver(level);
  const std::string log = testing::internal::GetCapturedStderr();
  SetLogLevel(LogLevel::kInfo);
  DeliveryLog seen;
  // Moving on by one after a find keeps the search from meeting the same line again.
  for (std::size_t at = 0; (at = log.find("IsBasicBlock发 ", at)) != std::string::npos; ++at) ++seen.counted;
  for (std::size_t at = 0; (at = log.find("连胜技能可以发 ", at)) != std::string::npos; ++at)
    seen.begun.push_back(log.substr(at, log.find('\n', at) - at));
  return seen;
}

TEST_F(Delivery, OnlyTheCrownBoxLogsThePiecesItCountsAndItsBeginning) {
  UserData::DB_QelCrownNumber.Set(2);
  const DeliveryLog crowns = LoggedDelivery(*this, kLevelWithCrowns);
  // The colours of the board are not fixed by the test, so it asks for a lower bound instead of an
  // exact number.
  EXPECT_GE(crowns.counted, 2) << "a line for each free colour piece of the board";
  EXPECT_THAT(crowns.begun, testing::ElementsAre("连胜技能可以发 4"));
}

TEST_F(Delivery, TheOtherStagesLogNoneOfTheCrownBoxsLines) {
  DataManager::adPlay = true;
  DataManager::playUsePropsList = {PlayPropsSkill_0};
  // At level 20 the crowns play no part, while the video and the picked booster still bring their
  // pieces. That shows the log is silent because of the stage, not because nothing was delivered.
  const DeliveryLog others = LoggedDelivery(*this, 20);
  EXPECT_EQ(others.counted, 0);
  EXPECT_THAT(others.begun, IsEmpty());
  EXPECT_THAT(Specials(), UnorderedElementsAre(colorball, bomb));
}

using LowMovesCard = ScreenTest;

TEST_F(LowMovesCard, ComesAtTenMovesAndGivesOnePieceForAVideo) {
  game.Do("level 18");
  game.Do("settle");
  // Eleven is one more than the limit, which proves that the card waits for the tenth.
  TheBoard().SetControls(11);
  game.Run(2);
  EXPECT_THAT(ButtonNames(), Not(Contains("low_moves_offer")));
  TheBoard().SetControls(10);
  game.Run(2);
  Press("low_moves_offer");
  WatchVideo();
  game.Run(3);
  EXPECT_THAT(Specials(), SizeIs(1));
  EXPECT_EQ(TheBoard().protect, 0);

  // Fewer moves than ten would call for the card too, but it has been used in this level and must
  // not return.
  TheBoard().SetControls(9);
  game.Run(2);
  EXPECT_THAT(ButtonNames(), Not(Contains("low_moves_offer")));
}

}  // namespace
}  // namespace tilva
