// The objects that fly something: cards, launchers, the charging ball, collectors and thrown items.

#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/panels/panel_manager.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/charging_ball.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/target_choice.h"
#include "tests/support/legacy_boards.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

// Two counters are followed here. iFEIDCount drops as soon as a removal is accepted, while the
// goal drops only when the flown card lands. Between the two, the count reads 1 and the goal still
// reads 2, so neither can stand in for the other.
TEST(LegacyCards, ASpecialOpensAUfoBoxWhoseCardCountsOnArrivalAndTheLastClosesThemAll) {
  auto level = RowLevel({"NFEID", "NFEID", "NFEID"}, "NFEID");
  // The nested braces build an array holding one object, {"NFEID": 2}. With three boxes on the
  // board and a goal of two, the box in column 4 is never hit and can leave only through the
  // closing sweep.
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NFEID", 2}}});
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_TRUE(game.At(kAnchorRow, 2)->Carried<ob_feid>());
  EXPECT_EQ(legacy::TheLevel().levelManager->iFEIDCount, 2);
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  EXPECT_EQ(legacy::TheLevel().levelManager->iFEIDCount, 2) << "a match beside it opens nothing";
  // The same call with SkillType::None left the count at 2. The special skill type is what makes
  // the box accept the request and reserve a card.
  legacy::TheLevel().objGeneration->DesObjObj("NFEID", *game.At(kAnchorRow, 2), "", SkillType::H_SKILL, "r-");
  EXPECT_EQ(legacy::TheLevel().levelManager->iFEIDCount, 1) << "the count falls at the request";
  EXPECT_EQ(GoalLeft("NFEID"), 2);
  game.Run(1.5);
  EXPECT_EQ(GoalLeft("NFEID"), 1) << "the card has arrived";
  legacy::TheLevel().objGeneration->DesObjObj("NFEID", *game.At(kAnchorRow, 3), "", SkillType::V_SKILL, "c-");
  EXPECT_FALSE(game.At(kAnchorRow, 3)->Carried<ob_feid>()->openstate);
  // The sweep is timed from the second request. 2.5 s falls short of its three seconds, so column
  // 4 must still hold its box; the further 1 s brings the total to 3.5 s and passes it.
  game.Run(2.5);
  EXPECT_EQ(game.At(kAnchorRow, 4)->data.key(), "NFEID") << "three seconds after the last request";
  game.Run(1);
  EXPECT_EQ(GoalLeft("NFEID"), 0);
  // The sweep asks for no refill: the cells wait for the next move.
  for (int col : {2, 3, 4}) EXPECT_EQ(game.At(kAnchorRow, col), nullptr) << col;
}

// Unlike the boxes opened by a special, these respond to a plain match beside them, and they stay
// on the board when the goal is met. Meeting it only turns openstate off, also for the box in
// column 4 that was never hit.
TEST(LegacyCards, EachRemovalOfAMailBoxFliesALetterTillTheGoalHasThemAndThenAllShowClosed) {
  auto level = RowLevel({"NE", "NE", "NE"}, "NE");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NE", 2}}});
  LegacyGame game(level);
  game.Do("settle");
  Ref<Obj_EScript> mail = game.At(kAnchorRow, 2)->Carried<Obj_EScript>();
  ASSERT_TRUE(mail);
  EXPECT_EQ(legacy::TheLevel().levelManager->iNeCount, 2);
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  EXPECT_EQ(legacy::TheLevel().levelManager->iNeCount, 1);
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 3), "", SkillType::None, "");
  EXPECT_EQ(legacy::TheLevel().levelManager->iNeCount, 0);
  game.Run(1.5);
  EXPECT_EQ(GoalLeft("NE"), 0) << "both letters arrived";
  for (int col : {2, 3, 4}) {
    ASSERT_EQ(game.At(kAnchorRow, col)->data.key(), "NE") << "the boxes stay";
    EXPECT_FALSE(game.At(kAnchorRow, col)->Carried<Obj_EScript>()->openstate) << col;
  }
  // The hit goes to the one box that gave no letter, so a refusal here comes from the spent goal
  // and not from that box having been used. The count must stay at 0 and not go to -1.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 4), "", SkillType::None, "");
  EXPECT_EQ(legacy::TheLevel().levelManager->iNeCount, 0) << "a spent goal flies nothing";
}

