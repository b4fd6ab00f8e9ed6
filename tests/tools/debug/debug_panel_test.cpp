#include <fmt/format.h>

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

class DebugPanelTest : public DebugTest {
 protected:
  DebugPanelTest() { OpenPanel(); }

  std::string Line() { return MyUiManager::GetUI<DebugPanel>()->linetext->text(); }

  void TypeInto(const std::string& field, const std::string& text) {
    Press("DebugPanel/" + field);
    game.Type(text);
    game.Step();
  }
};

class DebugPanelViewTest : public testing::TestWithParam<Vec2i> {};

TEST_P(DebugPanelViewTest, EveryButtonCanBeScrolledToAndPressed) {
  TestGame game({.start = {.first_scene = "fishmap", .debug = true}, .size = GetParam()});
  // A player who has nothing to be shown.
  game.store().SetInt("tilvaPassLevel", 2);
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
      found.GetInParents<ScrollView>()->ScrollTo(found);
      game.Step(2);
      EXPECT_THAT(ButtonNames(), Contains("DebugPanel/" + std::string(button.name)));
    }
  }
  EXPECT_EQ(buttons, 67);
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugPanelViewTest, testing::Values(Vec2i{1080, 1920}, Vec2i{1080, 2400}),
                         [](const testing::TestParamInfo<Vec2i>& info) {
                           return fmt::format("Height{}", info.param.y);
                         });

TEST_F(DebugPanelTest, EachPanelButtonOpensItsPanel) {
  const struct {
    std::string button, panel;
  } kPanels[] = {
      {"ClickOpenBox1", "StarBoxPanel"},
      {"ClickOpenBox2", "LevelBoxPanel"},
      {"ClickOpenXIPAIUI", "Skill4Panel"},
      {"ClickBuySkillPanel", "BuySkillPanel"},
      {"openuiBuySkillPanel", "BuySkillPanel"},
      {"ClickLosePanel", "LosePanel"},
      {"openuiLosePanel", "LosePanel"},
      {"ClickWINUIPanel", "WINUIPanel"},
      {"Clickzhenbao", "zhenbaouiPanel"},
      {"ClicklixianPanel", "lixianPanel"},
      {"Clickz1tongxingzhengPanel", "tongxingzhengPanel"},
      {"clickgoumaibushu", "HaoPing1Pane"},
      {"ClickHot1", "HotGift1Pane"},
      {"ClickHot2", "HotGift2Pane"},
      {"openuimapreward", "StarMapPanel"},
      {"openuiplayui", "PlayPanel"},
      {"openuishopui", "BuyGoldPanel"},
      {"openuiBuyLovePanelUI", "BuyLovePanelUI"},
      {"openuiExitGamePanel", "ExitGamePanel"},
      {"openuiExitPanel", "ExitPanel"},
      {"openuiFreeRewardPanel", "FreeRewardPanel"},
      {"openuiSignDayPanel", "SignDayPanel"},
      {"openuiVictoryGiftPanel", "VictoryGiftPanel"},
      {"openuiLanguagePanel", "LanguagePanel"},
      {"openuiLoseBuyStepPanel", "LoseBuyStepPanel"},
      {"openuiUnlockPanel", "UnlockPanel"},
  };
  for (const auto& [button, panel] : kPanels) {
    SCOPED_TRACE(button);
    CloseAll();
    OpenPanel();
    PressOnPanel(button);
    EXPECT_THAT(PanelNames(), Contains(panel));
  }
}

TEST_F(DebugPanelTest, TheUnlockPanelGivesTheHammer) {
  PressOnPanel("openuiUnlockPanel");
  EXPECT_TRUE(UserData::DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_0));
  EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0), 5);
}

TEST_F(DebugPanelTest, TheRatingPromptComesTwoSecondsLaterWhetherThePanelStaysOrNotButNotInAnotherScene) {
  // The press answers once the button has acted, and the panel's press rests half a second after it.
  PressOnPanel("clickhaop1");
  game.Run(1.4);
  EXPECT_THAT(PanelNames(), Not(Contains("HaoPing1Pane")));
  game.Run(1);
  EXPECT_THAT(PanelNames(), Contains("HaoPing1Pane"));

  CloseAll();
  OpenPanel();
  PressOnPanel("clickhaop1");
  Press("DebugPanel/close");
  game.Run(1.6);
  EXPECT_THAT(PanelNames(), Contains("HaoPing1Pane")) << "within 2 s of the press";

  CloseAll();
  OpenPanel();
  PressOnPanel("clickhaop1");
  game.Do("scene HomeMap");
  game.Run(3);
  EXPECT_THAT(PanelNames(), Not(Contains("HaoPing1Pane")));
}

