/*
 * Plays both neighbours of the bridge, the phone and the game, and checks what passes between
 * them. Messages from the phone go in through Bridge::Receive by callback name, calls to the phone
 * come out as strings recorded by the activity, and the listener notes what reaches the game.
 * Calls() and Heard() empty their lists as they return them, so an expectation covers what
 * happened since the last look. Settings live in the store of the test engine and outlast Restart,
 * after which Boot has to build the phone, listener and bridge again.
 */
#include "foundation/bridge/bridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "tests/support/mutations.h"
#include "tests/support/recording_listener.h"
#include "tests/support/test_tables.h"

namespace tilva {
namespace {

using Bridge = tlivamatchAPI;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Becomes the current activity on construction, so it has to exist before the bridge starts. A
// call is kept as its name and arguments with spaces between, such as "tilvagooglelevel 0 4".
struct RecordingActivity final : AndroidActivity {
  RecordingActivity() { current = this; }

  void Call(std::string_view method, const Arguments& arguments) override {
    std::string& call = calls.emplace_back(method);
    for (const auto& argument : arguments) {
      std::visit([&](const auto& value) { call += fmt::format(" {}", value); }, argument);
    }
  }
  int Ask(std::string_view method) override { return method == "CheckTilvaVideo" ? video_ready : debug; }

  std::vector<std::string> calls;
  bool video_ready = true;
  bool debug = false;
};

class BlankPanel final : public MyUIBase {
  void BuildView() override { kit::Sheet{*this}; }
};
class OtherPanel final : public MyUIBase {
  void BuildView() override { kit::Sheet{*this}; }
};

// Compares the two ends of an analytics line, since the part between holds counters and times that
// vary.
auto Event(std::string_view name, std::string_view value) {
  return testing::AllOf(StartsWith(fmt::format("tilvalog Type1:Customize|names:{}|", name)),
                        EndsWith(fmt::format("|values:{}|", value)));
}

bool IsShown(std::string_view name) {
  return MyUiManager::GetUI(name) && MyUiManager::GetUI(name)->TakesInput();
}

class BridgeTest : public testing::Test {
 protected:
  BridgeTest() {
    SetTableRows(game, "DataShopProduct", "box|Box|0.99|||||sku.box");
    Boot();
  }

  void Boot() {
    // The bridge calls the phone while starting, so the phone goes in first, and those calls are
    // set aside for the tests.
    phone = KeptRoot().AddChild("phone").Add<RecordingActivity>();
    listener = KeptRoot().AddChild("listener").Add<RecordingListener>();
    SceneRoot().AddChild("bridge").Add<Bridge>();
    game.Step();
    calls_at_boot = Calls();
  }

  std::vector<std::string> Calls() { return std::exchange(phone->calls, {}); }
  std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }

