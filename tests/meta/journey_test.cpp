// A player's way from an empty store through a win, a loss and the shops, in the real scenes.

#include <nlohmann/json.hpp>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/records/level_file.h"
#include "effects/delivery/booster_chain.h"
#include "effects/tutorials/level_guide.h"
#include "engine/core/scene.h"
#include "engine/services/packaged_files.h"
#include "engine/services/services.h"
#include "foundation/scenes/loading_overlay.h"
#include "tests/support/screen_test.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr char kCoins[] = "tilvaCoin";
constexpr char kLives[] = "tilvaQelLoveCount";

/// Later levels are copies of the first, so that nothing here depends on their design.
class JourneyTest : private TemporaryFolder, public ScreenTest {
 protected:
  JourneyTest() : ScreenTest("fishhome", path()) {
    game.Boot();
    const std::string folder = std::string(kLevelFolder) + "/";
    const std::string first_level = services().files.Read(folder + LevelFileName(1)).value();
    std::filesystem::create_directory(*this / folder);
    for (const int level : {2, 6, 11}) Write(folder + LevelFileName(level), first_level);
  }

  void AwaitLevel() {
    ASSERT_TRUE(
        game.RunUntil([] { return !LoadingObj::instance && Developer::developer && TheBoard().play; }));
  }

  void AwaitHome() {
    ASSERT_TRUE(game.RunUntil([] { return !LoadingObj::instance && LoadedSceneName() == "fishmap"; }));
    game.Run(8);
  }

  void AwaitPanel(const std::string& name) {
    ASSERT_TRUE(game.RunUntil([&] { return PanelNames() == std::vector{name}; }, 60)) << name;
    game.Run(0.5);
  }

  void RunOutOfMoves() {
    TheBoard().SetControls(0);
    AwaitPanel("LoseBuyStepPanel");
  }

  /// From a running level to the lose panel.
  void Lose() {
    RunOutOfMoves();
    Back();
    Back();
  }

  /// At the home's play panel, as a player who has been here before.
  void StartAtLevel(int level) {
    Store("tilvafishgame", 1);
    Store("tilvaPassLevel", level);
    AwaitHome();
    for (MyUIBase* panel : MyUiManager::ShownPanels()) MyUiManager::CloseUI(*panel);
    Press("play");
  }

  void Buy(const std::string& button) {
    Press(button);
    Press("buy");
  }
};

TEST_F(JourneyTest, ANewPlayerWinsLosesPaysAndWaits) {
  // Level 1 starts by itself and costs nothing.
  AwaitLevel();
  ASSERT_TRUE(game.Ask("autoplay")["won"]);
  AwaitPanel("WINUIPanel");
  const int winnings = TheBoard().addgoldcount;
  EXPECT_GT(winnings, 0);
  EXPECT_EQ(Stored(kCoins), 0);
  DoubleTap("WINUIPanel/continue");
  AwaitHome();
  EXPECT_EQ(Stored(kCoins), winnings);
  EXPECT_EQ(Stored(kLives), 6);
  EXPECT_EQ(Stored("tilvaPassLevel"), 2);
  EXPECT_EQ(Stored("tilvaNewStar"), 1);
  EXPECT_EQ(Stored("tilvaquenbrol_MainCoin") + Stored("tilvaquenbrol_MainStar"), 0);

  // The home points at the fish shop, and lets go at the third touch.
  for (int touch = 0; touch < 3; ++touch) game.Tap({540, 1100});
  Press("play");
  DoubleTap("PlayPanel/play");
  AwaitLevel();
  EXPECT_EQ(Stored(kLives), 5);
  EXPECT_EQ(Stored("tilvaSelectLevel"), 2);

  // Five moves cost more than was won, so coins are bought first.
  RunOutOfMoves();
  Press("LoseBuyStepPanel/buy");
  Buy("BuyGoldPanel/Shop_box1");
  EXPECT_EQ(Stored(kCoins), winnings + 2500);
  AwaitPanel("LoseBuyStepPanel");
  EXPECT_THAT(VisibleTexts(), Contains(std::to_string(winnings + 2500)));
  DoubleTap("LoseBuyStepPanel/buy");
  EXPECT_EQ(Stored(kCoins), winnings + 1700);
  EXPECT_EQ(TheBoard().controls, 5);
  EXPECT_EQ(Stored("tilvadbfl_2"), 1);

  // Giving up leads through the offer to the lose panel.
  RunOutOfMoves();
  DoubleTap("LoseBuyStepPanel/close");
  EXPECT_THAT(PanelNames(), ElementsAre("HotGift1Pane"));
  DoubleTap("HotGift1Pane/close");
  EXPECT_THAT(PanelNames(), ElementsAre("LosePanel"));
  EXPECT_EQ(Stored("tilvadbfl_2"), 2);
  EXPECT_EQ(Stored("tilvalosegame"), 1);

  // The bundle's infinite lives run out, and then every retry costs one.
  game.Do("clock 3600");
  for (int lives = 4; lives >= 0; --lives) {
    DoubleTap("LosePanel/retry");
    AwaitLevel();
    EXPECT_EQ(Stored(kLives), lives);
    Lose();
  }
  Press("LosePanel/retry");
  EXPECT_THAT(PanelNames(), ElementsAre("LosePanel", "BuyLovePanelUI"));
  Back();
  EXPECT_THAT(PanelNames(), ElementsAre("LosePanel"));
  Back();
  AwaitHome();
  EXPECT_EQ(Stored("tilvalosegame"), 6);

  // Two lives come back while the game is shut; the rest are bought.
  game.Restart();
  game.Do("clock 3600");
  AwaitHome();
  EXPECT_EQ(Stored(kLives), 2);
  for (int touch = 0; touch < 3; ++touch) game.Tap({540, 1100});
  Press("lives");
  DoubleTap("BuyLovePanelUI/buy");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({std::string("Full"), std::to_string(winnings + 800)}));

  game.Restart();
  AwaitHome();
  EXPECT_EQ(Stored(kCoins), winnings + 800);
  EXPECT_EQ(Stored(kLives), 5);
  EXPECT_EQ(Stored("tilvaResidueTime"), 0);
  EXPECT_EQ(Stored("tilvaPassLevel"), 2);
}

