/*
 * Plays the star map from the tank's home: stars buy decorations, a finished map pays a chest and
 * the chest leads to the next area. Helpers press through a purchase and wait for it to end; the
 * checks then read the store, the panels and the objects standing in the tank. What is stored
 * before the first press or step is what the game starts from.
 */
#include "engine/core/object.h"
#include "home/data/home_data.h"
#include "home/star_map/decorations.h"
#include "home/star_map/star_maps.h"
#include "tests/home/home_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StarMapTest : public HomeTest {
 protected:
  void Settle() {
    ASSERT_TRUE(game.RunUntil(IsAtRest));
    game.Run(.4);
  }

  // Needs enough stars in the store for the first offer; without them the build button leads to
  // the star panel instead of a purchase.
  void BuyFirstOffer() {
    Press("star_map");
    Press("StarMapPanel/build");
    Settle();
  }

  void StoreFinishedMap() {
    for (int item = 0; item < 8; ++item) Store("tilvaMAPLocal0_" + std::to_string(item), 1);
  }

  static int DecorationsInTank() {
    return std::ranges::count_if(TestUnlocks::action->items,
                                 [](const Object* item) { return item->IsActive(); });
  }
};

TEST_F(StarMapTest, AllSixMapsCanBeBoughtThroughToTheirChests) {
  int stars = 1000;
  Store("tilvaNewStar", stars);
  for (int id = 0; id <= StarMap::allMapMaxIndex; ++id) {
    SCOPED_TRACE(id);
    const StarMap map(id);
    for (int item = 0; item < map.size(); ++item) {
      BuyFirstOffer();
      // Counts from 1 again on each map, so unlocking an area must also clear the last area's
      // decorations from view.
      ASSERT_EQ(DecorationsInTank(), item + 1);
      stars -= map.Price(item);
    }
    EXPECT_EQ(ShownStars(), std::to_string(stars));

    Press("star_map");
    ASSERT_THAT(PanelNames(), ElementsAre("BoxAnimationPanel"));
    Settle();
    EXPECT_EQ(ShownCoins(), std::to_string(200 * (id + 1)));
    EXPECT_EQ(Pages::pages->allOpenedUI, 0);

    Press("star_map");
    if (!map.IsLast()) Press("UnlockAreasPanel/unlock");
  }
  EXPECT_THAT(VisibleTexts(), Contains("Every area is complete. What an aquarium!"));
  EXPECT_EQ(Stored("tilvaNewStar"), stars);
  EXPECT_EQ(Stored("tilvaCoin"), 1200);
  EXPECT_EQ(Stored("tilvaPropsSkill0"), 12);
}

TEST_F(StarMapTest, TooFewStarsLeadToTheNextLevel) {
  Press("star_map");
  Press("StarMapPanel/build");
  Press("GetStarPanel/continue");
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(StarMap::Current().UnlockedCount(), 0);
}

TEST_F(StarMapTest, NeitherBackNorASecondTapDisturbsAPurchase) {
  Store("tilvaNewStar", 1);
  Press("star_map");
  const Vec2 second = PointOfButton("StarMapPanel/build#2");
  game.Do("press StarMapPanel/build");
  // With a single star the second offer could not be paid as well. The tap and the three Backs
  // must leave the first purchase to finish, from 1 star to 0.
  game.Tap(second);
  game.Run(.15);
  for (int press = 0; press < 3; ++press) Back();
  Settle();
  EXPECT_EQ(Stored("tilvaNewStar"), 0);
  EXPECT_EQ(StarMap::Current().UnlockedCount(), 1);
  EXPECT_THAT(ButtonNames(), Contains("stars"));
}

TEST_F(StarMapTest, TheTankShowsTheStoredMapAsItStarts) {
  Store("tilvaMAPID", 3);
  Store("tilvaMAPLocal3_6", 1);
  Store("tilvaMAPLocal0_1", 1);
  game.Step(2);
  EXPECT_EQ(DecorationsInTank(), 1);
  EXPECT_TRUE(TestUnlocks::action->items[6]->IsActive());
  EXPECT_TRUE(SimulateData::simulateData->scenesInBack[3]->IsActive());
  EXPECT_FALSE(SimulateData::simulateData->scenesInBack[0]->IsActive());
}

TEST_F(StarMapTest, QuittingBeforeTheChestOpensNeitherLosesNorRepeatsIt) {
  StoreFinishedMap();
  Press("star_map");
  game.Restart();
  Press("star_map");
  // Paid and marked as given before the restart, the chest does not open again, and the way goes
  // on to the next area.
  EXPECT_THAT(PanelNames(), ElementsAre("UnlockAreasPanel"));
  EXPECT_EQ(Stored("tilvaCoin"), 200);
}

TEST_F(StarMapTest, ASceneChangeTakesHoveringItemsAndTheirPanelAway) {
  StoreFinishedMap();
  Press("star_map");
  game.Run(2);
  game.Do("scene fishmap");
  game.Step(2);
  EXPECT_TRUE(IsAtRest());
}

}  // namespace
}  // namespace tilva