TEST_F(DebugPanelTest, CountersChangeTheirStoredValuesAndRedrawWhatShowsThem) {
  const struct {
    std::string button, key;
    int before, after;
  } kCounters[] = {
      {"ClickOpenBox11", "tilvaStarBoxCount", 3, 4}, {"AddStarCount", "tilvaStarBoxCount", 3, 20},
      {"AddKeyCount", "tilvaKeyBoxCount", 3, 20},    {"OpenKey", "tilvaKeyWinCount", 3, 20},
      {"newaddgold", "tilvaCoin", 5, 10005},         {"newaddstar", "tilvaNewStar", 5, 1005},
      {"clickaddnewstart", "tilvaNewStar", 5, 55},   {"ClickFish", "tilvaFishCoin", 5, 50005},
      {"ClickJingZhu", "tilvapigbk", 9500, 10000},   {"ClickCatFood", "tilvaCatFoodCount", 5, 1005},
      {"ClickOpenBox22", "tilvaPassLevel", 2, 1002},
  };
  const auto sounds = [this] {
    int played = 0;
    for (const auto& [clip, times] : game.audio().played) played += times;
    return played;
  };
  for (const auto& [button, key, before, after] : kCounters) {
    SCOPED_TRACE(button);
    Store(key, before);
    const int sounds_before = sounds();
    PressOnPanel(button);
    EXPECT_EQ(Stored(key), after);
    EXPECT_GT(sounds(), sounds_before) << "the button's sound";
  }
  EXPECT_EQ(Gold::gold->goldCountText->text(), "10005");
  // The fish tank shows the stars owned in its counter, and towards its next chest.
  EXPECT_EQ(Star::star->starCountText->text(), "55");
  EXPECT_THAT(VisibleTexts(), Contains("15/20"));
  EXPECT_TRUE(StarBox::instance->object().FindDescendant("red_dot")->IsActive());
}

TEST_F(DebugPanelTest, InTheHubTheTopBarShowsTheStars) {
  game.Do("scene HomeMap");
  game.Run(1.5);
  EXPECT_THAT(VisibleTexts(), Contains("FPS 60"));
  OpenPanel();
  PressOnPanel("clickaddnewstart");
  EXPECT_EQ(TopUIPanel::instance->fishstarText->text(), "50");
  Store("tilvaNewStar", 80);
  PressOnPanel("ClickFish");
  EXPECT_EQ(Stored("tilvaFishCoin"), 800 + 50000);
  game.Run(1);
  EXPECT_EQ(TopUIPanel::instance->fishstarText->text(), "80") << "the star label moves, as it always has";

  PressOnPanel("openuimapreward");
  EXPECT_THAT(PanelNames(), Contains("StarMapPanel"));

  CloseAll();
  game.Do("key U");
  EXPECT_EQ(Stored("tilvaPassLevel"), 22);
}

TEST_F(DebugPanelTest, TodaysCatTasksGainTenAPress) {
  UserData::DB_ToDayCatTask({"1", "4"});
  UserData::DB_CatTaskValue("4", 3, false, true);
  PressOnPanel("ClickClickTask");
  PressOnPanel("ClickClickTask");
  EXPECT_EQ(UserData::DB_CatTaskValue("1"), 20);
  EXPECT_EQ(UserData::DB_CatTaskValue("4"), 23);
}

