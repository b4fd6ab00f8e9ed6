/*
 * Buys decorations for the star maps, opens the chests that finished maps pay and checks the
 * stored numbers against the shown ones. The first fixture plays in the fish tank's home, the
 * second in the tab hub, where stars and coins fly from and to the top bar. Starting values go
 * into the store first, then a test presses buttons, waits until nothing moves and compares. Map
 * progress is one store key for each item, made of map id and item number.
 */
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "home/data/home_data.h"
#include "home/hub/hub.h"
#include "home/hub/top_bar.h"
#include "home/star_map/decorations.h"
#include "home/star_map/star_maps.h"
#include "tests/home/home_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StarMapTest : public HomeTest {
 protected:
  // A failed ASSERT in here leaves just this helper, and the calling test runs on. The extra .4
  // comes after the game has come to rest.
  void Settle() {
    ASSERT_TRUE(game.RunUntil(IsAtRest));
    game.Run(.4);
  }

  void BuyFirstOffer() {
    Press("star_map");
    Press("StarMapPanel/build");
    Settle();
  }

  // Marks items 0 to 7 of map 0 as bought, so the next press on the star map gives the chest and
  // not the map's offers.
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
      ASSERT_EQ(DecorationsInTank(), item + 1);
      // Summed over the whole map before the shown stars are compared, so the offers may come in
      // another order than the item numbers.
      stars -= map.Price(item);
    }
    EXPECT_EQ(ShownStars(), std::to_string(stars));

    Press("star_map");
    ASSERT_THAT(PanelNames(), ElementsAre("BoxAnimationPanel"));
    Settle();
    EXPECT_EQ(ShownCoins(), std::to_string(200 * (id + 1)));
    EXPECT_EQ(Pages::pages->allOpenedUI, 0);

    // The chest has been given, so this press leads on: to the next area, or after the last map to
    // the closing text, with nothing to unlock.
    Press("star_map");
    if (!map.IsLast()) Press("UnlockAreasPanel/unlock");
  }
  EXPECT_THAT(VisibleTexts(), Contains("Every area is complete. What an aquarium!"));
  EXPECT_EQ(Stored("tilvaNewStar"), stars);
  // Six chests at 200 coins each make 1200, and at 2 each the skill items make 12.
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
  // Read while the panel is open, as the tap comes after the first purchase has begun.
  const Vec2 second = PointOfButton("StarMapPanel/build#2");
  game.Do("press StarMapPanel/build");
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
  // Belongs to map 0 while map 3 is the stored one, so it must not be counted: one decoration, not
  // two.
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
  // The chest is already paid when its panel opens. The store outlives the restart, so 200 means
  // paid once; 0 would be a loss and 400 a repeat.
  game.Restart();
  Press("star_map");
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

/// A player in the tab hub with 20 stars and 100 coins.
class StarMapOverHubTest : public ScreenTest {
 protected:
  StarMapOverHubTest() : ScreenTest("HomeMap") {
    Store("tilvafishgame", 1);
    Store("tilvaNewStar", kStars);
    Store("tilvaCoin", 100);
    game.Boot();
    game.Run(1);
  }

  static constexpr int kStars = 20;

  static TopUIPanel& Bar() { return *TopUIPanel::instance; }
  static int Flights(std::string_view name) {
    const auto& flights = LevelSceneUI::instance->panelFlights->children();
    return std::ranges::count_if(flights, [&](const Object* flight) { return flight->name() == name; });
  }
  // Stars, items and coins still in flight count as unrest even with the panels closed. The
  // bubbles of a new area do not.
  static bool IsAtRest() {
    return PanelNames().empty() && Flights("star") + Flights("item") + Flights("coin") == 0;
  }
};

