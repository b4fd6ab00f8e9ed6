/*
 * Checks how fish come into the tank, what they cost and how they swim, eat and flee. The tank
 * builds its fish from a comma-separated list of kinds in the store, and a purchase adds to that
 * list, so tests write it before the first step. The guide gives the first fish free and holds a
 * lock on the pages until it lets go. The fish coin shop keeps its own counts and leaves the tank
 * empty.
 */
#include "home/tank/fish.h"

#include "engine/animation/rig.h"
#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "foundation/scenes/transition.h"
#include "home/arrival/home_guide.h"
#include "home/fish_shop/fish_coin_shop.h"
#include "home/tank/fish_kinds.h"
#include "home/tank/tank.h"
#include "tests/home/home_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class FishTest : public HomeTest {
 protected:
  void StoreFish(const std::string& list) { game.store().SetString("tilvaSaveFish", list); }
  static UI_Fish& FirstFish() { return *TilvaManager::self->fishList.at(0); }

  static std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (const UI_Fish* fish : TilvaManager::self->fishList) kinds.push_back(fish->fishid);
    return kinds;
  }
};

TEST_F(FishTest, TheFirstFishIsGuidedAndFreeAndComesToFoodAfterARestart) {
  Store(kGuideKey, 0);
  Store("tilvaNewStar", 1);
  game.Run(1);
  EXPECT_THAT(ButtonNames(), ElementsAre("fish_shop"));
  Press("fish_shop");
  Back();
  // Back has not closed the shop, or this press would find no button. The third offer is kind 2,
  // counted from 0, which the tank shows after the restart.
  Press("FishShopPanel/buy#3");
  EXPECT_EQ(Stored("tilvaNewStar"), 1);
  EXPECT_TRUE(IsAtRest());
  EXPECT_TRUE(FirstFish().buyfish);
  game.Run(3);
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(FirstFish().fishState, UI_Fish::FishState::left);

  game.Restart();
  Press("fish_food");
  EXPECT_THAT(Kinds(), ElementsAre(2));
  ASSERT_TRUE(game.RunUntil([] { return FirstFish().feeding; }, 4));
  const Vec2 at_food = FirstFish().object().LocalPosition();
  EXPECT_LT(glm::distance(at_food, {0, 100}), 30);
  game.Run(.9);
  EXPECT_EQ(FirstFish().object().LocalPosition(), at_food);
  // Eating holds the fish still: after .9 it has not moved, and .5 later, at 1.4, it has left.
  game.Run(.5);
  EXPECT_NE(FirstFish().object().LocalPosition(), at_food);
}

TEST_F(FishTest, TheGuideLetsGoAtTheThirdPressAndOnlyOnce) {
  Store(kGuideKey, 0);
  game.Run(1);
  Main_Guide::self->ClickAreaButton();
  for (int press = 0; press < 3; ++press) {
    EXPECT_EQ(Pages::pages->control, 1);
    game.Tap({540, 1200});
  }
  // The guide has let go already; calling it again must neither lock the pages anew nor release
  // them twice, so control stays 0.
  Main_Guide::self->ClickAreaButton();
  Press("fish_food");
  EXPECT_EQ(Pages::pages->control, 0);
}

TEST_F(FishTest, ThePlayPanelAfterTheFreeFishIsDroppedOnceThePlayerLeaves) {
  // Leaving at .1 and at 1.3 catches two moments on the way to the play panel, which the first
  // test sees open after 3.
  for (const double stay : {.1, 1.3}) {
    Store(kGuideKey, 0);
    game.Run(1);
    Press("fish_shop");
    Press("FishShopPanel/buy");
    game.Run(stay);
    Transition::LoadLevel(SceneType::fishmap);
    game.Run(3);
    EXPECT_THAT(PanelNames(), IsEmpty()) << stay;
    game.Restart();
  }
}

TEST_F(FishTest, LaterFishCostTheirPrice) {
  StoreFish("4");
  Store("tilvaNewStar", 4);
  Press("fish_shop");
  Press("FishShopPanel/buy");
  EXPECT_THAT(VisibleTexts(), Contains("Lack of stars"));
  Star::star->AddStar(1);
  game.Run(1);
  // The price is 5: 4 stars were refused, and one more pays it. The double tap must buy one fish,
  // so the list gains a single 0.
  DoubleTap("FishShopPanel/buy");
  EXPECT_EQ(Stored("tilvaNewStar"), 0);
  EXPECT_EQ(TilvaManager::GetFish(), "4,0");
}

TEST_F(FishTest, ADamagedListLoadsWhatItCanAndIsLeftAlone) {
  StoreFish("3,x,99,-1,5");
  game.Run(.1);
  // Of five entries 3 and 5 load, and the three damaged ones between them give one fish, of kind
  // 0. Loading does not write the list back.
  EXPECT_THAT(Kinds(), ElementsAre(3, 0, 5));
  EXPECT_EQ(TilvaManager::GetFish(), "3,x,99,-1,5");
}

TEST_F(FishTest, FiftyFishOfEveryKindStayInTheTank) {
  std::string list = "0";
  for (size_t fish = 1; fish < 50; ++fish) list += "," + std::to_string(fish % std::size(kFishKinds));
  StoreFish(list);
  game.Run(60);
  ASSERT_EQ(Kinds().size(), 50u);
  for (const UI_Fish* fish : TilvaManager::self->fishList) {
    EXPECT_TRUE(TilvaManager::self->fishNode->LocalRect().Contains(fish->object().LocalPosition()));
  }
}

TEST_F(FishTest, ATapStartlesTheFishUnderIt) {
  StoreFish("0");
  game.Run(.1);
  const Vec2 goal = FirstFish().target;
  game.Tap({540, 480});
  EXPECT_EQ(FirstFish().target, goal);
  game.Tap(WorldToScreen(FirstFish().object().WorldPosition()));
  EXPECT_NE(FirstFish().target, goal);
  EXPECT_EQ(FirstFish().ani->Current(0), "tilvakuai");
}

TEST_F(FishTest, TheFishCoinShopCountsAFishButFillsNoTank) {
  Store("tilvaPassLevel", 21);
  game.Run(1);
  Back();
  SceneRoot().Find("Overlay")->AddChild("hub page").Stretch().SetSorting(Layer::kHud).Add<BuyFishPanel>();
  game.Step(2);
  EXPECT_THAT(ButtonNames(), testing::Not(Contains("buy#3")));

  Press("buy#2");
  Press("BuyFishWarnPanel/buy");
  EXPECT_THAT(VisibleTexts(), Contains("Not enough fish coins"));
  Back();
  Press("buy");
  Press("BuyFishWarnPanel/buy");
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(game.store().GetInt("tilvaFishCoin", -1), 0);
  EXPECT_EQ(Stored("tilvaFishCount0"), 1);
  EXPECT_THAT(Kinds(), IsEmpty());
}

}  // namespace
}  // namespace tilva
