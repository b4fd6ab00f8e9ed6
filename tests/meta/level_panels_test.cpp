/*
 * Drives the panels around a level: a test writes the player's records with Store, opens a panel
 * by name, presses its buttons and reads back texts, panels and stored keys. Empty scenes are
 * registered for the level and both maps, so a way out can be checked by the name of the scene it
 * loads, with nothing running there to change the records. Records and static members last from
 * one pass of a loop to the next unless the test resets them, so the order of passes and table
 * rows can matter.
 */
#include "engine/core/scene.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "level/screen/top_bar.h"
#include "meta/level_entry/play_panel.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The panels before and after a level, between empty scenes.
class LevelPanelsTest : public ScreenTest {
 protected:
  LevelPanelsTest() { Boot(); }

  // Kept apart from the constructor because a test that restarts the game has to boot it and
  // register the empty scenes again.
  void Boot() {
    game.Boot();
    for (const char* scene : {"tilvamatch3", "fishmap", "HomeMap"}) RegisterScene(scene, [](Object&) {});
  }

  // With no selection the player is at the pass level itself. A lower selection stands for a
  // replay: AtLevel(27, 5) plays level 5 again with 27 as the next new one.
  void AtLevel(int pass_level, int selected = 0) {
    Store("tilvaPassLevel", pass_level);
    Store("tilvaSelectLevel", selected > 0 ? selected : pass_level);
  }

  // Runs the game long enough for a transition to finish before the name is read.
  std::string SceneAfterLoading() {
    game.Run(1.5);
    return LoadedSceneName();
  }
};

TEST_F(LevelPanelsTest, EveryPanelOpensAndCanBeLeft) {
  // Loops over a copy, so that opening panels and restarting the game cannot disturb the list
  // being walked.
  for (const PanelKind& kind : std::vector(MyUiManager::Registered())) {
    SCOPED_TRACE(kind.name);
    // The exit panel belongs to a level, so the current scene has to be one before it opens.
    if (kind.name == panel::kExitLevel) Transition::currentSceneType = SceneType::tilvamatch3;
    Open(kind.name);
    EXPECT_THAT(PanelNames(), Contains(kind.name));
    Back();
    game.Run(3);
    EXPECT_THAT(PanelNames(), Not(Contains(kind.name)));
    // Closing one panel may bring up another, so each kind gets a fresh game.
    game.Restart();
    Boot();
  }
}

TEST_F(LevelPanelsTest, BoostersUnlockWithAGiftOnceAndTheVideoComesWithThem) {
  AtLevel(10);
  Open("PlayPanel");
  Press("PlayPanel/bomb");
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_THAT(ButtonNames(), Not(Contains("PlayPanel/video")));

  AtLevel(11);
  // The first opening at level 11 gives the booster and the second must not: the stock reads 1
  // both times.
  for (int opening = 0; opening < 2; ++opening) {
    Back();
    Open("PlayPanel");
    EXPECT_THAT(ButtonNames(), Contains("PlayPanel/video"));
    EXPECT_EQ(Stored("tilvaPlayPropsSkill2"), 1);
  }
}

TEST_F(LevelPanelsTest, TheUnlockLevelIsToldOnlyWhileNoBoosterCanBePicked) {
  AtLevel(7);
  Open("PlayPanel");
  EXPECT_THAT(VisibleTexts(), Contains("Boosters unlock at level 11"));
  Back();
  // Still at level 7, but one booster in stock is enough to replace the hint with the invitation
  // to choose.
  Store("tilvaPlayPropsSkill2", 1);
  Open("PlayPanel");
  EXPECT_THAT(VisibleTexts(), Not(Contains("Boosters unlock at level 11")));
  EXPECT_THAT(VisibleTexts(), Contains("Choose boosters"));
  Press("PlayPanel/colour_ball");
  // Picking the booster takes its stock number off the panel, so the text "1" is gone.
  EXPECT_THAT(VisibleTexts(), Not(Contains("1")));
}