TEST_F(StarMapOverHubTest, AnItemIsPaidForWithTheTopBarsStars) {
  Press("star_map");
  ASSERT_THAT(PanelNames(), ElementsAre("StarMapPanel"));
  EXPECT_TRUE(Bar().starCounter->sorting().has_value()) << "the stars stay in sight above the panel";

  const StarMap map(0);
  // Finds the first item the map offers, the one the unnumbered build button buys, to know its
  // price.
  int item = 0;
  while (!map.IsOffered(item)) ++item;
  const int price = map.Price(item);
  Press("StarMapPanel/build");
  EXPECT_EQ(Flights("star"), price);
  // The text falls as stars land while the store still holds 20: at a price of 3 it would read 17.
  ASSERT_TRUE(game.RunUntil([&] { return Bar().fishstarText->text() == std::to_string(kStars - price); }));
  EXPECT_EQ(Stored("tilvaNewStar"), kStars) << "the landings count the stars down before they are spent";

  ASSERT_TRUE(game.RunUntil(IsAtRest));
  EXPECT_EQ(Stored("tilvaNewStar"), kStars - price);
  EXPECT_EQ(Stored("tilvaMAPLocal0_" + std::to_string(item)), 1);
  EXPECT_EQ(Bar().fishstarText->text(), std::to_string(kStars - price));
  EXPECT_FALSE(Bar().starCounter->sorting().has_value());
  EXPECT_THAT(ButtonNames(), Contains("topTrs/stars"));

  Store("tilvaNewStar", 0);
  Press("star_map");
  Press("StarMapPanel/build");
  EXPECT_THAT(PanelNames(), ElementsAre("GetStarPanel"));
  EXPECT_EQ(StarMap::Current().UnlockedCount(), 1);
}

TEST_F(StarMapOverHubTest, ASceneChangeWhileTheStarsFlyCallsThePurchaseOff) {
  Press("star_map");
  game.Do("press StarMapPanel/build");
  // The stars are still in flight here, so nothing has been spent and the whole 20 must remain.
  game.Run(.3);
  game.Do("scene sagamap");
  game.Run(1);
  ASSERT_THAT(PanelNames(), ElementsAre("StarMapPanel"));
  Press("StarMapPanel/close");
  EXPECT_THAT(PanelNames(), Not(Contains("StarMapPanel")));
  EXPECT_EQ(Stored("tilvaNewStar"), kStars);
  EXPECT_EQ(StarMap::Current().UnlockedCount(), 0);
}

TEST_F(StarMapOverHubTest, AFinishedMapsChestPaysIntoTheTopBarAndTheNextMapFollows) {
  for (int item = 0; item < 8; ++item) Store("tilvaMAPLocal0_" + std::to_string(item), 1);
  Press("star_map");
  ASSERT_THAT(PanelNames(), ElementsAre("BoxAnimationPanel"));
  // 100 from the fixture and 200 from the chest, stored as soon as the panel opens; the top bar's
  // text is compared after the flights are over.
  EXPECT_EQ(Stored("tilvaCoin"), 300);
  EXPECT_EQ(Stored("tilvaPropsSkill0"), 2);
  ASSERT_TRUE(game.RunUntil([] { return Flights("item") == 8; })) << "its items rise out of it";
  ASSERT_TRUE(game.RunUntil([] { return Flights("coin") > 0; })) << "its coins fly to the top bar";
  ASSERT_TRUE(game.RunUntil(IsAtRest));
  game.Run(1.5);
  EXPECT_EQ(Bar().coinText->text(), "300");

  Press("star_map");
  Press("UnlockAreasPanel/unlock");
  EXPECT_EQ(Stored("tilvaMAPID"), 1);
  const Object* bubbles = LevelSceneUI::instance->panelFlights->Find("areaUnlockEffect");
  ASSERT_NE(bubbles, nullptr) << "the next map comes in with bubbles over the panels";
  EXPECT_NE(bubbles->Get<Particles>(), nullptr);
  game.Run(3.1);
  EXPECT_EQ(LevelSceneUI::instance->panelFlights->Find("areaUnlockEffect"), nullptr);

  Press("star_map");
  EXPECT_THAT(PanelNames(), ElementsAre("StarMapPanel"));
  EXPECT_EQ(Stored("tilvaCoin"), 300) << "the chest is given once";
}

}  // namespace
}  // namespace tilva
