/*
 * Plays the hub scene as a player would: the tests write values to the store, boot or restart the
 * game, press buttons or call the hub's own methods, then read back stored counts, labels and open
 * panels. HubFeaturesTest prepares the store that the hub tests start from, and HubReturnTest adds
 * a finished level whose result reaches the hub through static fields. Since the store outlives a
 * restart, rewards are measured as differences from a baseline. The cat task test at the end needs
 * no hub screens and drives its manager directly.
 */
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "foundation/network/addresses.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/store/store_seams.h"
#include "foundation/widgets/progress_bar.h"
#include "home/hub/fish_tasks.h"
#include "home/hub/hub.h"
#include "meta/banks/banks.h"
#include "meta/cat/cat_tasks.h"
#include "meta/settings/settings_panel.h"
#include "meta/vip/vip.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::Not;

// One day's claims add up to 500 coins, so the ten-day test expects 5000.
constexpr int kFishTaskCoins = 50 + 150 + 300;
constexpr int kDays = 10;

/// A VIP of level 40 in the hub.
class HubFeaturesTest : public ScreenTest {
 protected:
  HubFeaturesTest() : ScreenTest("HomeMap") {
    // These values are stored before a test body runs; tests that need another level overwrite
    // tilvaPassLevel themselves.
    Store("tilvafishgame", 1);
    Store("tilvaPassLevel", 40);
    Store("tilvapayvipfish", 1);
    Store("tilvaqelSignOk", 1);
  }

  void FeedTheFish() {
    // Each counter is set to exactly its target rather than increased, so a task of 5 feedings
    // stores 5 under tilvafishrenwudb5. Calling this again leaves the counters at their targets.
    for (const FishTask& task : kFishTasks)
      Store(fmt::format("tilvafishrenwudb{}", task.feedings), task.feedings);
  }

  /// Every claim of the day, each pressed twice.
  void ClaimEverything() {
    Open("RenwuPanel");
    // The second pass presses rows that have just been claimed. If one paid again, the totals at
    // the end of the ten-day test would be too high.
    for (int twice = 0; twice < 2; ++twice) {
      for (const Ref<fishrenwu>& row : MyUiManager::GetUI<RenwuPanel>()->Myfishrenwu) row->clickR();
    }
    Back();
    Open("vipPanel");
    for (int twice = 0; twice < 2; ++twice) MyUiManager::GetUI<vipPanel>()->clicklingqu();
    Back();
  }

  /// The boosters of both kinds that the player holds.
  int Boosters() {
    int count = 0;
    // Sums six counters under each of two key prefixes, so the result does not depend on which
    // boosters a reward happens to pick.
    for (int booster = 0; booster < 6; ++booster) {
      count += Stored(fmt::format("tilvaPropsSkill{}", booster)) +
               Stored(fmt::format("tilvaPlayPropsSkill{}", booster));
    }
    return count;
  }
};

TEST_F(HubFeaturesTest, FishTasksAndTheVipBoostersPayOnceADayOverTenDaysWithRestarts) {
  game.Boot();
  // The baselines are read after the boot, so that whatever the store holds by then is not taken
  // for a reward.
  const int coins = UserData::DB_Coin.Get();
  const int boosters = Boosters();
  for (int day = 0; day < kDays; ++day) {
    SCOPED_TRACE(day);
    FeedTheFish();
    // The check is true while something waits to be claimed and must turn false once the claims
    // are made, together with the red dot.
    EXPECT_TRUE(LevelSceneUI::instance->checkreturnweiyu());
    ClaimEverything();
    EXPECT_FALSE(LevelSceneUI::instance->checkreturnweiyu());
    EXPECT_FALSE(LevelSceneUI::instance->tiphongdianrenwufish->IsActive());
    // A restart the same day pays nothing more, even with the fish fed again.
    game.Restart();
    game.Run(3);
    FeedTheFish();
    ClaimEverything();
    // Moves the clock on by 86400 seconds, one whole day, so that the next round of the loop finds
    // the claims open again.
    game.Do("clock 86400");
    game.Run(2);
  }
  EXPECT_EQ(UserData::DB_Coin.Get() - coins, kDays * kFishTaskCoins);
  // Three boosters a day from the tasks, and three from the VIP's claim.
  EXPECT_EQ(Boosters() - boosters, 6 * kDays);
}