TEST(LegacyCards, TheLastGiftCardBurstsEveryGiftBoxOffTheBoardAndItRefills) {
  auto level = RowLevel({"NGT", "NGT", "NGT"}, "NGT");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NGT", 2}}});
  LegacyGame game(level);
  game.Do("settle");
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 3), "", SkillType::None, "");
  // Both requests are made with no time run between them, so one clock serves for both. At 1.2 s
  // the untouched box must still stand, and at 1.7 s the sweep set for 1.5 s has passed.
  game.Run(1.2);
  EXPECT_EQ(game.At(kAnchorRow, 4)->data.key(), "NGT") << "1.5 s after the last request";
  game.Run(0.5);
  // Settling is what lets new pieces fall into the three emptied cells. The loop below reads each
  // piece without a null check, so it relies on the refill having finished.
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NGT"), 0);
  for (int col : {2, 3, 4}) EXPECT_NE(game.At(kAnchorRow, col)->data.key(), "NGT") << col;
  game.ExpectWholeBoard();
}

/// Where a card object's burst shows now: the board's effects that draw a ring.
std::vector<Vec2> CardBurstsShown() {
  // Effects are found by their shape: an active child of fxParent with a "ring" descendant that
  // has a Sprite. Inactive children are skipped, so a burst that has ended no longer counts even
  // if its object is still there. Positions come in child order, which is why a check on several
  // bursts should ignore order.
  std::vector<Vec2> shown;
  for (const Object* effect : legacy::TheLevel().boardEffects->fxParent->children()) {
    const Object* ring = effect->Find("ring");
    if (effect->IsActive() && ring != nullptr && ring->Get<Sprite>() != nullptr) {
      shown.push_back(effect->WorldPosition());
    }
  }
  return shown;
}

// The bow tie sits in column 5, after the three gift boxes in columns 2 to 4. It is played through
// to the end first, so that its burst is gone before the gift boxes' bursts are counted.
TEST(LegacyCards, EveryGiftBoxSweptAndABowTieAsItOpensShowTheCardBurstForTwoSeconds) {
  auto level = RowLevel({"NGT", "NGT", "NGT", "NHDJ1"}, "NGT");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NGT", 2}}, {{"NHDJ1", 1}}});
  LegacyGame game(level);
  game.Do("settle");
  // Gives the board position of a cell in the anchor row, to be compared with the positions
  // returned by CardBurstsShown. Row and column alone would not match those.
  const auto cell = [](int col) {
    return DataManager::GetPositionByRowCol(legacy::TheLevel(), kAnchorRow, col);
  };
  // The Ref is taken before the removal because the alpha checks below go on reading this piece
  // after its removal has been requested.
  const Ref<Obj> bow_tie = game.At(kAnchorRow, 5);
  legacy::TheLevel().objGeneration->DesObjObj("A", *bow_tie, "", SkillType::None, "");
  game.Run(0.15);
  EXPECT_THAT(CardBurstsShown(), testing::IsEmpty()) << "its card waits a fifth of a second";
  EXPECT_GT(bow_tie->object().alpha(), 0) << "and the bow tie shows till then";
  game.Run(0.1);
  EXPECT_THAT(CardBurstsShown(), testing::ElementsAre(cell(5))) << "the bow tie bursts as its card leaves";
  EXPECT_EQ(bow_tie->object().alpha(), 0);
  // The burst began 0.2 s after the request and lasts two seconds, so it ends at about 2.2 s. The
  // steps so far add up to 0.15 + 0.1 + 2.05 = 2.3 s, just past that.
  game.Run(2.05);
  EXPECT_THAT(CardBurstsShown(), testing::IsEmpty());
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 3), "", SkillType::None, "");
  game.Run(1.7);
  EXPECT_THAT(CardBurstsShown(), testing::UnorderedElementsAre(cell(2), cell(3), cell(4)))
      << "the sweep after the last gift card bursts every gift box";
  EXPECT_FALSE(legacy::TheLevel().boardEffects->checkFxingisNull()) << "the board waits for them";
  // The sweep comes 1.5 s after the last request and its bursts end at 3.5 s. The clock now
  // reaches 1.7 + 2.1 = 3.8 s.
  game.Run(2.1);
  EXPECT_THAT(CardBurstsShown(), testing::IsEmpty());
}