TEST_F(LevelPanelsTest, EnteringTakesThePickedBoostersAndALifeUnlessAVideoPays) {
  // The video pass has to come first, because the lives are not reset between passes: it leaves 5,
  // and the paid entry then takes them to 4.
  for (const bool by_video : {true, false}) {
    AtLevel(30);
    Store("tilvaCrownNumber", 1);
    for (const char* stock : {"tilvaPlayPropsSkill0", "tilvaPlayPropsSkill1", "tilvaPlayPropsSkill2"})
      Store(stock, 2);
    Open("PlayPanel");
    // The rocket is pressed twice, which picks it and drops it again. It is therefore missing from
    // the list below and its stock stays at 2.
    for (const char* booster : {"colour_ball", "rocket", "bomb", "rocket"})
      Press(std::string("PlayPanel/") + booster);
    // The second tap must not charge again: the stock goes from 2 to 1, not to 0.
    DoubleTap(by_video ? "PlayPanel/video" : "PlayPanel/play");
    WatchVideo();
    EXPECT_EQ(SceneAfterLoading(), "tilvamatch3");
    EXPECT_THAT(DataManager::playUsePropsList,
                ElementsAre(PlayPropsSkillType::PlayPropsSkill_0, PlayPropsSkillType::PlayPropsSkill_2));
    EXPECT_EQ(Stored("tilvaPlayPropsSkill0"), 1);
    EXPECT_EQ(Stored("tilvaPlayPropsSkill1"), 2);
    EXPECT_EQ(UserData::GetUserLoveCount(), by_video ? 5 : 4);
    // Puts the flag back to false while reading it, so the video pass cannot make the next one
    // look paid by video.
    EXPECT_EQ(std::exchange(DataManager::adPlay, false), by_video);
    EXPECT_EQ(GameManager::playCrown, !by_video);
  }
}

TEST_F(LevelPanelsTest, ATimedBoosterCountsDownAndCannotBePicked) {
  AtLevel(12);
  Store("tilvaPlayPropsSkill1", 1);
  // The 62 are minutes, shown as 1 hour and 2 minutes. While they run the rocket cannot be picked,
  // even with one in stock.
  UserData::addTimeSkill(11, 62);
  Open("PlayPanel");
  EXPECT_THAT(VisibleTexts(), Contains("01:02:00"));
  Press("PlayPanel/rocket");
  Press("PlayPanel/play");
  EXPECT_THAT(DataManager::playUsePropsList, IsEmpty());
}

TEST_F(LevelPanelsTest, OneDroppedLevelIsSkippedAndAReplayKeepsItsNumber) {
  AtLevel(12);
  Store("tilvadroplevel12", 1);
  Store("tilvadroplevel13", 1);
  Open("PlayPanel");
  // Level 12 is dropped, so the panel moves on to 13 and stops there, although 13 is marked as
  // dropped too.
  EXPECT_THAT(VisibleTexts(), Contains("Level 13"));
  PlayPanel::instance->SetSelectLeve(5);
  EXPECT_THAT(VisibleTexts(), Contains("Level 5"));
  Press("PlayPanel/play");
  EXPECT_EQ(Stored("tilvaSelectLevel"), 5);
  // The replay changes the selected level alone; the pass level keeps the 13 reached by the skip.
  EXPECT_EQ(Stored("tilvaPassLevel"), 13);
}

TEST_F(LevelPanelsTest, TheCrownBarMovesFromWhatItShowedLast) {
  const struct {
    int last, crowns;
    const char *at_first, *in_the_end;
  } cases[] = {{1, 2, "1/3", "2/3"}, {3, 0, "1/3", "0/3"}, {4, 5, "3/3", "3/3"}};
  AtLevel(21);
  for (const auto& test : cases) {
    Store("tilvaCrownNumberState", test.last);
    Store("tilvaCrownNumber", test.crowns);
    MyUiManager::OpenUI<PlayPanel>();
    // Read before game.Run lets the bar move.
    EXPECT_THAT(VisibleTexts(), Contains(test.at_first));
    game.Run(1);
    EXPECT_THAT(VisibleTexts(), Contains(test.in_the_end));
    // The real count is remembered, not the capped one: 5 is stored although the bar reads 3/3.
    EXPECT_EQ(Stored("tilvaCrownNumberState"), test.crowns);
    Back();
  }
  Open("CrownPanel");
  game.Run(0.1);
  // The 5 comes from the last row of the table.
  EXPECT_EQ(Stored("tilvaLastCrownNumber"), 5);
}