TEST_F(HubFeaturesTest, APanelLeftOpenAcrossMidnightLetsItsRowsBeClaimedAgain) {
  FeedTheFish();
  Open("RenwuPanel");
  // The reference is kept across Back() and the second Open(), so the later checks see the same
  // row object; this relies on the closed panel staying alive.
  fishrenwu& row = *MyUiManager::GetUI<RenwuPanel>()->Myfishrenwu[1];
  row.clickR();
  EXPECT_FALSE(row.rewardstate);
  // The target comes first. After the claim the row counts 0 feedings, although FeedTheFish had
  // stored 5.
  EXPECT_EQ(row.lineText->text(), "5/0");
  Back();
  game.Do("clock 86400");
  FeedTheFish();
  Open("RenwuPanel");
  EXPECT_TRUE(row.rewardstate);
  EXPECT_EQ(row.lineText->text(), "5/5");
  EXPECT_TRUE(row.ok->IsActive());
}

TEST_F(HubFeaturesTest, AFishTaskReadsTargetFirstAndShowsItsRedDotUntilClaimed) {
  // One feeding short of the target of 5, so nothing is due yet.
  Store("tilvafishrenwudb5", 4);
  game.Boot();
  EXPECT_FALSE(LevelSceneUI::instance->checkreturnweiyu());
  // Two feedings past the target still read as "5/5" below, because the shown progress stops at
  // the target.
  Store("tilvafishrenwudb5", 7);
  EXPECT_TRUE(LevelSceneUI::instance->checkreturnweiyu());
  Open("RenwuPanel");
  EXPECT_EQ(MyUiManager::GetUI<RenwuPanel>()->Myfishrenwu[1]->lineText->text(), "5/5");
  const int coins = UserData::DB_Coin.Get();
  // No feedings were stored for row 0 in this test, so its press must pay nothing.
  MyUiManager::GetUI<RenwuPanel>()->Myfishrenwu[0]->clickR();
  EXPECT_EQ(UserData::DB_Coin.Get(), coins);
}

TEST_F(HubFeaturesTest, ThePiggyBankBreaksOnceAndTheCoinBankShowsFromItsLevel) {
  Store("tilvapigbk", 6000);
  game.Boot();
  game.Run(2);
  Press("piggy_bank");
  EXPECT_EQ(MyUiManager::GetUI<pigbkPanel>()->text6000->text(), "6000/10000");
  const int coins = UserData::DB_Coin.Get();
  // The same payment is reported twice. The first report empties the bank into the wallet, so the
  // second must add nothing: 6000 coins more, not 12000.
  game.Do("callback tilvapaysuccess buypigbk");
  game.Do("callback tilvapaysuccess buypigbk");
  game.Run(3);
  EXPECT_EQ(UserData::DB_Coin.Get(), coins + 6000);
  EXPECT_EQ(Stored("tilvapigbk"), 0);
  EXPECT_THAT(PanelNames(), Not(Contains("pigbkPanel")));
  // The fixture's level 40 is high enough for the coin bank; a later test finds none at level 30.
  EXPECT_NE(FindObject("CoinBank"), nullptr);
}

TEST_F(HubFeaturesTest, ThePiggyBankCanBeBoughtFromItsHalfway) {
  const struct {
    int coins;
    std::string percent;
    bool buyable;
  } kBanks[] = {{4499, "44%", false}, {4500, "45%", true}, {12000, "120%", true}};
  // The percentage is of 10000 and rounded down: 4499 is 44.99% and reads "44%". Buying starts at
  // 4500, and 12000 reads "120%" without being cut.
  for (const auto& [coins, percent, buyable] : kBanks) {
    SCOPED_TRACE(coins);
    Store("tilvapigbk", coins);
    Open("pigbkPanel");
    const pigbkPanel& panel = *MyUiManager::GetUI<pigbkPanel>();
    EXPECT_EQ(panel.baifenbi->text(), percent);
    EXPECT_EQ(panel.jiage->IsActive(), buyable);
    // The bar is full as soon as the bank can be bought, so 4500 gives 1 and not 0.45, while 4499
    // gives its true share.
    EXPECT_EQ(panel.imgline->value, buyable ? 1.f : .4499f);
    Back();
  }
  // The last bank was stored as 12000, so the excess of 2000 has been cut from the store even
  // though the label showed 120%.
  EXPECT_EQ(Stored("tilvapigbk"), 10000);
}