  TestEngine game;
  Ref<RecordingActivity> phone;
  Ref<RecordingListener> listener;
  std::vector<std::string> calls_at_boot;
};

TEST_F(BridgeTest, TheFirstIsKeptAndLaterCopiesOnlyReportProgress) {
  EXPECT_THAT(calls_at_boot, ElementsAre("setmyname Player", "tilvagetcity"));
  // A second bridge is gone within a step, after sending the progress; the reference then tests as
  // empty, and the first one lives on under the kept root.
  const Ref<Bridge> copy = SceneRoot().AddChild("bridge").Add<Bridge>();
  game.Step();
  EXPECT_THAT(Calls(), ElementsAre("UpdateLevelDB 1 0"));
  EXPECT_FALSE(copy);
  EXPECT_TRUE(Bridge::Instance->object().IsWithin(KeptRoot()));
}

TEST_F(BridgeTest, TheProfileSurvivesARestartAndTheFirstIdsStay) {
  Bridge::setmyusericonf(3);
  Bridge::Receive("setmyteamid", "77");
  Calls();
  Bridge::setmyname("Ann");
  EXPECT_THAT(Calls(), ElementsAre("setmyname Ann", "setuserbase 0 3 1 Ann 77"));
  // The second round must change nothing, since an id that is set stays; after the restart both
  // are still "first".
  for (const char* id : {"first", "second"}) Bridge::Receive("setadsid", id), Bridge::Receive("setfbid", id);
  Bridge::Receive("levelline", "A");

  game.Restart();
  Boot();
  EXPECT_THAT(calls_at_boot, ElementsAre("setmyname Ann", "utoandroidfid first", "tilvagetcity"));
  EXPECT_EQ(Bridge::getadsid(), "first");
  EXPECT_EQ(Bridge::LevelLineStr, "A");
}

TEST_F(BridgeTest, ASocialNameIsCutByCharactersAndLosesItsSeparators) {
  std::string shown;
  Bridge::social_name_known.Connect([&](const std::string& name) { shown = name; });
  // Nine characters pass whole, ten are cut to eight. The Cyrillic name has ten letters in twenty
  // bytes, so cutting by bytes would leave fewer letters.
  const std::pair<const char*, const char*> names[] = {
      {"123456789", "123456789"}, {"1234567890", "12345678"}, {"a,b|c", "abc"}, {"Александра", "Александ"}};
  for (const auto& [sent, kept] : names) {
    Bridge::Receive("fbloginok", sent);
    EXPECT_EQ(shown, kept);
    EXPECT_EQ(game.store.GetString("tilvafbname"), kept);
  }
}

TEST_F(BridgeTest, AFailingCallbackIsReportedAndChangesNothing) {
  // True means that the callback is known, not that it worked. Four messages leave a single error,
  // so two of the unusable values are passed over in silence.
  for (const char* icon : {"4", "null", "", "x"}) EXPECT_TRUE(Bridge::Receive("Setmyteamicon", icon));
  EXPECT_EQ(Bridge::getmyteamicon(), 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Setmyteamicon")));
  EXPECT_FALSE(Bridge::Receive("nonsense"));
}

TEST_F(BridgeTest, APurchaseIsGrantedOnlyWhenTheStoreConfirmsIt) {
  MyUiManager::Register<BlankPanel>(panel::kCoinShop);
  MyUiManager::OpenUI(panel::kCoinShop);
  Bridge::Pay("box", true);
  EXPECT_THAT(Calls(), ElementsAre(Event("click_pay", "box"), "tilvagooglepay box sku.box"));
  Bridge::Receive("PayFailureCallBack", "box");
  EXPECT_THAT(Heard(), IsEmpty());

  Bridge::Receive("tilvapaysuccess", "box");
  EXPECT_THAT(Heard(), ElementsAre("show box", "grant box"));
  EXPECT_EQ(game.store.GetInt("tilvapayokbox"), 1);
  EXPECT_FALSE(IsShown(panel::kCoinShop));

  // Here neither case gives a "show": the first does not come from the shop, and in the second the
  // listener says that a level is running.
  for (const bool from_shop : {false, true}) {
    listener->in_level = from_shop;
    Bridge::Pay("box", from_shop);
    Bridge::Receive("tilvapaysuccess", "box");
    EXPECT_THAT(Heard(), ElementsAre("grant box"));
  }
}

TEST_F(BridgeTest, ABrokenShopScreenDoesNotCostThePlayerThePurchase) {
  Bridge::purchase_recorded.Connect([] { Fail("broken"); });
  Bridge::Receive("tilvapaysuccess", "box");
  EXPECT_THAT(Heard(), Contains("grant box"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BridgeTest, APriceListSkipsWhatIsShortUnpricedOrMalformed) {
  const std::string list = "a#€1|no-separator|sku.none#$-|sku.box#0,99 €";
  Bridge::Receive("googletextpritilva", list);
  // An id without a stored price comes back as itself, which shows that its entry was skipped.
  EXPECT_EQ(Bridge::GetPayPrice("a"), "a");
  EXPECT_EQ(Bridge::GetPayPrice("sku.none"), "sku.none");
  EXPECT_EQ(Bridge::GetPayPrice("sku.box"), "0,99 €");
  Bridge::Receive("googletextpritilva", "");
  // The list is logged with commas for its bars, because a bar ends a field of the log line.
  EXPECT_THAT(Calls(), ElementsAre(Event("tilvajiageok", "a#€1,no-separator,sku.none#$-,sku.box#0,99 €"),
                                   Event("tilvajiageno", "")));

  // Whatever the damage in front, the sound entry at the end still has to give its price, so one
  // bad entry cannot spoil those after it.
  for (unsigned seed = 0; seed < 3000; ++seed) {
    Bridge::Receive("googletextpritilva", Mutated(list, seed) + fmt::format("|last#${}", seed));
    ASSERT_EQ(Bridge::GetPayPrice("last"), fmt::format("${}", seed));
  }
}

TEST_F(BridgeTest, AVideoRewardsItsPlacementOrSaysThatItIsLoading) {
  Bridge::ShowVideoAd("sign");
  EXPECT_THAT(Calls(), ElementsAre(Event("video", "sign"), Event("adssuccess", "sign"), "showVTilva"));
  // This message carries no placement, so the bridge has to remember the one it was asked to show.
  Bridge::Receive("VideoAdCallBacktilva");
  EXPECT_THAT(Heard(), ElementsAre("ad", "reward sign"));
  Calls();

  phone->video_ready = false;
  Bridge::ShowVideoAd("box");
  EXPECT_THAT(Calls(), ElementsAre(Event("video", "box"), Event("adsokno", "box")));
  EXPECT_EQ(MyUiManager::ShownPanels().size(), 1u);
  // Ten more checks yield one line, with the last value, so the event marks a run of failures
  // rather than each of them.
  for (int check = 2; check <= 11; ++check) Bridge::checkad(std::to_string(check));
  EXPECT_THAT(Calls(), ElementsAre(Event("noads", "11")));
}

TEST_F(BridgeTest, InterstitialsSpareBeginnersPayersAndTheFifthExitOfADay) {
  const auto shows = [&](std::string_view placement) {
    Bridge::ShowInterstitialAd(placement);
    return std::ranges::count(Calls(), "tilvashowins") == 1;
  };
  UserData::DB_PassLevel.Set(19);
  EXPECT_FALSE(shows("Win"));
  UserData::DB_PassLevel.Set(20);
  for (const char* placement : {"Win", "Lose", "ReStart", "Exit"}) EXPECT_TRUE(shows(placement));
  // Four were shown today, and as the fifth an Exit is refused while a Win is not. The refused one
  // is not counted: 4 + 1 = 5.
  EXPECT_FALSE(shows("Exit"));
  EXPECT_TRUE(shows("Win"));
  EXPECT_EQ(game.store.GetInt("tilvatodayIns20270302"), 5);
  game.clock.Advance(86400);
  EXPECT_TRUE(shows("Exit"));

  phone->debug = true;
  EXPECT_FALSE(shows("Win"));
  phone->debug = false;
  UserData::DB_QelPayIsSuccess.Set(true);
  EXPECT_FALSE(shows("Win"));
}

TEST_F(BridgeTest, TheApkSwitchSilencesPurchasesVideosAndAnalytics) {
  Bridge::isapk = true;
  Bridge::Pay("box", true);
  Bridge::ShowVideoAd("sign");
  Bridge::GACompletelevel("4");
  EXPECT_FALSE(Bridge::checkad("sign"));
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_FALSE(game.store.Has("tilvatilvagooglelevel4"));
}

TEST_F(BridgeTest, AnalyticsLinesAreNumberedAndKeepTheDayOfTheRun) {
  // The clock stands at second 86400 and its second argument is 3600; qelregtime is the
  // difference, 82800.
  game.clock = ManualClock({.year = 1970, .month = 1, .day = 2}, 3600);
  UserData::DB_Coin.Set(50);
  UserData::DB_Coin.Add(-20);
  game.clock.Advance(86400);
  Bridge::candylogs("3", "17", "42");
  const auto lines = Calls();
  ASSERT_EQ(lines.size(), 2u);

  // The run id is not known beforehand, so it is read from the first line, after the 7 characters
  // of "ifid:1_", and must return in the second.
  const size_t id_start = lines[0].find("ifid:1_") + 7;
  const std::string run_id = lines[0].substr(id_start, lines[0].find('_', id_start) - id_start);
  const auto base = [&](int line, int time) {
    return fmt::format(
        "ifid:{0}_{1}_{2}|qelMaxLevel:1|qelregtime:82800|thisdtime:19700102|qelregday:19700102|passLevelold1:"
        "0|"
        "qeltime2:{2}|Line:C|",
        line, run_id, time);
  };
  EXPECT_EQ(lines[0], "tilvalog Type1:Customize|names:usegb|" + base(1, 86400) + "valuesint:20|");
  // A day has passed, yet thisdtime keeps the day on which the run began, while qeltime2 moves on
  // to 172800.
  EXPECT_EQ(lines[1], "tilvalog Type1:ExitCustomize|level:42|names:3|" + base(2, 172800) + "values:17|");
}

TEST_F(BridgeTest, LevelLinesComeWithTheirEventsAndAMilestoneOnlyOnce) {
  Bridge::GAengterlevel("4");
  Bridge::GAFaillevel("4");
  Bridge::GACompletelevel("4");
  // Sends the next completion to LevelDatahd. The milestone call "tilvagooglelevel4" is not
  // repeated, as level 4 was completed before.
  LevelManager::hd100 = true;
  Bridge::GACompletelevel("4");
  EXPECT_THAT(Calls(),
              ElementsAre(HasSubstr("Type1:LevelData|State:进|level:4|ifid:"), "tilvagooglelevel 0 4",
                          "tilvagooglelevel 2 4", HasSubstr("Type1:LevelData|State:失|"), "tilvagooglelevel4",
                          HasSubstr("Type1:LevelData|State:过|"), "tilvagooglelevel 1 4",
                          HasSubstr("Type1:LevelDatahd|State:过|"), "tilvagooglelevel 1 4"));
}

TEST_F(BridgeTest, TheHomeGoesOnToTheOfflineRewardOrElseThePlayPanel) {
  MyUiManager::Register<BlankPanel>(panel::kPlay);
  MyUiManager::Register<OtherPanel>(panel::kOfflineRewards);
  listener->offline_reward_due = true;
  // The reward is due for the first call and no longer for the second. The panel comes between
  // 0.45 and 0.55 seconds after the call, so it is looked for on both sides.
  for (const char* expected : {panel::kOfflineRewards, panel::kPlay}) {
    Bridge::openui();
    game.Run(0.45f);
    EXPECT_FALSE(IsShown(expected));
    game.Run(0.1f);
    EXPECT_TRUE(IsShown(expected));
  }
}

TEST_F(BridgeTest, ASkippedLevelNeedsNoPanelAndStopsAtTheHighestLevel) {
  RegisterScene(SceneName(SceneType::fishmap), [](Object&) {});
  UserData::DB_PassLevel.Set(Configuration::maxLevel - 1);
  Bridge::update1("skip");
  Bridge::update1("skip");
  EXPECT_THAT(Calls(), ElementsAre(Event("skip", "19999"), Event("skip", "20000")));
  EXPECT_EQ(UserData::DB_PassLevel.Get(), Configuration::maxLevel);
  // The default of 1 tells a stored 0 from a missing entry.
  EXPECT_EQ(game.store.GetInt("tilvalevelcount20270302", 1), 0);
  EXPECT_TRUE(game.RunUntil([] { return IsSceneLoaded(SceneType::fishmap); }));
}

TEST_F(BridgeTest, TheKeyChestKeyActsOnlyInAHomeInDebugMode) {
  MyUiManager::Register<BlankPanel>(panel::kKeyChest);
  const struct {
    SceneType scene;
    bool debug, opens;
  } cases[] = {{SceneType::fishmap, false, false},
               {SceneType::fishmap, true, true},
               {SceneType::Scroll, true, true},
               {SceneType::fishedit, true, false},
               {SceneType::tilvamatch3, true, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(SceneName(test.scene));
    RegisterScene(SceneName(test.scene), [](Object&) {});
    LoadScene(test.scene);
    ASSERT_TRUE(game.RunUntil([&] { return IsSceneLoaded(test.scene); }));
    Bridge::Receive(test.debug ? "debugandroid" : "debugandroidfalse");
    input().SetKey(KeyOf('Z'), true);
    input().SetKey(KeyOf('Z'), false);
    game.Step(2);
    EXPECT_EQ(IsShown(panel::kKeyChest), test.opens);
    if (MyUIBase* shown = MyUiManager::GetUI(panel::kKeyChest)) MyUiManager::CloseUI(*shown);
    game.Step(2);
  }
}

TEST(TopPlayers, AreReadAfterTheMarkerOrElseFromTheBuiltInText) {
  const std::string text = "ploviterny8id|zyplex8shop|zyplex8400|zyplex8Ann|zyplex85|zyplex8NZ|zyplex9";
  // The leading space decides: with it the text itself is read, without it the fifty built-in
  // players are used. A text that breaks off after the id throws instead of falling back.
  EXPECT_THAT(ParseTopPlayers(" " + text),
              ElementsAre(testing::FieldsAre("id", 400, "Ann", "5", "shop", "NZ")));
  EXPECT_EQ(ParseTopPlayers(text).size(), 50u);
  EXPECT_THROW(ParseTopPlayers(" ploviterny8id|zyplex9"), std::invalid_argument);
}

}  // namespace
}  // namespace tilva