TEST_F(LevelPanelsTest, AWinIsBookedOnceAndOnlyAFirstOneIsHandedToTheHome) {
  const struct {
    int pass_level, selected, pass_level_then, coins, star, crowns;
  } cases[] = {{15, 15, 16, 150, 1, 0},
               {20, 20, 21, 0, 1, 0},
               {29, 29, 30, 150, 1, 1},
               {27, 5, 27, 0, 0, 1},
               {20000, 20000, 20000, 0, 1, 1}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.selected);
    // The rows share one store, so what the previous win booked is cleared first.
    for (const char* key :
         {"tilvaquenbrol_MainCoin", "tilvaquenbrol_MainStar", "tilvaCrownNumber", "tilvaNewStar"}) {
      Store(key, 0);
    }
    Store("tilvaQelLoveCount", 5);
    AtLevel(test.pass_level, test.selected);
    Open("WINUIPanel");
    // The second opening must book nothing more: the lives end at 6, not 7.
    Open("WINUIPanel");
    // The star column doubles as the number of video buttons: one after a first win, none after a
    // replay.
    EXPECT_EQ(std::ranges::count(ButtonNames(), "WINUIPanel/video"), test.star);
    Back();
    EXPECT_EQ(SceneAfterLoading(), "fishmap");
    EXPECT_EQ(Stored("tilvaPassLevel"), test.pass_level_then);
    EXPECT_EQ(Stored("tilvaquenbrol_MainCoin"), test.coins);
    EXPECT_EQ(Stored("tilvaquenbrol_MainStar"), test.star);
    EXPECT_EQ(Stored("tilvaCrownNumber"), test.crowns);
    EXPECT_EQ(Stored("tilvaNewStar"), 1);
    EXPECT_EQ(Stored("tilvaQelLoveCount"), 6);
  }
}

TEST_F(LevelPanelsTest, TheCoinsOfAWinAreHandedOverAsThePanelShowsThemAndPaidOnce) {
  Store("tilvaCoin", 10);
  Store("tilvaquenbrol_MainCoin", 40);
  AtLevel(15);
  Open("WINUIPanel");
  EXPECT_EQ(Stored("tilvaquenbrol_MainCoin"), 40 + 150) << "what an earlier win left is kept";
  EXPECT_EQ(Stored("tilvaquenbrol_MainStar"), 1);
  // As a kill on the panel would, then two starts.
  for (int start = 0; start < 2; ++start) {
    // The panel is never closed, so the coins can have been saved only by its opening. Boot is not
    // called again, so the empty fishmap is not registered after the restart.
    game.Restart();
    game.Do("scene fishmap");
    game.Run(8);
    // The first start pays 10 + 40 + 150 = 200. The second finds nothing owed and leaves the sum
    // alone.
    EXPECT_EQ(Stored("tilvaCoin"), 10 + 40 + 150);
    EXPECT_EQ(Stored("tilvaquenbrol_MainCoin"), 0);
  }
}

TEST_F(LevelPanelsTest, OnlyAWholeVideoDoublesTheCoinsOfAWeekendWin) {
  // Four days of 86400 seconds, which bring the clock to a weekend.
  game.Do("clock 345600");
  AtLevel(5);
  Open("WINUIPanel");
  EXPECT_EQ(Stored("tilvaZhouMoKey"), 1);
  Press("WINUIPanel/video");
  // Closes the video before its end; both buttons have to come back and no coins are added.
  Back();
  game.Run(0.5);
  EXPECT_THAT(ButtonNames(), IsSupersetOf({"WINUIPanel/continue", "WINUIPanel/video"}));
  Press("WINUIPanel/video");
  WatchVideo();
  // The 150 coins of the win, doubled.
  EXPECT_EQ(Stored("tilvaquenbrol_MainCoin"), 300);
  EXPECT_EQ(SceneAfterLoading(), "fishmap");
}

TEST_F(LevelPanelsTest, EveryWayOutOfTheRatingPromptLeadsToTheWinPanel) {
  for (int answers = 0; answers < 3; ++answers) {
    Open("HaoPing1Pane");
    // The first pass leaves with Back and the other two rate, so the two stored values below add
    // up to 0, 1 and 2.
    answers == 0 ? Back() : Press("HaoPing1Pane/rate");
    EXPECT_THAT(PanelNames(), ElementsAre("WINUIPanel"));
    EXPECT_EQ(Stored("tilvaqelHaoPing1Pane") + Stored("tilvaqelHaoPing1Pane2"), answers);
    // Closed directly, so that the next pass starts with no panel open.
    MyUiManager::CloseUI(*MyUiManager::GetUI(panel::kWin));
  }
  EXPECT_EQ(Stored("tilvatodayHaoping20270302"), 1);
}