TEST_F(HubFeaturesTest, TheButtonsKeepToTheirLevelsAndTheirGuards) {
  const struct {
    int level, ladder;
    bool shown;
  } kLadders[] = {{19, 1, false}, {20, 300, true}, {20, 301, false}};
  // Both conditions are tried at their edges: level 19 is too low, level 20 with ladder index 300
  // still shows the button, and 301 hides it.
  for (const auto& [level, ladder, shown] : kLadders) {
    Store("tilvaPassLevel", level);
    Store("tilvamyhdlevelindex", ladder);
    game.Boot();
    LevelSceneUI::instance->reshd100();
    EXPECT_EQ(LevelSceneUI::instance->hd100obj->IsActive(), shown) << level << ", " << ladder;
  }
  Store("tilvaPassLevel", 30);
  game.Restart();
  game.Run(1);
  EXPECT_EQ(FindObject("CoinBank"), nullptr);
  // No restart is needed here, because RefreshBox reads the level anew.
  Store("tilvaPassLevel", 14);
  LevelSceneUI::instance->RefreshBox();
  EXPECT_FALSE(LevelSceneUI::instance->freeObj->IsActive());

  // Level 20 still gets the warning and level 21 does not.
  Store("tilvaPassLevel", 20);
  LevelSceneUI::instance->ClickCat();
  game.Run(.5);
  EXPECT_THAT(PanelNames(), Contains("CatWarnPanel"));
  Back();
  Store("tilvaPassLevel", 21);
  LevelSceneUI::instance->ClickCat();
  game.Run(.5);
  EXPECT_THAT(PanelNames(), Not(Contains("CatWarnPanel")));

  // With this flag up, neither call may bring up the crown panel, yet the settings still open.
  LevelSceneUI::instance->isMaskIng = true;
  LevelSceneUI::instance->ClickCrownUI();
  LevelSceneUI::instance->DownBtClick(0);
  game.Run(.5);
  EXPECT_THAT(PanelNames(), Not(Contains("CrownPanel")));
  LevelSceneUI::instance->SettingClick();
  game.Run(.5);
  EXPECT_THAT(PanelNames(), Contains("SettingPanel"));
  Back();

  // While a reward flies into them, the chests take no taps.
  LevelSceneUI::instance->isMaskIng = false;
  LevelSceneUI::instance->isAnimIng = true;
  for (const char* chest : {"star_chest", "level_chest", "key_chest"}) Press(chest);
  EXPECT_THAT(PanelNames(), testing::IsEmpty());
  LevelSceneUI::instance->isAnimIng = false;
  // The same press works once the flag is down, which shows that the flag held it back before and
  // not a dead button.
  Press("key_chest");
  EXPECT_THAT(PanelNames(), Contains("KeyBoxPanel"));
}

TEST_F(HubFeaturesTest, TheSettingsSwitchSoundsAndShowTheDebugButtonsOnlyAfterTheHiddenTaps) {
  Open("SettingPanel");
  SettingPanel& panel = *SettingPanel::action;
  EXPECT_FALSE(panel.Obj1->IsActive());
  // Each press flips the switch, and the red mark stands for off, so two presses bring the music
  // back on.
  Press("SettingPanel/music");
  EXPECT_TRUE(panel.pausedERed->IsActive());
  Press("SettingPanel/music");
  EXPECT_FALSE(panel.pausedERed->IsActive());
  Press("SettingPanel/sound");
  EXPECT_TRUE(panel.pausedSRed->IsActive());
  // Exactly kHiddenTaps taps are not enough; the buttons appear with the one after them.
  for (int tap = 0; tap < SettingPanel::kHiddenTaps; ++tap) panel.gmdebug1();
  EXPECT_FALSE(panel.Obj1->IsActive());
  panel.gmdebug1();
  EXPECT_TRUE(panel.Obj1->IsActive());
  EXPECT_EQ(SettingPanel::MyEscapeURL("a b\r\n"), "a%20b%0D%0A");

  // Without a support address the player is told so.
  Press("SettingPanel/contact");
  EXPECT_THAT(PanelNames(), Contains("qelWarnUI"));
  Press("SettingPanel/debug_on");
  game.Run(3);
  EXPECT_EQ(game.store().GetString("tilvagamedebug"), "1");
}