TEST(LegacyCards, ABowTieGivesItsCardOnlyWhileOpenOnceAndLeavesWhenItArrives) {
  auto level = RowLevel({"NHDJ1", "NHDJ2"}, "NHDJ1");
  LegacyGame game(level);
  game.Do("settle");
  // Both kinds carry an Obj_HDJ, and the key sets the starting state: NHDJ1 is open and NHDJ2
  // closed. The Refs let the test look at the objects without going through their cells again.
  Ref<Obj_HDJ> open = game.At(kAnchorRow, 2)->Carried<Obj_HDJ>();
  Ref<Obj_HDJ> closed = game.At(kAnchorRow, 3)->Carried<Obj_HDJ>();
  ASSERT_TRUE(open && closed);
  EXPECT_TRUE(open->openstate);
  EXPECT_FALSE(closed->openstate);
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 3), "", SkillType::None, "");
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  game.Run(0.1);
  // Removed again while its card flies: one card, one credit.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  game.Run(1.5);
  // Three removals were requested, one on the closed bow tie and two on the open one. Only the
  // first on the open one may credit the goal, which takes it from 9 to 8; a second card from the
  // same bow tie would leave 7.
  EXPECT_EQ(GoalLeft("NHDJ1"), 8) << "the closed one gave nothing";
  game.Do("settle");
  // It asks for no refill as it leaves: its cell waits for the next one.
  EXPECT_EQ(game.At(kAnchorRow, 2), nullptr) << "it left when its card arrived";
  EXPECT_EQ(game.At(kAnchorRow, 3)->data.key(), "NHDJ2");
  closed->MoveChange();
  EXPECT_TRUE(closed->openstate) << "a move opens it";
  // The empty cell in column 2 is not filled by settling alone, as the null check above shows. The
  // drop has to be started by hand before the board can be whole again.
  legacy::TheLevel().dropManager->StartDetectDrop(false);
  game.Do("settle");
  EXPECT_NE(game.At(kAnchorRow, 2), nullptr);
  game.ExpectWholeBoard();
}

int CountUnders(const std::string& key) {
  int count = 0;
  const auto& grid = legacy::TheLevel().downGeneration->downArray;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      // Two kinds of nothing have to be ruled out before the key is read: Find may give no slot at
      // all, and a slot may hold an empty reference.
      const auto* down = grid.Find(row, col);
      if (down != nullptr && *down && (*down)->down.Key == key) ++count;
    }
  }
  return count;
}

// Returns the index of the first active look, or -1 when none is shown. For a hat that is still
// open the index equals the charges on display, 0 for empty up to 3 for full; kClosedLook marks a
// closed one.
int ShownLook(const obj_maozi& hat) {
  for (size_t i = 0; i < hat.stateobj.size(); ++i) {
    if (hat.stateobj[i]->IsActive()) return static_cast<int>(i);
  }
  return -1;
}

