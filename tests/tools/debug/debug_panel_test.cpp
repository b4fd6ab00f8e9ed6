/*
 * Tests the debug panel by pressing its buttons and checking what they open, store, redraw or ask
 * of the phone side. Most tests share a fixture that begins with the panel open, and tables pair a
 * button's name with its caption and its effect, so a caption that no longer fits its button fails
 * as well. Where a button closes the panel or a scene change takes it away, the test opens it
 * again before the next press. Two tests build their own game, for other screen sizes and for the
 * hub with its areas.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/services/settings_store.h"
#include "engine/time/game_time.h"
#include "engine/ui/text_input.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/user_data.h"
#include "home/counters/gold.h"
#include "home/counters/star.h"
#include "home/decoration/areas_page.h"
#include "home/hub/top_bar.h"
#include "home/star_map/star_maps.h"
#include "meta/chests/chest_widgets.h"
#include "tests/tools/debug/debug_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::Not;

// The panel is already open when a test's body starts; a test that closes it must call `OpenPanel`
// before it presses another of its buttons.
class DebugPanelTest : public DebugTest {
 protected:
  DebugPanelTest() { OpenPanel(); }

  // Asks for the panel at each call, so it gives the text as it is now; the panel must be open.
  std::string Line() { return MyUiManager::GetUI<DebugPanel>()->linetext->text(); }

  // Types by way of the focused field, as a player would, where `SetText` replaces the whole text
  // directly. The step lets the game take up the keys.
  void TypeInto(const std::string& field, const std::string& text) {
    Press("DebugPanel/" + field);
    game.Type(text);
    game.Step();
  }
};

/// The caption of the panel's button that is named after `action`.
std::string_view CaptionOf(std::string_view action) {
  for (const DebugPanel::Group& group : DebugPanel::Groups()) {
    for (const DebugPanel::Button& button : group.buttons) {
      if (button.name == action) return button.caption;
    }
  }
  // An unknown name gives an empty caption, which matches no row of the tables below, so a renamed
  // button fails the comparison.
  return {};
}

// Runs on a short and a tall screen, since the height decides how much of the list is in view
// without scrolling.
class DebugPanelViewTest : public testing::TestWithParam<Vec2i> {};

TEST_P(DebugPanelViewTest, EveryButtonCanBeScrolledToAndPressed) {
  TestGame game({.start = {.first_scene = "fishmap", .debug = true}, .size = GetParam()});
  // A player who has nothing to be shown.
  game.store().SetInt("tilvaPassLevel", 2);
  // Stored before `Boot`, so that the game starts with these values.
  game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
  game.Boot();
  MyUiManager::OpenUI<DebugPanel>();
  game.Run(DebugTest::kRestTime);
  const Object& panel = MyUiManager::GetUI<DebugPanel>()->object();
  for (const char* part : {"close", "number", "pass level"}) {
    EXPECT_THAT(ButtonNames(), Contains(std::string("DebugPanel/") + part));
  }
  int buttons = 0;
  for (const DebugPanel::Group& group : DebugPanel::Groups()) {
    for (const DebugPanel::Button& button : group.buttons) {
      ++buttons;
      Object& found = *panel.FindDescendant(button.name);
      // Brings the button into view first, as `ButtonNames` is expected to list it only when it
      // can be reached.
      found.GetInParents<ScrollView>()->ScrollTo(found);
      game.Step(2);
      EXPECT_THAT(ButtonNames(), Contains("DebugPanel/" + std::string(button.name)));
    }
  }
  // The total makes sure that the loops really went through the groups. It has to be changed when
  // a button is added or taken away.
  EXPECT_EQ(buttons, 67);
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugPanelViewTest, testing::Values(Vec2i{1080, 1920}, Vec2i{1080, 2400}),
                         [](const testing::TestParamInfo<Vec2i>& info) {
                           // Names the runs Height1920 and Height2400, since a test's name may
                           // hold just letters, digits and underscores.
                           return fmt::format("Height{}", info.param.y);
                         });

// Several buttons lead to the same panel by different ways, such as "Boosters" and "Boosters 2",
// so there are more buttons here than panels.
TEST_F(DebugPanelTest, EachPanelButtonOpensThePanelThatItsCaptionNames) {
  const struct {
    std::string button, caption, panel;
  } kPanels[] = {
      {"ClickOpenBox1", "Star chest", "StarBoxPanel"},
      {"ClickOpenBox2", "Level chest", "LevelBoxPanel"},
      {"ClickOpenXIPAIUI", "Shuffle", "Skill4Panel"},
      {"ClickBuySkillPanel", "Boosters", "BuySkillPanel"},
      {"openuiBuySkillPanel", "Boosters 2", "BuySkillPanel"},
      {"ClickLosePanel", "Lost", "LosePanel"},
      {"openuiLosePanel", "Lost 2", "LosePanel"},
      {"ClickWINUIPanel", "Won", "WINUIPanel"},
      {"Clickzhenbao", "Treasure", "zhenbaouiPanel"},
      {"ClicklixianPanel", "Offline", "lixianPanel"},
      {"Clickz1tongxingzhengPanel", "Pass", "tongxingzhengPanel"},
      {"clickgoumaibushu", "Rating prompt", "HaoPing1Pane"},
      {"ClickHot1", "Hot sale 1", "HotGift1Pane"},
      {"ClickHot2", "Hot sale 2", "HotGift2Pane"},
      {"openuimapreward", "Star map", "StarMapPanel"},
      {"openuiplayui", "Play", "PlayPanel"},
      {"openuishopui", "Coin shop", "BuyGoldPanel"},
      {"openuiBuyLovePanelUI", "Buy lives", "BuyLovePanelUI"},
      {"openuiExitGamePanel", "Quit game", "ExitGamePanel"},
      {"openuiExitPanel", "Quit level", "ExitPanel"},
      {"openuiFreeRewardPanel", "Free rewards", "FreeRewardPanel"},
      {"openuiSignDayPanel", "Sign-in", "SignDayPanel"},
      {"openuiVictoryGiftPanel", "Crowns", "VictoryGiftPanel"},
      {"openuiLanguagePanel", "Language", "LanguagePanel"},
      {"openuiLoseBuyStepPanel", "Buy moves", "LoseBuyStepPanel"},
      {"openuiUnlockPanel", "Unlock", "UnlockPanel"},
  };
  for (const auto& [button, caption, panel] : kPanels) {
    SCOPED_TRACE(button);
    EXPECT_EQ(CaptionOf(button), caption);
    // All panels are closed before each round. `BuySkillPanel` is expected twice in a row, and one
    // left open from the first round would let the second pass without opening anything.
    CloseAll();
    OpenPanel();
    PressOnPanel(button);
    EXPECT_THAT(PanelNames(), Contains(panel));
  }
}

// Opening the panel is enough: the booster is unlocked and five of it are in stock with no further
// press.
TEST_F(DebugPanelTest, TheUnlockPanelGivesTheHammer) {
  PressOnPanel("openuiUnlockPanel");
  EXPECT_TRUE(UserData::DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_0));
  EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0), 5);
}

TEST_F(DebugPanelTest, TheRatingPromptComesTwoSecondsLaterWhetherThePanelStaysOrNotButNotInAnotherScene) {
  // The press answers once the button has acted, and the panel's press rests half a second after it.
  PressOnPanel("clickhaop1");
  // Half a second of rest and 1.4 s make 1.9 s, just short of the two; the next second takes it to
  // 2.9 s.
  game.Run(1.4);
  EXPECT_THAT(PanelNames(), Not(Contains("HaoPing1Pane")));
  game.Run(1);
  EXPECT_THAT(PanelNames(), Contains("HaoPing1Pane"));

  CloseAll();
  OpenPanel();
  PressOnPanel("clickhaop1");
  Press("DebugPanel/close");
  // With the half second of rest after the press, this is at least 2.1 s, so the prompt is due
  // although its panel has been closed.
  game.Run(1.6);
  EXPECT_THAT(PanelNames(), Contains("HaoPing1Pane")) << "within 2 s of the press";

  CloseAll();
  OpenPanel();
  PressOnPanel("clickhaop1");
  game.Do("scene HomeMap");
  // Three seconds are well past the delay, so the prompt has been dropped along with the scene and
  // is not merely late.
  game.Run(3);
  EXPECT_THAT(PanelNames(), Not(Contains("HaoPing1Pane")));
}

TEST_F(DebugPanelTest, CountersChangeTheirStoredValuesAndRedrawWhatShowsThem) {
  // The rows marked "= 20" set the value whatever it was, the others add to it. The piggy bank
  // shows its limit: 9500 and 1000 would be 10500, but it stops at 10000.
  const struct {
    std::string button, caption, key;
    int before, after;
  } kCounters[] = {
      {"ClickOpenBox11", "Star chest +1", "tilvaStarBoxCount", 3, 4},
      {"AddStarCount", "Star chest = 20", "tilvaStarBoxCount", 3, 20},
      {"AddKeyCount", "Keys = 20", "tilvaKeyBoxCount", 3, 20},
      {"OpenKey", "Key wins = 20", "tilvaKeyWinCount", 3, 20},
      {"newaddgold", "Coins +10000", "tilvaCoin", 5, 10005},
      {"newaddstar", "Stars +1000", "tilvaNewStar", 5, 1005},
      {"clickaddnewstart", "Stars +50", "tilvaNewStar", 5, 55},
      {"ClickFish", "Fish coins +50000", "tilvaFishCoin", 5, 50005},
      {"ClickJingZhu", "Piggy bank +1000", "tilvapigbk", 9500, 10000},
      {"ClickCatFood", "Cat food +1000", "tilvaCatFoodCount", 5, 1005},
      {"ClickOpenBox22", "Level +1000", "tilvaPassLevel", 2, 1002},
  };
  // Adds up the plays of all clips, so the check holds whichever sound a button makes.
  const auto sounds = [this] {
    int played = 0;
    for (const auto& [clip, times] : game.audio().played) played += times;
    return played;
  };
  for (const auto& [button, caption, key, before, after] : kCounters) {
    SCOPED_TRACE(button);
    EXPECT_EQ(CaptionOf(button), caption);
    // Written anew for each row, as some rows share a key and must not build on each other's
    // result.
    Store(key, before);
    const int sounds_before = sounds();
    PressOnPanel(button);
    EXPECT_EQ(Stored(key), after);
    EXPECT_GT(sounds(), sounds_before) << "the button's sound";
  }
  // The counters show the last row that touched their value: 5 and 10000 coins here, and 5 and 50
  // stars below, as the row with 1000 stars came earlier.
  EXPECT_EQ(Gold::gold->goldCountText->text(), "10005");
  // The fish tank shows the stars owned in its counter, and towards its next chest.
  EXPECT_EQ(Star::star->starCountText->text(), "55");
  // 55 stars are two lots of 20 and 15 over.
  EXPECT_THAT(VisibleTexts(), Contains("15/20"));
  EXPECT_TRUE(StarBox::instance->object().FindDescendant("red_dot")->IsActive());
}

// Checks the name of the call that reaches the phone side. The buttons marked "log" make the same
// calls as their plain partners.
TEST_F(DebugPanelTest, EachHookButtonAsksThePhoneSideForWhatItsCaptionNames) {
  const struct {
    std::string button, caption, call;
  } kHooks[] = {
      {"ads1", "Interstitial, log", "tilvashowins"},
      {"ads2", "Video, log", "showVTilva"},
      {"ads3", "Ad screen, log", "tilvadebug"},
      {"clickIns", "Interstitial", "tilvashowins"},
      {"clickvideo", "Video", "showVTilva"},
      {"clickaddebug", "Ad screen", "tilvadebug"},
      {"clickhaop2", "Feedback flow", "fankuihaoping"},
  };
  for (const auto& [button, caption, call] : kHooks) {
    SCOPED_TRACE(button);
    EXPECT_EQ(CaptionOf(button), caption);
    // Asking also empties the list of calls, so the next answer holds just what this button
    // causes.
    game.Ask("phone");
    PressOnPanel(button);
    const nlohmann::ordered_json calls = game.Ask("phone")["calls"];
    ASSERT_EQ(calls.size(), 1u) << calls.dump();
    EXPECT_EQ(calls[0]["call"], call);
    // The phone side's stand-in shows its advert over the game until it is closed.
    if (std::ranges::count(ButtonNames(), "close") > 0) Press("close");
  }
}

TEST_F(DebugPanelTest, InTheHubTheTopBarShowsTheStars) {
  game.Do("scene HomeMap");
  game.Run(1.5);
  EXPECT_THAT(VisibleTexts(), Contains("FPS 60"));
  OpenPanel();
  PressOnPanel("clickaddnewstart");
  // The label follows the press without a change of scene.
  EXPECT_EQ(TopUIPanel::instance->fishstarText->text(), "50");
  // Changes the stars behind the label's back. The fish coin button then brings the label to 80,
  // although the stars are not what it adds to.
  Store("tilvaNewStar", 80);
  PressOnPanel("ClickFish");
  EXPECT_EQ(Stored("tilvaFishCoin"), 800 + 50000);
  game.Run(1);
  EXPECT_EQ(TopUIPanel::instance->fishstarText->text(), "80") << "the star label moves, as it always has";

  PressOnPanel("openuimapreward");
  EXPECT_THAT(PanelNames(), Contains("StarMapPanel"));

  CloseAll();
  // The cheat key works in the hub too, and again adds 20 to level 2.
  game.Do("key U");
  EXPECT_EQ(Stored("tilvaPassLevel"), 22);
}

// Two presses add 20 to both of today's tasks: the first goes from 0 to 20, and the other from 3
// to 23, which shows that the gain is added and not set.
TEST_F(DebugPanelTest, TodaysCatTasksGainTenAPress) {
  UserData::DB_ToDayCatTask({"1", "4"});
  UserData::DB_CatTaskValue("4", 3, false, true);
  PressOnPanel("ClickClickTask");
  PressOnPanel("ClickClickTask");
  EXPECT_EQ(UserData::DB_CatTaskValue("1"), 20);
  EXPECT_EQ(UserData::DB_CatTaskValue("4"), 23);
}

TEST_F(DebugPanelTest, TypedNumbersAreTakenWhenTheyAreWholeNumbers) {
  // A text that merely begins with a number is refused as a whole: no 12 coins are given, and the
  // panel stays open for another try.
  TypeInto("number", "12x");
  PressOnPanel("ClickAddGB");
  EXPECT_EQ(Stored("tilvaCoin"), 0);
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));

  MyUiManager::GetUI<DebugPanel>()->tMP_InputField->SetText("-40");
  PressOnPanel("ClickAddGB");
  // Taken, but no stock goes below 0.
  EXPECT_EQ(Stored("tilvaCoin"), 0);
  // The closed panel is the sign that -40 was taken, since the coins alone look the same as after
  // a refusal.
  EXPECT_THAT(PanelNames(), Not(Contains("DebugPanel")));

  OpenPanel();
  MyUiManager::GetUI<DebugPanel>()->tMP_InputField1->SetText("77");
  PressOnPanel("clicklevelgo111111");
  EXPECT_EQ(Stored("tilvaPassLevel"), 77);
  // This button leaves the panel up at first, and the move to the hub follows within two seconds.
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));
  game.Run(2);
  EXPECT_EQ(LoadedSceneName(), "HomeMap");

  OpenPanel();
  MyUiManager::GetUI<DebugPanel>()->tMP_InputField->SetText("300");
  PressOnPanel("ClickOpenhd");
  EXPECT_EQ(Stored("tilvamyhdlevelindex"), 300);
  game.Run(2);

  OpenPanel();
  // The field is emptied first, so that the typed 37 stands alone and does not join an earlier
  // number.
  MyUiManager::GetUI<DebugPanel>()->tMP_InputField->SetText("");
  TypeInto("number", "37");
  PressOnPanel("ClickOpenLevel");
  EXPECT_EQ(Stored("tilvaPassLevel"), 37);
  EXPECT_THAT(PanelNames(), Not(Contains("DebugPanel")));
  game.Run(2);
  EXPECT_EQ(LoadedSceneName(), "HomeMap");
}

// The level line is kept in three places, which a press must bring into step: the panel's text,
// the bridge's value and the store.
TEST_F(DebugPanelTest, TheLevelLineShowsWhatIsStoredAndSetsTheBridgesToo) {
  // Before any press the two differ: the bridge starts with C, while the panel shows A for an
  // empty store.
  EXPECT_EQ(tlivamatchAPI::LevelLineStr, "C");
  EXPECT_EQ(Line(), "LEVEL:A") << "nothing stored";
  // C comes first and matches the bridge's starting value, so it is B and A that prove the bridge
  // changes.
  for (const auto& [button, line] : {std::pair{"setCLine", "C"}, {"Setbr", "B"}, {"setNoBr", "A"}}) {
    PressOnPanel(button);
    EXPECT_EQ(Line(), std::string("LEVEL:") + line);
    EXPECT_EQ(tlivamatchAPI::LevelLineStr, line);
    EXPECT_EQ(game.store().GetString("tilvaLevelLineStr"), line);
  }
  PressOnPanel("clikdebugide1");
  EXPECT_EQ(game.store().GetString("tilvagamedebug"), "1");
}

TEST_F(DebugPanelTest, SpeedAndLives) {
  PressOnPanel("Product10");
  EXPECT_EQ(TimeScale(), 10);
  PressOnPanel("NormalSpeed");
  EXPECT_EQ(TimeScale(), 1);

  // The order of the rows matters, as each goes on from the lives that the last one left: 5 down
  // to 4 and 3, up to 4, then infinite with a full 5, where using a life takes nothing.
  const struct {
    std::string button;
    int lives;
    bool infinite;
  } kLives[] = {
      {"UseLift", 4, false},       {"clickLover1", 3, false}, {"AddLift", 4, false},
      {"InfiniteLife10", 5, true}, {"clickLover1", 5, true},  {"RemoveInfinite", 5, false},
      {"UseLift", 4, false},
  };
  for (const auto& [button, lives, infinite] : kLives) {
    SCOPED_TRACE(button);
    PressOnPanel(button);
    EXPECT_EQ(UserData::GetUserLoveCount(), lives);
    EXPECT_EQ(UserData::GetLoveInfinite() > 0, infinite);
    // The heart's next tick ends the infinite lives with a full count.
    if (button == "RemoveInfinite") game.Run(1);
  }
  PressOnPanel("InfiniteLife10");
  // One second more than the time given, so that the end has surely been reached.
  game.Run(6);
  EXPECT_EQ(UserData::GetLoveInfinite(), 0) << "five seconds";
}

TEST_F(DebugPanelTest, TheStarMapMovesOnToItsLastAreaAndNoFurther) {
  // Starting from area 0, this presses two times more than it takes to reach the last area, so the
  // extra presses must change nothing.
  for (int area = 1; area <= StarMap::allMapMaxIndex + 2; ++area) PressOnPanel("NextArea");
  EXPECT_EQ(StarMap::kCurrentMap.Get(), StarMap::allMapMaxIndex);
  for (int area = 0; area < StarMap::allMapMaxIndex; ++area)
    EXPECT_TRUE(StarMap(area).IsChestGiven()) << area;
  // The last area is entered but not finished, so its chest is still to be had, unlike those of
  // the areas before it.
  EXPECT_FALSE(StarMap(StarMap::allMapMaxIndex).IsChestGiven());
  EXPECT_EQ(StarMap::kCurrentOrder.Get(), 0);
}

// Needs a game of its own, as the areas page belongs to the hub and not to the home that the
// fixture starts in.
TEST(DebugPanelAreasTest, TheNextAreaRebuildsTheAreasCards) {
  TestGame game(
      {.start = {.first_scene = "fishmap", .debug = true, .home = HomeKind::hub, .team_mode = true}});
  game.store().SetInt("tilvafishgame", 1);
  game.store().SetInt("tilvaPassLevel", 30);
  game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
  game.Boot();
  game.Run(3);
  // Closes whatever the start has brought up, so that the debug panel is opened over the bare hub.
  for (MyUIBase* panel : MyUiManager::ShownPanels()) MyUiManager::CloseUI(*panel);
  ASSERT_TRUE(AreasPage::areasPage);
  // The reference turns false once its card is destroyed, which is how the test tells a new card
  // from one that was only redrawn.
  const Ref<SceneCard> card = AreasPage::areasPage->cards[0];
  MyUiManager::OpenUI<DebugPanel>().NextArea();
  // One frame is enough for the old cards to go and the new ones to stand in their place.
  game.Step();
  EXPECT_EQ(StarMap::kCurrentMap.Get(), 1);
  EXPECT_FALSE(card) << "the cards are made afresh";
  EXPECT_TRUE(AreasPage::areasPage->cards[0]);
}

// Wipes the debug switch and the language along with the player's progress, so nothing of the
// earlier game carries over.
TEST_F(DebugPanelTest, ClearWipesEverythingAndTheNextStartIsAFirstRun) {
  Store("fdebugclick", 1);
  Store("tilvaLanguageKey", 3);
  Store("tilvaCoin", 500);
  PressOnPanel("Clear");
  for (const char* key : {"fdebugclick", "tilvaLanguageKey", "tilvaCoin"})
    EXPECT_FALSE(game.store().Has(key));
  // The counter on the screen must fall to 0 as well, without waiting for the restart.
  EXPECT_EQ(Star::star->starCountText->text(), "0");
  game.Step();
  EXPECT_THAT(VisibleTexts(), testing::Contains(testing::HasSubstr("A new game has begun"))) << "it says so";

  game.Do("restart");
  game.Do("scene fishhome");
  // The home was asked for, but a first run is led on to level 1, which shows that the game takes
  // the player for a new one.
  ASSERT_TRUE(game.RunUntil([] { return LoadedSceneName() == "tilvamatch3"; }, 20));
  EXPECT_EQ(UserData::DB_SelectLevel.Get(), 1);
}

}  // namespace
}  // namespace tilva