TEST_F(HubFeaturesTest, OnlyTheMusicSwitchOfTheSettingsClicks) {
  // Adds up how often clips with names ending in "button" have played so far. The count keeps
  // growing, so callers compare two readings.
  const auto clicks = [this] {
    int times = 0;
    for (const auto& [clip, count] : game.audio().played) times += clip.ends_with("button") ? count : 0;
    return times;
  };
  const struct {
    // Sound is pressed twice so that switching it off and switching it on are both heard to be
    // silent.
    const char* button;
    int clicks;
  } kPresses[] = {{"music", 1}, {"sound", 0}, {"sound", 0}, {"contact", 0}, {"language", 0}};
  for (const auto& [button, heard] : kPresses) {
    SCOPED_TRACE(button);
    Open("SettingPanel");
    // Read after the panel has opened, so that a click made by opening it is not counted.
    const int before = clicks();
    Press(std::string("SettingPanel/") + button);
    EXPECT_EQ(clicks() - before, heard);
  }
}

/// What the hub does on its return from a won level, when the level was entered from the map.
class HubReturnTest : public HubFeaturesTest {
 protected:
  void Win(GameEndState state, int coins) {
    game.Boot();
    game.Run(3);
    // The result is set after the hub has booted; loading HomeMap again makes the hub pick it up,
    // and the run that follows gives the reward flights time to land.
    MapEntry::inmap = true;
    GameManager::gameEndState = state;
    GameManager::gameEndData.coin = coins;
    Transition::LoadLevel(SceneType::HomeMap);
    game.Run(6);
  }
};

TEST_F(HubReturnTest, AWinPaysItsCoinsAndStarsThroughTheirFlightsOnce) {
  const struct {
    GameEndState state;
    int coins, paid, stars;
  } kWins[] = {{GameEndState::Win, 39, 39, 3},
               {GameEndState::Win, 120, 120, 3},
               {GameEndState::Win2, 75, 20, 0},
               {GameEndState::Lose, 50, 0, 0}};
  // Win pays its coins in full with 3 stars, Win2 pays 20 of the 75 handed over and no stars, and
  // Lose pays nothing.
  for (const auto& [state, coins, paid, stars] : kWins) {
    SCOPED_TRACE(coins);
    game.Boot();
    // Booted and read here first, because Win() boots again and anything a boot pays must not
    // count as winnings.
    const int wallet = UserData::DB_Coin.Get(), chest = UserData::DB_QelStarBoxCount.Get();
    Win(state, coins);
    EXPECT_EQ(UserData::DB_Coin.Get() - wallet, paid);
    EXPECT_EQ(UserData::DB_QelStarBoxCount.Get() - chest, stars);
    // A paid result is reset to No, so that the next visit to the hub cannot pay it again; the
    // unpaid loss stays as it was.
    EXPECT_EQ(GameManager::gameEndState, paid > 0 ? GameEndState::No : state);
    EXPECT_FALSE(LevelSceneUI::instance->isAnimIng);
    // Closes what the return has opened, so that the next round starts clear. The limit of five
    // tries keeps a panel that will not close from hanging the test.
    for (int tries = 0; !PanelNames().empty() && tries < 5; ++tries) Back();
  }
}

TEST(CatTasks, TodaysTasksCountTheirKindOfEvent) {
  TestGame game({.start = {.first_scene = "HomeMap"}});
  game.Boot();
  // After the day's own draw.
  game.store().SetString("tilvaToDayCatTask", "1,5,10,6,");
  CatTaskManager& tasks = SceneRoot().AddChild("tasks").Add<CatTaskManager>();
  tasks.TriggerSkill();
  tasks.RemoveObj("E");
  tasks.RemoveObj("A");
  tasks.GetStar(3);
  tasks.RemoveObj("B");
  EXPECT_EQ(game.store().GetInt("tilvaCatTaskValue5"), 1);
  EXPECT_EQ(game.store().GetInt("tilvaCatTaskValue10"), 1);
  EXPECT_EQ(game.store().GetInt("tilvaCatTaskValue1"), 1);
  EXPECT_EQ(game.store().GetInt("tilvaCatTaskValue6"), 3);
  // Task 2 is not in the stored list of 1, 5, 10 and 6, so its counter must stay at 0 whatever
  // events arrive.
  EXPECT_EQ(game.store().GetInt("tilvaCatTaskValue2"), 0);
}

}  // namespace
}  // namespace tilva