TEST(LegacyLaunchers, AHatFiresAtItsThirdChargeTurningThreePlainPiecesIntoE) {
  auto level = RowLevel({"NMAOZI"}, "E");
  // Only A to D are listed for spawning, so refills bring no new E. A rise in the E count can then
  // be put down to the hat's throws.
  level["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}};
  LegacyGame game(level);
  game.Do("settle");
  Ref<obj_maozi> hat = game.At(kAnchorRow, 2)->Carried<obj_maozi>();
  ASSERT_TRUE(hat);
  const int es = CountKey("E");
  const int budget = legacy::TheLevel().levelManager->iAddcolorZ;
  for (int look : {1, 2}) {
    HitAt(game, 2);
    EXPECT_EQ(ShownLook(*hat), look);
  }
  HitAt(game, 2);
  EXPECT_EQ(ShownLook(*hat), 3) << "the full hat shows before it throws";
  // The budget is paid for the whole volley when the third charge lands, before any throw has
  // arrived. Three throws cost 3.
  EXPECT_EQ(legacy::TheLevel().levelManager->iAddcolorZ, budget - 3);
  game.Run(2);
  EXPECT_EQ(ShownLook(*hat), 0) << "empty again after the volley";
  game.Do("settle");
  // A lower bound is used and not es + 3, because settling can also match E pieces away after the
  // throws have landed.
  EXPECT_GE(CountKey("E"), es + 1) << "its throws land on plain pieces";
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key(), "NMAOZI") << "the hat stays";
  // A collector line charges it all at once.
  legacy::TheLevel().removeManager->DesObjGame(*game.At(kAnchorRow, 2), 0, SkillType::WJJ_SKILL);
  EXPECT_EQ(ShownLook(*hat), 3);
  // The stored charge is already back to 0 while the full look is still showing. The look and the
  // number are therefore not interchangeable during a volley.
  EXPECT_EQ(hat->number, 0);
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyLaunchers, MeetingTheEGoalClosesEveryHatForGoodAndSweepsTheEPiecesLeft) {
  auto level = RowLevel({"NMAOZI", "NMAOZI"}, "E");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"E", 1}}});
  LegacyGame game(level);
  game.Do("settle");
  std::vector<Ref<obj_maozi>> hats = {game.At(kAnchorRow, 2)->Carried<obj_maozi>(),
                                      game.At(kAnchorRow, 3)->Carried<obj_maozi>()};
  ASSERT_EQ(legacy::TheLevel().objGeneration->AllMaozi.size(), 2u);
  ASSERT_GT(CountKey("E"), 0);
  // Leaves the first hat at two charges and the second at none, so the closing is tested on a
  // partly charged hat as well as an empty one.
  for (int i = 0; i < 2; ++i) HitAt(game, 2);
  // An "E" piece leaves and meets the goal.
  const auto e = [&game]() -> Obj* {
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 7; ++col) {
        if (Obj* piece = game.At(row, col); piece && piece->data.key() == "E") return piece;
      }
    }
    return nullptr;
  };
  legacy::TheLevel().objGeneration->DesObjObj("E", *e(), "", SkillType::None, "");
  game.Run(1.5);
  ASSERT_EQ(GoalLeft("E"), 0);
  for (const Ref<obj_maozi>& hat : hats) {
    EXPECT_TRUE(hat->close);
    EXPECT_EQ(ShownLook(*hat), obj_maozi::kClosedLook);
  }
  HitAt(game, 2);
  EXPECT_EQ(ShownLook(*hats[0]), obj_maozi::kClosedLook) << "a closed hat ignores charges";
  game.Run(5.5);
  EXPECT_EQ(CountKey("E"), 0) << "the sweeps after one and three seconds";
}

