/*
 * Drives the playing screen of the old-format levels and checks its labels, goal counts, boosters,
 * win panels, sounds and stored progress. Tests start a packaged level with a "legacy" command or
 * build a board with LevelOf, and often call the screen's handlers directly in place of flying
 * tokens or taps. Much of what follows a call happens over time, so the game has to run on before
 * the result is read, and several waits are chosen to stop just before or just after a step.
 * Moves, score and end state are read from DataManager and GameManager, lasting progress from
 * UserData.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "devtools/drive/screen_contents.h"
#include "engine/animation/rig.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/label.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/crack_fish.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/props_skill.h"
#include "legacy_board/screen/shuffle_panel.h"
#include "legacy_board/screen/star_bar.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/screen/win_panels.h"
#include "meta/cat/cat_tasks.h"
#include "tests/support/legacy_game.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_game.h"

namespace tilva::legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CrackFish, EachHitShowsOneMoreCrackWithTheSoundsOfAllThatShow) {
  TestEngine game;
  fish10& fish = SceneRoot().AddChild("fish").Add<fish10>();
  game.Step();
  // The draw list holds four vertices for each picture, so a quarter of them is the number of
  // pictures drawn: the body plus the cracks showing.
  const auto pictures = [&game] { return game.engine().Draw().vertices.size() / 4; };
  EXPECT_EQ(pictures(), 1) << "the body alone";

  fish.lie();
  EXPECT_THAT(game.audio.played, ElementsAre("tilvasound3/potion_bottle_break1"));
  EXPECT_EQ(pictures(), 2);
  for (int hit = 2; hit <= 4; ++hit) {
    // Cleared before each hit, so after the loop only the sounds of the fourth hit are left: one
    // for each of the four cracks then showing.
    game.audio.played.clear();
    fish.lie();
  }
  EXPECT_THAT(game.audio.played,
              ElementsAre("tilvasound3/potion_bottle_break1", "tilvasound3/potion_bottle_break2",
                          "tilvasound3/piggy_break2", "tilvasound3/piggy_break2"));
  EXPECT_EQ(pictures(), 5);
  // The fifth hit shows the last crack. The sixth has none to add, so it plays a single sound, the
  // index stays at kStages and the count stays at 1 + 5 pictures.
  fish.lie();
  game.audio.played.clear();
  fish.lie();
  EXPECT_THAT(game.audio.played, ElementsAre("tilvasound3/piggy_break2"));
  EXPECT_EQ(fish.index, fish10::kStages);
  EXPECT_EQ(pictures(), 6);
  fish.clearliehen();
  EXPECT_EQ(pictures(), 1);
}

/// The first packaged old-format level, a board of two colour goals, as the screen shows it.
struct LegacyScreen : testing::Test {
  // The fixture is built anew for each test, so each one begins on level 1 with its full 20 moves
  // and untouched goals.
  LegacyScreen() { game.Do("legacy 1"); }

  GameUI& ui() { return *legacy::TheLevel().gameUI; }

  TestGame game;
};

TEST_F(LegacyScreen, ShowsTheLevelTheMovesAndTheGoalsOfTheLevel) {
  EXPECT_EQ(ui().levelText->text(), "Lv.1");
  EXPECT_EQ(ui().stepText->text(), "20");
  EXPECT_TRUE(ui().NewTargetListObj->IsActive());
  EXPECT_EQ(ui().newtargetObjList[0]->key, "A");
  EXPECT_EQ(ui().newtargetObjList[0]->numberint, 30);
  EXPECT_EQ(ui().newtargetObjList[1]->key, "B");
  EXPECT_FALSE(ui().newtargetObjList[2]->object().IsActive());
  // Thresholds of 1000, 2000 and 3000 put the marks at a third, two thirds and the end of the bar.
  EXPECT_NEAR(ui().gameStarTop->starObj_hui[0]->AnchoredPosition().x, -83.3f, 0.1f);
  // The bar reaches from -250 to 250. A third of the way along is -250 + 500 / 3 = -83.3, and the
  // last threshold lies on the right end.
  EXPECT_NEAR(ui().gameStarTop->starObj_hui[2]->AnchoredPosition().x, 250, 0.1f);

  game.Do("swap 1 5 1 6");
  game.Do("settle");
  EXPECT_EQ(ui().stepText->text(), "19");
  // The three pieces of the line fly to their goal, which counts them on arrival.
  game.Run(2);
  // At most 27, not exactly 27: the line takes 30 down by three, but pieces falling in afterwards
  // may form more lines of "A".
  EXPECT_LE(ui().newtargetObjList[0]->numberint, 27);
  EXPECT_EQ(ui().newtargetObjList[0]->numberText->text(),
            std::to_string(ui().newtargetObjList[0]->numberint));
}

// Calls the arrival handler once for each token instead of flying them. 29 of 30 leave "A" at 1
// without its tick, "C" is no goal here and changes nothing, and the next "A" swaps the number for
// the tick. The level is won only when "B" has had its 30 as well.
TEST_F(LegacyScreen, AGoalCountsDownToItsTickAndTheLevelIsWonWhenEveryGoalIsMet) {
  TargetItem& first = *ui().newtargetObjList[0];
  for (int i = 0; i < 29; ++i) ui().RefreshTargetNumber_FlyEnd({}, "A");
  EXPECT_EQ(first.numberint, 1);
  EXPECT_FALSE(first.yesObj->IsActive());
  ui().RefreshTargetNumber_FlyEnd({}, "C");
  ui().RefreshTargetNumber_FlyEnd({}, "A");
  EXPECT_TRUE(first.yesObj->IsActive());
  EXPECT_FALSE(first.numObj->IsActive());
  EXPECT_FALSE(legacy::TheLevel().gameManager->isWin);
  for (int i = 0; i < 30; ++i) ui().RefreshTargetNumber_FlyEnd({}, "B");
  EXPECT_TRUE(ui().checkwinstate());
  EXPECT_TRUE(legacy::TheLevel().gameManager->isWin);
  // The win sequence starts half a second after the last goal is met, so 0.6 s is just enough for
  // winSkill and the end state to be set.
  game.Run(0.6f);
  EXPECT_TRUE(ui().winSkill);
  EXPECT_EQ(GameManager::gameEndState, GameEndState::Win);
}

// Levels for which checkNew() is false keep one count in currentTarget instead of the list of
// goals. Hits reported under the keys of other layers must leave it alone, and the goal item has
// to show the same number as the count.
TEST(LegacySingleGoal, OnlyTheTokensOfTheGoalCountItNotTheHitsOfOtherLayers) {
  TestGame game;
  game.Do("legacy 4");
  GameUI& ui = *legacy::TheLevel().gameUI;
  ASSERT_FALSE(LevelManager::checkNew());
  const int wanted = ui.currentTarget.value;
  ui.RefreshTargetNumber_FlyEnd({}, "NDC1");
  ui.RefreshTargetNumber_FlyEnd({}, "NTS");
  EXPECT_EQ(ui.currentTarget.value, wanted);
  ui.RefreshTargetNumber_FlyEnd({}, "");
  EXPECT_EQ(ui.currentTarget.value, wanted - 1);
  EXPECT_EQ(ui.targetItemPrefab->numberint, wanted - 1);
}

TEST(LegacyWinPanel, ItsCoinsAndStarsFlyThePiggyTakesAHundredAndItsCloseIntroducesTheHammer) {
  TestGame game;
  game.Do("set tilvaPassLevel 8");
  // The piggy starts at 50, so the hundred it takes for a win shows as 150, and a second payment
  // would show as 250.
  game.Do("set tilvapigbk 50");
  game.Do("legacy 1");
  GameUI& ui = *legacy::TheLevel().gameUI;
  GameManager::gameEndData.coin = 30;
  const int coins = UserData::DB_Coin.Get();
  const int chest = UserData::DB_QelStarBoxCount.Get();
  ui.StartSequence(ui.WaitOpenWinIE());
  game.Run(1.5f);
  const qelWinPanel* panel = MyUiManager::GetUI<qelWinPanel>();
  ASSERT_TRUE(panel != nullptr && panel->isOpenIng());
  // Run three times: as the panel opens, after the collect button and after the flights have
  // ended. The same totals each time show that the later steps only animate what is already
  // stored.
  const auto expect_paid_once = [&] {
    EXPECT_EQ(UserData::DB_pigbkCoinCount.Get(), 150);
    EXPECT_EQ(UserData::DB_Coin.Get(), coins + 30);
    EXPECT_EQ(UserData::DB_QelStarBoxCount.Get(), chest + qelWinPanel::kStars);
  };
  {
    SCOPED_TRACE("stored as it shows, so that a kill on the panel loses nothing");
    expect_paid_once();
  }
  game.Do("press qelWinPanel/collect");
  game.Run(1);
  expect_paid_once();
  // The coins waiting to be paid are back at nought after collecting, so nothing is left that
  // could be paid again.
  EXPECT_EQ(GameManager::gameEndData.coin, 0);
  game.Run(2.5f);
  expect_paid_once();
  EXPECT_FALSE(panel->isOpenIng()) << "it closes by itself while the chest is not full";
  const MyUIBase* unlock = MyUiManager::GetUI("UnlockPanel");
  EXPECT_TRUE(unlock != nullptr && unlock->isOpenIng());
}

TEST(LegacyWinPanel, ItsVideoPaysTheCoinsOnceMoreAndNothingElseTwice) {
  TestGame game;
  game.Do("set tilvaPassLevel 8");
  game.Do("legacy 1");
  GameManager::gameEndData.coin = 30;
  // Both figures are read before the panel opens. Opening it stores the 30 coins and one star, and
  // the video's callback adds another 30, which makes 60, while the star stays at one.
  const int coins = UserData::DB_Coin.Get();
  const int stars = UserData::DB_NewStar.Get();
  legacy::TheLevel().gameUI->StartSequence(legacy::TheLevel().gameUI->WaitOpenWinIE());
  game.Run(1.5f);
  game.Do("callback VideoAdCallBackTest WinAd");
  game.Run(4);
  EXPECT_EQ(UserData::DB_Coin.Get(), coins + 60);
  EXPECT_EQ(UserData::DB_NewStar.Get(), stars + 1);
}

TEST(LegacyScreenRefusal, ALevelWhoseGoalsCannotBeShownIsRefused) {
  const std::vector<std::string> still = {"ABCDE", "BCDEA", "CDEAB", "DEABC", "EABCD"};
  struct Case {
    std::string_view what;
    // A plain function pointer, so the lambdas in the table can capture nothing and must make
    // their change through the level passed in.
    void (*change)(nlohmann::ordered_json&);
  };
  const Case cases[] = {
      {"five goals for four slots",
       [](nlohmann::ordered_json& level) {
         // Each count of 3 would fit its slot; it is the fifth goal that has no place.
         for (const char* key : {"A", "B", "C", "D", "E"}) level["Objective"]["target"].push_back({{key, 3}});
       }},
      {"a count above 999",
       [](nlohmann::ordered_json& level) {
         level["Objective"]["target"].push_back({{"A", 1000}});
       }},
      {"no third threshold", [](nlohmann::ordered_json& level) { level["levelMasteryScore3"] = 0; }},
  };
  for (const Case& each : cases) {
    auto level = LevelOf(still);
    each.change(level);
    LegacyGame game(level);
    game.Do("wait 1");
    const MyUIBase* refusal = MyUiManager::GetUI("BrokenLevelPanel");
    EXPECT_TRUE(refusal != nullptr && refusal->isOpenIng()) << each.what;
  }
  auto level = LevelOf(still);
  // The highest count that is accepted, one below the refused 1000. GetUI returns null here
  // because the refusal panel was never opened.
  level["Objective"]["target"].push_back({{"A", 999}});
  LegacyGame game(level);
  game.Do("wait 1");
  EXPECT_EQ(MyUiManager::GetUI("BrokenLevelPanel"), nullptr);
}

// Starting level 1 with a pass level of 5 makes this a replay, which ends in Win2 and leaves the
// stored pass level alone. The bonus still runs in full, turning the four moves left into
// specials.
TEST(LegacyWin, TheBonusTurnsTheMovesLeftIntoSpecialsAndAReplayKeepsThePassLevel) {
  TestGame game;
  game.Do("set tilvaPassLevel 5");
  game.Do("legacy 1");
  GameUI& ui = *legacy::TheLevel().gameUI;
  DataManager::SetMoveStep(4);
  // Taken before the goals are met, so the difference further down holds just what the bonus adds.
  const int score = DataManager::score;
  for (const char* key : {"A", "B"}) {
    for (int i = 0; i < 30; ++i) ui.RefreshTargetNumber_FlyEnd({}, key);
  }
  ASSERT_TRUE(legacy::TheLevel().gameManager->isWin);
  // The win comes after half a second, and the board settles 2.3 s before the moves are sent.
  game.Run(2.7f);
  // 2.7 s falls short of the 0.5 + 2.3 = 2.8 s before the first move is sent, so all four are
  // still there. The next 1.2 s see them all go.
  EXPECT_EQ(DataManager::moveStep(), 4);
  game.Run(1.2f);
  EXPECT_EQ(DataManager::moveStep(), 0);
  // The first move sent scores 100 and each one after it 100 more than the last, so four moves
  // make 1000.
  EXPECT_EQ(DataManager::score - score, 100 + 200 + 300 + 400);
  EXPECT_TRUE(legacy::TheLevel().gameManager->bwinsendskill);
  ASSERT_TRUE(game.RunUntil([] {
    const MyUIBase* win = MyUiManager::GetUI("WINUIPanel");
    return win != nullptr && win->isOpenIng();
  }));
  EXPECT_TRUE(ui.CLickauto) << "the bonus came to its end by itself";
  EXPECT_EQ(GameManager::gameEndState, GameEndState::Win2);
  game.Run(1);
  EXPECT_EQ(UserData::DB_PassLevel.Get(), 5) << "a replay does not raise the pass level";
  // The selected level ends at the pass level, 5, and not at 2, the one after the level replayed.
  EXPECT_EQ(UserData::DB_SelectLevel.Get(), 5);
}

// A replay is judged by the pass level, not by the level's number: level 5 lies beyond a pass
// level below 5, so it ends in Win and not in Win2.
TEST(LegacyWin, ALevelPlayedAheadOfThePassLevelIsNoReplay) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}), 5);
  ASSERT_EQ(UserData::DB_SelectLevel.Get(), 5);
  ASSERT_LT(UserData::DB_PassLevel.Get(), 5);
  for (int i = 0; i < 50; ++i) legacy::TheLevel().gameUI->RefreshTargetNumber_FlyEnd({}, "A");
  ASSERT_TRUE(legacy::TheLevel().gameManager->isWin);
  game.Run(0.6f);
  ASSERT_TRUE(legacy::TheLevel().gameUI->winSkill);
  EXPECT_EQ(GameManager::gameEndState, GameEndState::Win);
}

TEST(LegacyWin, TheWinPanelNamesTheLevelWonAndOnlyThenTheNextIsSelected) {
  TestGame game;
  game.Do("set tilvaPassLevel 5");
  game.Do("legacy 5");
  for (int i = 0; i < 200; ++i) legacy::TheLevel().gameUI->RefreshTargetNumber_FlyEnd({}, "");
  ASSERT_TRUE(legacy::TheLevel().gameManager->isWin);
  game.Run(0.6f);
  ASSERT_TRUE(legacy::TheLevel().gameUI->winSkill);
  EXPECT_EQ(UserData::DB_SelectLevel.Get(), 5) << "through the bonus";
  ASSERT_TRUE(game.RunUntil([] {
    const MyUIBase* win = MyUiManager::GetUI("WINUIPanel");
    return win != nullptr && win->isOpenIng();
  }));
  // Read before any more time runs. The selected level moves from 5 to 6 within the next tenth of
  // a second, and the panel has to name the level just won.
  EXPECT_THAT(VisibleTexts(), testing::Contains("Level 5"));
  game.Run(0.1f);
  EXPECT_EQ(UserData::DB_SelectLevel.Get(), 6);
}

TEST(LegacyGoals, AnUrchinLevelQueuesTheUrchinsItStillWantsOnceAMoveHasSettled) {
  // None stand on the board, and the goal wants more.
  LegacyGame game(LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}, 7));
  game.Do("settle");
  ASSERT_FALSE(legacy::TheLevel().poolManager->PDCon("YU"));
  // Rows count from the bottom, while the strings list the top row first. This swaps the "E" in
  // the middle of "CAEAB" with the "A" under it in "DEABC", which puts three "A" side by side.
  game.Do("swap 2 2 1 2");
  game.Do("settle");
  // The urchins are queued only after the move has settled, so the game runs on a little before
  // the board is searched for them.
  game.Run(0.6f);
  EXPECT_TRUE(legacy::TheLevel().poolManager->PDCon("YU")) << "the refills bring urchins";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyWin, AFirstClearIsStoredAsItIsWonAndTheRatingPromptStillComesOnLevelTen) {
  TestGame game;
  game.Do("set tilvaPassLevel 10");
  // The process id in the name keeps test runs going on at the same time from writing to each
  // other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("legacy-level-{}.txt", getpid());
  // The stream is a temporary that closes at the end of this statement, so the whole level is on
  // disk before the command below reads it.
  std::ofstream(file) << LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}).dump();
  game.Do(fmt::format("legacy {} 10", file.string()));
  std::filesystem::remove(file);
  GameUI& ui = *legacy::TheLevel().gameUI;
  for (int i = 0; i < 50; ++i) ui.RefreshTargetNumber_FlyEnd({}, "A");
  ASSERT_TRUE(legacy::TheLevel().gameManager->isWin);
  const auto expect_the_win = [] {
    EXPECT_EQ(UserData::DB_PassLevel.Get(), 11);
    EXPECT_EQ(UserData::DB_NewStar.Get(), 1);
    EXPECT_EQ(UserData::DB_QelStarBoxCount.Get(), 1);
  };
  // Well under the half second before the win sequence starts, so pass level 11, the star and the
  // chest must have been stored when the last goal was met.
  game.Run(.1f);
  {
    SCOPED_TRACE("before the bonus");
    expect_the_win();
  }
  ASSERT_TRUE(game.RunUntil([] { return !PanelNames().empty(); }));
  EXPECT_THAT(PanelNames(), testing::ElementsAre("HaoPing1Pane"));
  // Closing the prompt brings up the win panel, so the prompt holds the panel back but does not
  // replace it.
  game.Do("key Escape");
  EXPECT_THAT(PanelNames(), testing::ElementsAre("WINUIPanel"));
  SCOPED_TRACE("on the win panel, which books nothing twice");
  expect_the_win();
}

// Reads the log of sounds in the order they were played. The clip of a special being made may be
// heard during play, so such clips count against the test only once the bonus has sent its first
// move.
TEST(LegacyWin, TheBonusSetsItsLineAndBombSpecialsOffWithoutTheirMakingSounds) {
  // On this seed the first level is won with six moves left, which the bonus sends as row, column and bomb
  // specials; a colour bomb or an L would still sound.
  TestGame game(HeadlessOptions{.seed = 3});
  game.Do("legacy 1");
  ASSERT_TRUE(game.Ask("autoplay")["won"]);
  game.Do("wait 5");
  bool won = false;
  int sent = 0;
  std::vector<std::string> made;
  const auto heard = game.Ask("sounds");
  for (const auto& sound : heard["sounds"]) {
    const std::string clip = sound["clip"];
    // A clip without a folder keeps its whole name, since rfind then gives npos and adding one
    // wraps round to 0.
    const std::string name = clip.substr(clip.rfind('/') + 1);
    won = won || name == "ui_win";
    // Counts only after the win sound, so the same clip heard earlier in play is not taken for a
    // move sent by the bonus.
    if (won && name == "madness_collect_fly") ++sent;
    if (sent > 0 && (name == "hvcreate2" || name == "tnt2")) made.push_back(name);
  }
  // Also guards the seed: if the autoplay ever leaves another number of moves, this fails and the
  // seed has to be chosen again.
  EXPECT_EQ(sent, 6);
  EXPECT_THAT(made, IsEmpty());
}

TEST(LegacyWin, ALevelOfTypeElevenIsWonByALastMoveThatCreditsNothing) {
  // The line of "A" that the last move makes is no goal of the level.
  auto level = LevelOf({"ABCDE", "BCDEA", "CAEAB", "DEABC", "EABCD"}, 11, 1);
  level["Objective"]["target"] = nlohmann::ordered_json::parse(R"([{"NGB": 5}])");
  LegacyGame game(level);
  game.Do("settle");
  GameUI& ui = *legacy::TheLevel().gameUI;
  game.Do("swap 2 2 1 2");
  EXPECT_EQ(DataManager::moveStep(), 0);
  ASSERT_TRUE(game.RunUntil([&ui] { return ui.winSkill; }, 10)) << "the win begins once the board settles";
  // Running out of moves is how a level of this type is won, so the offer for more moves must not
  // open.
  EXPECT_EQ(MyUiManager::GetUI(panel::kOutOfMoves), nullptr);

  EXPECT_TRUE(game.RunUntil([] { return MyUiManager::GetUI("WINUIPanel") != nullptr; }, 10));
}

TEST(LegacyWin, TheBonusOfTypeElevenPaysTheCountOfTheFirstGoalAsShown) {
  auto level = LevelOf({"ABCDE", "BCDEA", "CDEAB", "DEABC", "EABCD"}, 11, 2);
  level["Objective"]["target"] = nlohmann::ordered_json::parse(R"([{"A": 7}])");
  LegacyGame game(level);
  game.Do("settle");
  GameUI& ui = *legacy::TheLevel().gameUI;
  // Uses up the two moves without swapping a piece, so the goal for "A" still stands at 7 when the
  // bonus reads it, and 7 is also what is paid in coins.
  for (int move = 0; move < 2; ++move) legacy::TheLevel().gameManager->ObjWait();
  ASSERT_TRUE(game.RunUntil([&ui] { return ui.winSkill; }, 10));
  // It ends at once, with no special on the board and no move left.
  EXPECT_EQ(ui.NewTargetWinText->text(), "7");
  EXPECT_EQ(GameManager::gameEndData.coin, 7);
}

TEST_F(LegacyScreen, ASkipPaysFiveForEachSpecialAndMoveLeftOnTopOfTheCoinsCountedAndActsOnce) {
  // Win() is entered directly, without meeting the goals, so the test alone decides how many
  // moves, specials and counted coins the skip finds.
  legacy::TheLevel().gameManager->isWin = true;
  ui().Win();
  DataManager::SetMoveStep(3);
  for (const int col : {0, 4})
    legacy::TheLevel().objGeneration->At(0, col)->data.skillType = SkillType::H_SKILL;
  ui().ShowWinNumber(10);
  ui().NewTargetWinNumber = 10;
  ui().ClickSkip();
  // Two specials and three moves at five coins each make 25, and the 10 already counted bring it
  // to 35. A skip that acted twice would go past that.
  EXPECT_EQ(GameManager::gameEndData.coin, (2 + 3) * 5 + 10);
  EXPECT_TRUE(legacy::TheLevel().gameManager->isSkip);
  ui().ClickSkip();
  EXPECT_EQ(GameManager::gameEndData.coin, 35) << "a second skip adds nothing";
}

TEST_F(LegacyScreen, TheFlightWaitOnlyMovesForward) {
  const double now = Ulti::gethaomiao();
  legacy::TheLevel().gameManager->SetWinflytime(1350);
  // The tolerance of 20 covers the time that passes between reading the clock and the call.
  // Setting 0 asks for a moment earlier than the one stored, so the later one must stay.
  EXPECT_NEAR(legacy::TheLevel().gameManager->winflytime, now + 1350, 20);
  legacy::TheLevel().gameManager->SetWinflytime(0);
  EXPECT_NEAR(legacy::TheLevel().gameManager->winflytime, now + 1350, 20)
      << "a coin that lands does not cut the wait short";
}

TEST_F(LegacyScreen, ABoosterIsSelectedByATapAndDeselectedByAnother) {
  UserData::DB_PassLevel.Set(30);
  UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, true, 2);
  ui().RefreshPropsSkill();
  PropsSkill& hammer = *ui().propsSkills[0];
  EXPECT_FALSE(hammer.lockObj->IsActive());
  EXPECT_EQ(hammer.countText->text(), "2");
  // The same tap handler does both: the first tap arms the booster and opens the banner, and the
  // second, with the booster armed, undoes both.
  hammer.ClickPropsSkill();
  EXPECT_TRUE(legacy::TheLevel().gameManager->propsSkillReadyIng);
  EXPECT_TRUE(ui().propsSkillBG->object().IsActive());
  EXPECT_EQ(ui().GetCurrentPropsSkillType(), PropsSkillType::PropsSkill_0);
  hammer.ClickPropsSkill();
  EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillReadyIng);
  EXPECT_FALSE(ui().propsSkillBG->object().IsActive());
}

TEST_F(LegacyScreen, ABoosterFiresOnTheNextPieceTappedAndCostsOneOfItsStockButNoMove) {
  constexpr PropsSkillType kHammer = PropsSkillType::PropsSkill_0;
  const struct {
    const char* name;
    int level;
    int stockAfter;
  } kCases[] = {
      {"a hammer costs one", 30, 1},
      {"the level that brings it lends it", UserData::GetPropsOpenLevel(kHammer), 2},
  };
  UserData::DB_PassLevel.Set(30);
  game.Do("settle");
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    UserData::DB_SelectLevel.Set(test.level);
    // With true, DB_PropsSkill adds its last argument; without it, the stock is only read. Adding
    // 2 less what is held gives each round a stock of 2, whatever the round before spent: after
    // the first, 2 - 1 = 1 is added.
    UserData::DB_PropsSkill(kHammer, true, 2 - UserData::DB_PropsSkill(kHammer));
    ui().RefreshPropsSkill();
    ui().propsSkills[0]->ClickPropsSkill();
    ASSERT_TRUE(legacy::TheLevel().gameManager->propsSkillReadyIng);
    // The reference is held across the hit so that the piece can still be asked afterwards whether
    // it is on the board. It is null if the cell was empty.
    const Ref<Obj> hit = legacy::TheLevel().objGeneration->At(4, 4);
    game.Do("poke 4 4");
    EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillReadyIng) << "the banner closes";
    game.Do("settle");
    EXPECT_TRUE(!hit || !hit->IsOnBoard()) << "the hammer took its piece";
    // All 20 moves are left after each round, so firing a booster does not pass for a swap.
    EXPECT_EQ(DataManager::moveStep(), 20);
    EXPECT_EQ(UserData::DB_PropsSkill(kHammer), test.stockAfter);
  }
}

TEST_F(LegacyScreen, ABoosterOutOfStockShowsItsBadgeAtNoughtUnderTheBuyMark) {
  constexpr PropsSkillType kHammer = PropsSkillType::PropsSkill_0;
  UserData::DB_PassLevel.Set(30);
  UserData::DB_SelectLevel.Set(30);
  // Adding the negative of what is held brings the stock to exactly nought. The count badge must
  // still show then, with the buy mark beside it, and the mark must go once three are added.
  UserData::DB_PropsSkill(kHammer, true, -UserData::DB_PropsSkill(kHammer));
  PropsSkill& hammer = *ui().propsSkills[0];
  hammer.RefreshCount();
  EXPECT_TRUE(hammer.redObj->IsActive());
  EXPECT_EQ(hammer.countText->text(), "0");
  EXPECT_TRUE(hammer.addObj->IsActive());
  UserData::DB_PropsSkill(kHammer, true, 3);
  hammer.RefreshCount();
  EXPECT_TRUE(hammer.redObj->IsActive());
  EXPECT_EQ(hammer.countText->text(), "3");
  EXPECT_FALSE(hammer.addObj->IsActive());
}

TEST_F(LegacyScreen, ABoosterIsLockedBeforeItsLevelAndFreeOnIt) {
  UserData::DB_PassLevel.Set(10);
  UserData::DB_SelectLevel.Set(12);
  PropsSkill& torpedo = *ui().propsSkills[2];
  torpedo.RefreshCount();
  EXPECT_TRUE(torpedo.lockObj->IsActive());
  EXPECT_EQ(torpedo.lvText->text(), "Lv.14");
  // The pass level stays at 10 throughout, so the lock opens because of the selected level alone:
  // 12 lies below 14, and 14 reaches it.
  UserData::DB_SelectLevel.Set(14);
  torpedo.RefreshCount();
  EXPECT_FALSE(torpedo.lockObj->IsActive());
  EXPECT_TRUE(torpedo.isUn);
  torpedo.ClickPropsSkill();
  EXPECT_TRUE(legacy::TheLevel().gameManager->propsSkillReadyIng)
      << "the level that brings it lets it be used without stock";
}

// Confirming the shuffle spends stock and counts towards a cat task only if the board is really
// shuffled. Each round starts with a stock of 2 and the task at nought, so a refused shuffle must
// leave 2 and 0.
TEST_F(LegacyScreen, TheShuffleIsChargedOnlyWhenTheBoardIsShuffled) {
  constexpr PropsSkillType kShuffle = PropsSkillType::PropsSkill_3;
  constexpr int kIntroduction = 19;
  const struct {
    const char* name;
    int level;
    bool refused;
    int stockAfter, tasksAfter;
  } kCases[] = {
      {"a shuffle costs one", 20, false, 1, 1},
      {"the level that brings it shuffles for free", kIntroduction, false, 2, 1},
      {"a pan that has just broken refuses it", 20, true, 2, 0},
  };
  UserData::DB_PassLevel.Set(30);
  game.Do("settle");
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    UserData::DB_SelectLevel.Set(test.level);
    UserData::DB_PropsSkill(kShuffle, true, 2 - UserData::DB_PropsSkill(kShuffle));
    game.store().SetInt("tilvaCatTaskValue7", 0);
    // Ties the task type to a task of the same id, whose progress is kept under the store key
    // cleared above. Without it a shuffle would have no task to count for.
    CatTaskManager::instance->type_key_Dic["7"] = {"7"};
    ui().RefreshPropsSkill();

    PropsSkill& shuffle = *ui().propsSkills[3];
    ASSERT_EQ(shuffle.propsSkillType, kShuffle);
    shuffle.ClickPropsSkill();
    EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillReadyIng) << "the shuffle waits for no piece";
    Skill4Panel* panel = MyUiManager::GetUI<Skill4Panel>();
    ASSERT_NE(panel, nullptr);
    // Gives the panel time to finish opening before it is confirmed.
    game.Run(0.5);
    // nttime holds when a pan last broke. Setting it to the present moment makes the shuffle
    // refuse, and 0 puts it far enough back to let it through.
    legacy::TheLevel().gameManager->nttime = test.refused ? Ulti::gethaomiao() : 0;
    panel->ClickOKUseSKill();
    EXPECT_EQ(legacy::TheLevel().gameManager->shufflePlayIng, !test.refused);
    EXPECT_EQ(UserData::DB_PropsSkill(kShuffle), test.stockAfter);
    EXPECT_EQ(game.store().GetInt("tilvaCatTaskValue7"), test.tasksAfter);
    EXPECT_EQ(legacy::TheLevel().gameManager->selectObj, nullptr);
    EXPECT_TRUE(panel->IsClosing() || !panel->isOpenIng());
    // Lets the shuffle end before the next round, which checks shufflePlayIng again and needs a
    // board at rest.
    game.Do("settle");
  }
}

TEST_F(LegacyScreen, TheShuffleButtonWithoutStockOpensTheShop) {
  UserData::DB_PassLevel.Set(30);
  UserData::DB_SelectLevel.Set(20);
  UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true,
                          -UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3));
  ui().RefreshPropsSkill();
  ui().propsSkills[3]->ClickPropsSkill();
  // With nothing in stock the tap goes straight to the shop, so the confirm panel is never created
  // and GetUI gives null.
  EXPECT_EQ(MyUiManager::GetUI<Skill4Panel>(), nullptr);
  EXPECT_NE(MyUiManager::GetUI(panel::kBoosterShop), nullptr);
}

// Boots the game without starting a legacy level, so the panel has no board to act on. Confirming
// must neither fail nor take from the stock of 2.
TEST(LegacyShufflePanel, WithoutALegacyLevelTheConfirmDoesNothing) {
  TestGame game;
  game.Boot();
  UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, 2);
  Skill4Panel& panel = MyUiManager::OpenUI<Skill4Panel>();
  game.Run(0.5);
  panel.ClickOKUseSKill();
  EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3), 2);
}

// Checks both sides of the limit: 11 moves left keep the offer hidden, and 10 bring it up.
TEST_F(LegacyScreen, TheFreeColourBombIsOfferedAtTenMovesLeft) {
  DataManager::SetMoveStep(11);
  ui().PD_AdFreeCSkillIsShow({540, 900});
  EXPECT_FALSE(ui().AdFreeC_SkillObj->IsActive());
  DataManager::SetMoveStep(10);
  ui().PD_AdFreeCSkillIsShow({540, 900});
  EXPECT_TRUE(ui().AdFreeC_SkillObj->IsActive());
}

}  // namespace
}  // namespace tilva::legacy