TEST_F(LevelPanelsTest, GivingUpAlternatesTheOffersButBackOverTheCoinShopGivesUpNothing) {
  for (const char* offer : {"HotGift1Pane", "HotGift2Pane", "HotGift1Pane"}) {
    Open("LoseBuyStepPanel");
    // There are too few coins for the moves, so this opens the coin shop. The first Back closes
    // just the shop, and the second declines the moves and brings up the offer.
    Press("LoseBuyStepPanel/buy");
    Back();
    EXPECT_THAT(PanelNames(), ElementsAre("LoseBuyStepPanel"));
    Back();
    EXPECT_THAT(PanelNames(), ElementsAre(offer));
    Back();
  }
}

TEST_F(LevelPanelsTest, TheMovesVideoUsesUpTheAllowanceEvenWhenClosedEarly) {
  // One video is allowed. Closing it early still uses it up, so the panel opens again without its
  // video button.
  UI_Top_Auto::vmaxcount = 1;
  Open("LoseBuyStepPanel");
  Press("LoseBuyStepPanel/video");
  Back();
  EXPECT_THAT(PanelNames(), ElementsAre("LoseBuyStepPanel"));
  Open("LoseBuyStepPanel");
  EXPECT_THAT(ButtonNames(), ElementsAre("LoseBuyStepPanel/close", "LoseBuyStepPanel/buy"));
}

TEST_F(LevelPanelsTest, ALostReplayClearsTheCrownsAndRetriesThePassLevel) {
  AtLevel(29, 5);
  Store("tilvaCrownNumber", 3);
  Open("LosePanel");
  Press("LosePanel/retry");
  EXPECT_EQ(Stored("tilvaCrownNumber"), 0);
  // The lost level was a replay of 5, yet the retry selects 29, the pass level.
  EXPECT_EQ(Stored("tilvaSelectLevel"), 29);
  EXPECT_EQ(GameManager::gameEndState, GameEndState::Restart);
}

TEST_F(LevelPanelsTest, OneLevelADayCanBeSkipped) {
  AtLevel(7);
  Store("tilvaCoin", 2500);
  Open("SkipGKPanel");
  // Two taps skip one level: the pass level goes from 7 to 8 and the price of 1000 is taken once,
  // leaving 1500 of 2500.
  DoubleTap("SkipGKPanel/buy");
  EXPECT_EQ(SceneAfterLoading(), "fishmap");
  Open("SkipGKPanel");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Current level: 8", "Skips left today: 0"}));
  // With no skip left today neither button does anything, so the coins stay at 1500.
  Press("SkipGKPanel/buy");
  Press("SkipGKPanel/video");
  EXPECT_EQ(Stored("tilvaCoin"), 1500);

  // A day later the panel that is still open offers a skip again, and the video takes the pass
  // level from 8 to 9.
  game.Do("clock 86400");
  Press("SkipGKPanel/video");
  WatchVideo();
  EXPECT_EQ(Stored("tilvaPassLevel"), 9);
}

TEST_F(LevelPanelsTest, TheLadderPaysCatFoodAndEndsAfterItsLastLevel) {
  Store("tilvamyhdlevelindex", 299);
  Open("huodong100Panel");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Level 299", "291", "300"}));
  Press("huodong100Panel/play");
  EXPECT_EQ(SceneAfterLoading(), "tilvamatch3");
  EXPECT_TRUE(LevelManager::hd100);

  Open("huodong100winPanel");
  // The double tap must advance the ladder by one level, from 299 to 300.
  DoubleTap("huodong100winPanel/continue");
  EXPECT_EQ(SceneAfterLoading(), "tilvamatch3");
  EXPECT_EQ(Stored("tilvaSelectLevel"), 300);
  Open("huodong100winPanel");
  Press("huodong100winPanel/video");
  WatchVideo();
  EXPECT_EQ(SceneAfterLoading(), "HomeMap");
  // The sum of both wins, the first left by continue and the second by video.
  EXPECT_EQ(Stored("tilvaCatFoodCount"), 4);

  Open("huodong100Panel");
  Press("huodong100Panel/play");
  // After level 300 there is nothing left to play, so the play button leads home.
  EXPECT_EQ(SceneAfterLoading(), "HomeMap");
}

}  // namespace
}  // namespace tilva