// The index runs 1, 2, 3 and back to 1: two hits step it up and the third throws and resets it.
// Each volley takes 3 from iAddNG, so the first one brings the budget from 9 to 6.
TEST(LegacyLaunchers, ASpreaderThrowsWhileItsBudgetLastsAndThenStopsForGood) {
  LegacyGame game(RowLevel({"NNG"}, "NNG"));
  game.Do("settle");
  Ref<Obj_NG> spreader = game.At(kAnchorRow, 2)->Carried<Obj_NG>();
  ASSERT_TRUE(spreader);
  EXPECT_EQ(legacy::TheLevel().levelManager->iAddNG, 9) << "the goal's count";
  for (int stage : {2, 3}) {
    HitAt(game, 2);
    EXPECT_EQ(spreader->index, stage);
    // Stages count from 1 and the picture list from 0, so stage 2 shows splist[1] and stage 3
    // shows splist[2].
    EXPECT_EQ(spreader->ngimg->picture(), Picture(spreader->splist[stage - 1]));
  }
  HitAt(game, 2);
  EXPECT_EQ(spreader->index, 1);
  EXPECT_EQ(legacy::TheLevel().levelManager->iAddNG, 6);
  game.Run(2);
  game.Do("settle");
  EXPECT_EQ(CountKey("NNG2"), 3);
  EXPECT_EQ(GoalLeft("NNG"), 9) << "spreading credits nothing; removing what it spread does";
  // At -3 it still throws (-3 is not below -4); the next full charge switches it off.
  legacy::TheLevel().levelManager->iAddNG = -3;
  for (int i = 0; i < 3; ++i) HitAt(game, 2);
  // The limit is tested against the budget before the volley is paid for. Starting at -3 the
  // volley goes ahead and leaves -6; the next full charge finds -6, which is below -4, and shuts
  // the spreader down.
  EXPECT_EQ(legacy::TheLevel().levelManager->iAddNG, -6);
  EXPECT_TRUE(spreader->openstate);
  for (int i = 0; i < 3; ++i) HitAt(game, 2);
  EXPECT_FALSE(spreader->openstate);
  EXPECT_FALSE(legacy::TheLevel().levelManager->isNG);
  EXPECT_EQ(spreader->index, 1);
  // A working spreader would move to index 2 on this hit, so an index still at 1 shows that the
  // charge was ignored.
  HitAt(game, 2);
  EXPECT_EQ(spreader->index, 1) << "off for good";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyLaunchers, AGrowerLaysGrassUnderThreePiecesAtEveryThirdHitAndNeverWhereGrassIs) {
  LegacyGame game(RowLevel({"NYC"}, "A"));
  game.Do("settle");
  Ref<Obj_YC> grower = game.At(kAnchorRow, 2)->Carried<Obj_YC>();
  ASSERT_TRUE(grower);
  for (int volley = 1; volley <= 2; ++volley) {
    for (int i = 0; i < 3; ++i) {
      HitAt(game, 2);
      game.Run(0.2);
    }
    game.Run(2);
    // Expects 3 after the first volley and 6 after the second. A throw that landed on a cell with
    // grass already under it would add nothing and leave the total short.
    EXPECT_EQ(CountUnders("NDC2"), 3 * volley) << "each lands where there was none";
  }
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key(), "NYC") << "it stays";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyChargingBall, TheFourthChargeFiresAVolleyThatIgnoresChargesAndSkipsPiecesGoneMeanwhile) {
  LegacyGame game(RowLevel({"MQ"}, "A"));
  game.Do("settle");
  Ref<Obj_MQ> ball = game.At(kAnchorRow, 2)->Carried<Obj_MQ>();
  ASSERT_TRUE(ball);
  for (int charge : {1, 2, 3}) {
    HitAt(game, 2);
    EXPECT_EQ(ball->number, charge);
  }
  HitAt(game, 2);
  EXPECT_EQ(ball->number, 1) << "the fourth fires and shows one again";
  EXPECT_TRUE(ball->skillIng);
  // The targets are gathered before any time runs, while they can still be recognised by the
  // WaitRemove state. Holding them as Refs allows each one to be checked after it has left the
  // board.
  std::vector<Ref<Obj>> targets;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) {
      if (Obj* piece = game.At(row, col); piece && piece->data.objState == ObjState::WaitRemove)
        targets.emplace_back(piece);
    }
  }
  ASSERT_GE(targets.size(), 3u) << "one colour's pieces wait";
  game.Run(0.3);
  HitAt(game, 2);
  EXPECT_EQ(ball->number, 1) << "a charge while it fires is dropped";
  // A target taken off during the pause is passed over.
  legacy::TheLevel().removeManager->KillObj(*targets.front());
  // The wait grows with the number of targets, a tenth of a second for each plus a fixed 1.7 s.
  // Five targets give 2.2 s. A fixed wait could end before a large volley does.
  game.Run(static_cast<float>(targets.size()) * 0.1f + 1.7f);
  EXPECT_FALSE(ball->skillIng);
  EXPECT_TRUE(ball->line_Objs.empty());
  // Starts at 1 because target 0 was taken off by KillObj and so says nothing about the volley.
  for (size_t i = 1; i < targets.size(); ++i) EXPECT_FALSE(Present(targets[i].get())) << "target " << i;
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key(), "MQ") << "the ball stays";
  game.Do("settle");
  game.ExpectWholeBoard();
}

/// Two "B" collectors pointing up, orders 2 (left) and 1 (right), each needing `count`.
nlohmann::ordered_json CollectorLevel(const std::string& count) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  // The entry is split by "#": the key, the part of the collector this cell is, the count and the
  // order. In the key, B is the colour and the last digit the direction. Only the part 1 entry
  // carries the count and order; the part 3 entry has "@" in both places.
  level["board"]["obj"][2][1] = "NWJJB1#1#" + count + "#2";
  level["board"]["obj"][3][1] = "NWJJB1#3#@#@";
  level["board"]["obj"][2][5] = "NWJJB1#1#" + count + "#1";
  level["board"]["obj"][3][5] = "NWJJB1#3#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"B", 30}}});
  return level;
}