TEST_F(JourneyTest, ABoosterBoughtInThePlayPanelIsTakenIntoTheLevel) {
  Store("tilvaPlayPropsSkill_OpenState", 1);
  StartAtLevel(11);
  Press("PlayPanel/rocket");
  Press("BuySkillPanel/buy3");
  Buy("BuyGoldPanel/Shop_Gold1");
  DoubleTap("BuySkillPanel/buy3");
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(Stored(kCoins), 100);
  EXPECT_EQ(Stored("tilvaPlayPropsSkill1"), 3);

  Press("PlayPanel/rocket");
  DoubleTap("PlayPanel/play");
  AwaitLevel();
  EXPECT_EQ(Stored("tilvaPlayPropsSkill1"), 2);
  EXPECT_EQ(Stored(kLives), 4);
}

TEST_F(JourneyTest, BoostersPickedForALessonComeAfterItAndThoseThatNeverCameGoBack) {
  constexpr char kBombs[] = "tilvaPlayPropsSkill0";
  // Bought before the boosters unlock; level 5 teaches the colour ball.
  Store(kBombs, 2);
  StartAtLevel(5);
  EXPECT_THAT(VisibleTexts(), Contains("Boosters come after the lesson"));
  Press("PlayPanel/bomb");
  DoubleTap("PlayPanel/play");
  AwaitLevel();
  EXPECT_EQ(Stored(kBombs), 1);

  // Lost before the lesson is over, and tried again with another bomb: the first comes back.
  ASSERT_TRUE(LevelGuide::running);
  Lose();
  ASSERT_THAT(PanelNames(), ElementsAre("LosePanel"));
  Press("LosePanel/bomb");
  DoubleTap("LosePanel/retry");
  AwaitLevel();
  EXPECT_EQ(Stored(kBombs), 1);

  // This time the lesson is done, and the bomb comes.
  ASSERT_TRUE(game.Ask("autoplay")["won"]);
  EXPECT_FALSE(LevelGuide::running);
  EXPECT_TRUE(SendSkill::self->completed);
  DoubleTap("WINUIPanel/continue");
  AwaitHome();
  EXPECT_EQ(Stored(kBombs), 1);
}

TEST_F(JourneyTest, ALevelThatIsLeftIsLostOnceAndOneThatIsWonCannotBeLeft) {
  StartAtLevel(6);
  Press("PlayPanel/play");
  AwaitLevel();
  // The last move is still playing out as the player leaves.
  Back();
  TheBoard().SetControls(0);
  Back();
  game.Run(5);
  EXPECT_THAT(PanelNames(), ElementsAre("HotGift1Pane"));
  Back();
  Press("LosePanel/retry");
  AwaitLevel();

  TheBoard().collectionNode->DebugWin();
  Back();
  Back();
  AwaitPanel("WINUIPanel");
  EXPECT_EQ(Stored("tilvalosegame"), 1);
  EXPECT_EQ(Stored("tilvaPassLevel"), 7);
}

TEST_F(JourneyTest, APanelUnderThePlayPanelIsNotTakenIntoTheLevel) {
  StartAtLevel(6);
  Back();
  Back();
  MyUiManager::OpenUI("PlayPanel");
  game.Run(1);
  ASSERT_THAT(PanelNames(), ElementsAre("PlayPanel", "ExitGamePanel"));
  Press("PlayPanel/play");
  AwaitLevel();
  EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(JourneyTest, LosingTheFirstLevelOfTheFirstRunStrandsNobody) {
  AwaitLevel();
  RunOutOfMoves();
  Press("LoseBuyStepPanel/video");
  WatchVideo();
  EXPECT_EQ(TheBoard().controls, 5);
  EXPECT_THAT(PanelNames(), IsEmpty());
  Lose();
  EXPECT_THAT(PanelNames(), ElementsAre("LosePanel"));
  Back();
  AwaitHome();
}

}  // namespace
}  // namespace tilva