TEST_F(DebugPanelTest, TypedNumbersAreTakenWhenTheyAreWholeNumbers) {
  TypeInto("number", "12x");
  PressOnPanel("ClickAddGB");
  EXPECT_EQ(Stored("tilvaCoin"), 0);
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));

  MyUiManager::GetUI<DebugPanel>()->tMP_InputField->SetText("-40");
  PressOnPanel("ClickAddGB");
  // Taken, but no stock goes below 0.
  EXPECT_EQ(Stored("tilvaCoin"), 0);
  EXPECT_THAT(PanelNames(), Not(Contains("DebugPanel")));

  OpenPanel();
  MyUiManager::GetUI<DebugPanel>()->tMP_InputField1->SetText("77");
  PressOnPanel("clicklevelgo111111");
  EXPECT_EQ(Stored("tilvaPassLevel"), 77);
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));
  game.Run(2);
  EXPECT_EQ(LoadedSceneName(), "HomeMap");

  OpenPanel();
  MyUiManager::GetUI<DebugPanel>()->tMP_InputField->SetText("300");
  PressOnPanel("ClickOpenhd");
  EXPECT_EQ(Stored("tilvamyhdlevelindex"), 300);
  game.Run(2);

  OpenPanel();
  MyUiManager::GetUI<DebugPanel>()->tMP_InputField->SetText("");
  TypeInto("number", "37");
  PressOnPanel("ClickOpenLevel");
  EXPECT_EQ(Stored("tilvaPassLevel"), 37);
  EXPECT_THAT(PanelNames(), Not(Contains("DebugPanel")));
  game.Run(2);
  EXPECT_EQ(LoadedSceneName(), "HomeMap");
}

TEST_F(DebugPanelTest, TheLevelLineShowsWhatIsStoredAndSetsTheBridgesToo) {
  EXPECT_EQ(tlivamatchAPI::LevelLineStr, "C");
  EXPECT_EQ(Line(), "LEVEL:A") << "nothing stored";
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
  game.Run(6);
  EXPECT_EQ(UserData::GetLoveInfinite(), 0) << "five seconds";
}

TEST_F(DebugPanelTest, TheStarMapMovesOnToItsLastAreaAndNoFurther) {
  for (int area = 1; area <= StarMap::allMapMaxIndex + 2; ++area) PressOnPanel("NextArea");
  EXPECT_EQ(StarMap::kCurrentMap.Get(), StarMap::allMapMaxIndex);
  for (int area = 0; area < StarMap::allMapMaxIndex; ++area)
    EXPECT_TRUE(StarMap(area).IsChestGiven()) << area;
  EXPECT_FALSE(StarMap(StarMap::allMapMaxIndex).IsChestGiven());
  EXPECT_EQ(StarMap::kCurrentOrder.Get(), 0);
}

TEST(DebugPanelAreasTest, TheNextAreaRebuildsTheAreasCards) {
  TestGame game(
      {.start = {.first_scene = "fishmap", .debug = true, .home = HomeKind::hub, .team_mode = true}});
  game.store().SetInt("tilvafishgame", 1);
  game.store().SetInt("tilvaPassLevel", 30);
  game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
  game.Boot();
  game.Run(3);
  for (MyUIBase* panel : MyUiManager::ShownPanels()) MyUiManager::CloseUI(*panel);
  ASSERT_TRUE(AreasPage::areasPage);
  const Ref<SceneCard> card = AreasPage::areasPage->cards[0];
  MyUiManager::OpenUI<DebugPanel>().NextArea();
  game.Step();
  EXPECT_EQ(StarMap::kCurrentMap.Get(), 1);
  EXPECT_FALSE(card) << "the cards are made afresh";
  EXPECT_TRUE(AreasPage::areasPage->cards[0]);
}

TEST_F(DebugPanelTest, ClearWipesEverythingAndTheNextStartIsAFirstRun) {
  Store("fdebugclick", 1);
  Store("tilvaLanguageKey", 3);
  Store("tilvaCoin", 500);
  PressOnPanel("Clear");
  for (const char* key : {"fdebugclick", "tilvaLanguageKey", "tilvaCoin"})
    EXPECT_FALSE(game.store().Has(key));
  EXPECT_EQ(Star::star->starCountText->text(), "0");
  game.Step();
  EXPECT_THAT(VisibleTexts(), testing::Contains(testing::HasSubstr("A new game has begun"))) << "it says so";

  game.Do("restart");
  game.Do("scene fishhome");
  ASSERT_TRUE(game.RunUntil([] { return LoadedSceneName() == "tilvamatch3"; }, 20));
  EXPECT_EQ(UserData::DB_SelectLevel.Get(), 1);
}

}  // namespace
}  // namespace tilva