TEST(LegacyCollectors, PiecesGoToTheFirstOrderTillItHasReservedAllAndTheCountShowsItsDigits) {
  LegacyGame game(CollectorLevel("12"));
  game.Do("settle");
  ASSERT_EQ(legacy::TheLevel().gameManager->allwjj.size(), 2u);
  Ref<Obj_WJJ> second = game.At(3, 1)->Carried<Obj_WJJ>();
  Ref<Obj_WJJ> first = game.At(3, 5)->Carried<Obj_WJJ>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->mykey, "B");
  EXPECT_EQ(first->mydir, 1);
  EXPECT_EQ(first->SecondCell(), Vec2i(2, 5));
  // A two-digit count uses the b1 and b2 pair and hides a1. With 12 they show 1 and 2. These
  // checks come before the reservations below, which use the count up.
  EXPECT_TRUE(first->b1->object().IsActive() && first->b2->object().IsActive());
  EXPECT_FALSE(first->a1->object().IsActive());
  EXPECT_EQ(first->b1->picture(), Picture("legacy/digit_1"));
  EXPECT_EQ(first->b2->picture(), Picture("legacy/digit_2"));
  // Each clearWJJ call reserves a place as well as choosing a collector, so it cannot be used as a
  // plain query. Calls 1 to 12 use up the first collector and call 13 moves on to the second.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(legacy::TheLevel().objGeneration->clearWJJ("B"), first.get());
  EXPECT_EQ(legacy::TheLevel().objGeneration->clearWJJ("B"), second.get()) << "then the order-2 one";
  EXPECT_EQ(legacy::TheLevel().objGeneration->clearWJJ("C"), nullptr);
}

TEST(LegacyCollectors, TheLastArrivalFiresOnceLineHitsAndBothCellsLeave) {
  LegacyGame game(CollectorLevel("2"));
  game.Do("settle");
  Ref<Obj_WJJ> collector = game.At(3, 5)->Carried<Obj_WJJ>();
  ASSERT_TRUE(collector) << "a count of 2 is the collector's, not a special's";
  // Reservations lower the count at once; pieces reserved after it reached 0 still land.
  collector->ReadRemove();
  collector->ReadRemove();
  collector->ReadRemove();
  // Three reservations against a count of 2 stop at 0 and do not go to -1.
  EXPECT_EQ(collector->max, 0);
  collector->Remove();
  EXPECT_FALSE(collector->fired) << "one is still on its way";
  // Taken just before the arrival that fires, since the line removes this piece and its cell could
  // no longer be used to find it.
  const Ref<Obj> above = game.At(4, 5);
  collector->Remove();
  EXPECT_TRUE(collector->fired);
  EXPECT_TRUE(legacy::TheLevel().gameManager->wjjing);
  // The piece reserved beyond the count lands after the collector has fired. It must neither fire
  // it again nor upset the removal under way.
  collector->Remove();
  game.Run(0.5);
  EXPECT_FALSE(Present(above.get())) << "the line hits the cells above";
  game.Run(1.2);
  game.Do("settle");
  for (int row : {2, 3}) EXPECT_EQ(game.At(row, 5)->data.key().find("NWJJ"), std::string::npos) << row;
  EXPECT_EQ(game.At(3, 1)->data.key(), "NWJJB1") << "the other one stays";
  game.ExpectWholeBoard();
}

TEST(LegacyCollectors, ALineDownwardsBeginsAtTheCollectorsOwnSecondCell) {
  auto level = CollectorLevel("1");
  // Only the digit after the colour differs from the shared level, turning the column 5 collector
  // from up to down. Both of its entries have to change together.
  level["board"]["obj"][2][5] = "NWJJB2#1#1#1";
  level["board"]["obj"][3][5] = "NWJJB2#3#@#@";
  LegacyGame game(level);
  game.Do("settle");
  Ref<Obj_WJJ> collector = game.At(3, 5)->Carried<Obj_WJJ>();
  ASSERT_TRUE(collector);
  ASSERT_EQ(collector->SecondCell(), Vec2i(2, 5));
  collector->ReadRemove();
  // Forgets every sound played so far, so that the total below belongs to this one line.
  game.audio().played.clear();
  collector->Remove();
  game.Run(1);
  int heard = 0;
  for (const auto& [played, count] : game.audio().played) heard += played.ends_with("st2") ? count : 0;
  // The total shows where the line began. Starting at row 1, below the second cell, would give 4
  // sounds, and starting at row 3 would give 8.
  EXPECT_EQ(heard, 6) << "rows 2, 1 and 0, two sounds each";
  game.Do("settle");
  for (int row : {2, 3}) EXPECT_EQ(game.At(row, 5)->data.key().find("NWJJ"), std::string::npos) << row;
  game.ExpectWholeBoard();
}

TEST(LegacyCollectors, ARemovedPieceOfItsColourFliesInAndCounts) {
  LegacyGame game(CollectorLevel("3"));
  game.Do("settle");
  Ref<Obj_WJJ> collector = game.At(3, 5)->Carried<Obj_WJJ>();
  for (int row = 0; row < 6; ++row) {
    // Columns 0 and 3 are free of collector cells. As laid out, each holds one B, so two pieces
    // are sent towards a count of 3 and the collector does not fire.
    for (int col : {0, 3}) {
      if (Obj* piece = game.At(row, col); piece && piece->data.key() == "B")
        legacy::TheLevel().objGeneration->DesObjObj("B", *piece, "", SkillType::None, "");
    }
  }
  EXPECT_LT(collector->max, 3);
  game.Run(2.5);
  EXPECT_EQ(collector->inFlight, 0) << "every piece arrived";
}

TEST(LegacyCollectors, ACountAbove999OrAnOrderOutsideOneToFiveRefusesTheLevel) {
  // Each pair breaks one rule and keeps the other: 1000 is the first count too high, and 6 and 0
  // are the orders just outside the range. A refusal can thus be traced to a single value.
  for (const auto& [count, order] : {std::pair{"1000", "1"}, std::pair{"5", "6"}, std::pair{"5", "0"}}) {
    auto level = CollectorLevel("5");
    level["board"]["obj"][2][5] = fmt::format("NWJJB1#1#{}#{}", count, order);
    LegacyGame game(level);
    game.Do("wait 1");
    const MyUIBase* refusal = MyUiManager::GetUI("BrokenLevelPanel");
    EXPECT_TRUE(refusal != nullptr && refusal->isOpenIng()) << count << " " << order;
  }
}

TEST(LegacyThrows, TwoItemsThrownAtOnePieceChangeItAndAnotherOne) {
  LegacyGame game(RowLevel({"A"}, "A"));
  game.Do("settle");
  // A Landing pairs a test of whether a piece may be hit with the change made on arrival.
  // changeNTGH makes the piece fail the test, so the second item finds its target already spent
  // and has to pick another.
  const Landing landing{[](LegacyLevel&, const Obj& piece) {
                          return piece.data.objState == ObjState::None && piece.data.type < 4;
                        },
                        [](LegacyLevel&, Obj& piece) { piece.changeNTGH(); }};
  for (int i = 0; i < 2; ++i) {
    Object& fly = SpawnCopy(*legacy::TheLevel().flyGeneration->flyParent, "throw",
                            legacy::TheLevel().flyGeneration->flyPrefabNMAOZI);
    // The target is given as row and column, not as a position on the screen.
    legacy::TheLevel().objGeneration->moveto(fly, Vec2(kAnchorRow, 2), landing);
  }
  // A 6-row board: each flight takes (6 × 0.2 + 0.3) × 0.45 s; the second flies on from there.
  game.Run(0.7);
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key(), "TGH1");
  EXPECT_EQ(CountKey("TGH1"), 1) << "the second is on its way elsewhere";
  // One flight takes 1.5 × 0.45 = 0.675 s, so both items reach the first piece before 0.7 s. The
  // second flight ends at about 1.35 s, well inside the 1.7 s run by now.
  game.Run(1);
  EXPECT_EQ(CountKey("TGH1"), 2);
}

TEST(LegacyChargingBall, ABallTakenOffMidVolleyLetsItsTargetsGo) {
  LegacyGame game(RowLevel({"MQ"}, "A"));
  game.Do("settle");
  Ref<Obj_MQ> ball = game.At(kAnchorRow, 2)->Carried<Obj_MQ>();
  for (int i = 0; i < 4; ++i) HitAt(game, 2);
  ASSERT_TRUE(ball->skillIng);
  // Copied and not referenced, because the ball is taken off next and its own list cannot be
  // counted on after that.
  const std::vector<Ref<Obj>> targets = ball->targets;
  ASSERT_FALSE(targets.empty());
  legacy::TheLevel().removeManager->KillObj(*game.At(kAnchorRow, 2));
  game.Do("settle");
  for (const Ref<Obj>& target : targets) {
    if (Present(target.get())) {
      // Settling may have matched some of the targets away, so only those still on the board are
      // checked. One left in WaitRemove would show that it was still held for a volley that will
      // never reach it.
      EXPECT_EQ(target->data.objState, ObjState::None);
    }
  }
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
