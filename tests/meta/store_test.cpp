/*
 * Plays grants, purchases and video offers through the game's own panels and payment callbacks,
 * then compares the saved stocks with what the screen shows. Tests on StoreTest open panels in an
 * empty scene. Those on HomeStoreTest run in the home, where the coin counter, the open panels and
 * the lock must come right as well. A purchase ends either with a press on the test store's button
 * or with a tilvapaysuccess callback sent directly, and a reward is due only once that end has
 * come.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "foundation/tables/table_file.h"
#include "foundation/tables/tables.h"
#include "home/counters/gold.h"
#include "home/pager/pages.h"
#include "meta/hot_sale/hot_sale_icon.h"
#include "meta/rewards/reward_overlay.h"
#include "meta/rewards/rewards_received_panel.h"
#include "meta/shops/coin_shop_panel.h"
#include "meta/store/pay_manager.h"
#include "tests/support/screen_test.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The whole game in an empty scene, with the desktop's test store and videos.
class StoreTest : public ScreenTest {
 protected:
  StoreTest() { game.Boot(); }
};

/// The same in the home.
class HomeStoreTest : public ScreenTest {
 protected:
  HomeStoreTest() : ScreenTest("fishmap") {
    // These 100 coins are the base of the totals that the tests below expect. Back then leaves
    // what the home has opened by itself within the three seconds.
    Store("tilvaCoin", 100);
    game.Run(3);
    Back();
  }

  /// Nothing is left over the home or holds its lock, and its counter is right.
  void ExpectHomeSettlesWith(int coins) {
    // The run comes first so that flying rewards and closing panels can finish. The saved amount
    // and the counter's text are compared separately, since a reward may be saved and still not be
    // shown.
    game.Run(7);
    EXPECT_THAT(PanelNames(), IsEmpty());
    EXPECT_EQ(Pages::pages->control, 0);
    EXPECT_EQ(Pages::pages->allOpenedUI, 0);
    EXPECT_EQ(Stored("tilvaCoin"), coins);
    EXPECT_EQ(Gold::gold->goldCountText->text(), std::to_string(coins));
  }
};

// Item ids and reward types are two numberings for the same stocks: item 14 and type 0 are both
// coins, while type 14 grants nothing. Each stock gets 3 by item id and 4 by type, so 7 proves
// that both ways reach it.
TEST_F(StoreTest, EachItemAndRewardTypeFillsItsOwnStock) {
  const struct {
    int item_id;
    int reward_type;
    const char* key;
  } stocks[] = {{2, 5, "tilvaPlayPropsSkill1"}, {3, 4, "tilvaPlayPropsSkill0"},
                {5, 6, "tilvaPlayPropsSkill2"}, {6, 1, "tilvaPropsSkill0"},
                {7, 2, "tilvaPropsSkill1"},     {8, 3, "tilvaPropsSkill2"},
                {9, 13, "tilvaPropsSkill12"},   {14, 0, "tilvaCoin"}};
  // These amounts of 100 must leave no trace. If one fell into a stock listed above, its total
  // would be far from 7.
  for (const int nothing : {0, 4, 16, 20, 22}) PayManager::SendProductID(nothing, 100);
  PayManager::Reward({.ltype = {14, 22}, .lnum = {100, 100}});
  for (const auto& stock : stocks) {
    PayManager::SendProductID(stock.item_id, 3);
    PayManager::Reward({.ltype = {stock.reward_type}, .lnum = {4}});
    EXPECT_EQ(Stored(stock.key), 7) << stock.key;
  }
  PayManager::SendProductID(21, 2);
  EXPECT_EQ(Stored("tilvaPropsSkill21"), 2);
  PayManager::SendProductID(1, 2);
  EXPECT_EQ(UserData::GetUserLoveCount(), 7);
}

// Each count equals its item id, so a grant in the wrong slot gives a wrong number: item 12 counts
// 12 minutes in slot 10, which makes 720 seconds.
TEST_F(StoreTest, TimedGrantsCountInTheirOwnUnitsAndSlots) {
  for (const int id : {11, 12, 13}) PayManager::SendProductID(id, id);
  EXPECT_EQ(UserData::GetSkillTime(11), 11 * 60);
  EXPECT_EQ(UserData::GetSkillTime(10), 12 * 60);
  EXPECT_EQ(UserData::GetSkillTime(12), 13 * 60);

  PayManager::SendProductID(10, 10);
  PayManager::Reward({.ltype = {8, 9}, .lnum = {3, 2}});
  // Item 10 counts minutes, type 8 half hours and type 9 hours, and they add up: 600 + 5400 + 7200
  // = 13200 seconds.
  EXPECT_EQ(UserData::GetLoveInfinite(), 600 + 3 * 1800 + 2 * 3600);
  PayManager::SendProductID(15, 1);
  EXPECT_TRUE(Configuration::Doubleing());
}

/// Packaged files of which the product table lists one product alone.
struct OneProduct {
  OneProduct() {
    std::filesystem::create_directory(content / MyData::kTableFolder);
    // The first line names the table, the second its columns, and the single row gives 10 of item
    // 14, which is coins.
    const MyData::DTData table{
        "DataProductS\nindex|DataShopProductKey|ReardID|quantity\n1|Shop_box1|14|10\n"};
    content.Write(MyData::TablePath("DataProductS"), nrbf::Serialize(table));
  }

  TemporaryFolder content;
};

// OneProduct must stay the first base. Bases are constructed in the order listed, so the table is
// written before ScreenTest receives the folder, and the folder outlives the game.
class EmptyProductsTest : public OneProduct, public ScreenTest {
 protected:
  EmptyProductsTest() : ScreenTest("", content.path()) {}
};

TEST_F(EmptyProductsTest, TheCoinShopShowsAProductThatTheTableLeavesEmpty) {
  Open(panel::kCoinShop);
  EXPECT_THAT(PanelNames(), Contains(panel::kCoinShop));
}

// Counts the rows of each product as it goes, so the first row beyond nine fails with the
// product's key.
TEST_F(StoreTest, ProductsFitTheirPanelsAndBiggerPacksAreBetterDeals) {
  std::map<std::string, int> rows;
  for (const TableRow& row : DataProductS::Instance().dDataObj()) {
    const std::string& key = row[DataProductSType::DataShopProductKey];
    EXPECT_LE(++rows[key], 9) << key;
    if (ParseInt(row[DataProductSType::ReardID]) != item::kCoins) continue;
    EXPECT_EQ(ParseInt(row[DataProductSType::quantity]) % 10, 0) << key;
  }
  // Reads only the first row of the product, which therefore has to be its coins. A product
  // without rows makes at(0) throw.
  const auto coins_a_dollar = [](const char* key) {
    return DataProductS::Instance().GetList(key).at(0).Count /
           std::stod(DataShopProduct::Instance().GetKeyAndType(key, DataShopProductType::jiage));
  };
  const auto& keys = BuyGoldPanel_Manager::buyKey;
  // Index 6 is left out because the keys form two ladders, 1 to 5 and 6 to 10, and the first pack
  // of the second is not compared with the last of the first.
  for (const int bigger : {2, 3, 4, 5, 7, 8, 9, 10}) {
    EXPECT_GT(coins_a_dollar(keys[bigger]), coins_a_dollar(keys[bigger - 1])) << keys[bigger];
  }
}

// The second callback for the piggy bank finds nothing left to pay, so the coins stay at 6000 and
// do not become 12000. The restart shows that the other purchase was saved.
TEST_F(StoreTest, APurchaseNeedsNoPanelAndThePiggyBankPaysOnce) {
  UserData::DB_pigbkCoinCount.Set(6000);
  game.Do("callback tilvapaysuccess buypigbk");
  game.Do("callback tilvapaysuccess buypigbk");
  EXPECT_EQ(Stored("tilvaCoin"), 6000);
  game.Do("callback tilvapaysuccess payvipfish");
  game.Restart();
  EXPECT_EQ(Stored("tilvapayvipfish"), 1);
  EXPECT_EQ(Stored("tilvaPayIsSuccess"), 1);
}

TEST_F(StoreTest, TooFewCoinsForABoosterLeadThroughTheCoinShopAndBack) {
  Open(panel::kBoosterShop, {22});
  Press("BuySkillPanel/buy9");
  Press("BuyGoldPanel/Shop_box1");
  Press("cancel");
  EXPECT_EQ(Stored("tilvaCoin"), 0);

  // The purchase brings 2500 coins and closes the coin shop, which uncovers the booster shop
  // again. Nine boosters then cost 2200, and 300 coins remain.
  Press("BuyGoldPanel/Shop_box1");
  Press("buy");
  EXPECT_THAT(PanelNames(), ElementsAre("BuySkillPanel"));
  EXPECT_THAT(VisibleTexts(), Contains("2500"));
  Press("BuySkillPanel/buy9");
  EXPECT_EQ(Stored("tilvaCoin"), 300);
  EXPECT_EQ(Stored("tilvaPropsSkill21"), 9);
  EXPECT_THAT(PanelNames(), IsEmpty());

  Open(panel::kCoinShop);
  EXPECT_THAT(ButtonNames(), Not(Contains("BuyGoldPanel/Shop_box1")));
  EXPECT_THAT(VisibleTexts(), Contains("$49.99"));
}

TEST_F(StoreTest, RepeatedTapsBuyOnePackOfTheDefaultBoosterAtTheTiersPrice) {
  UserData::DB_Coin.Set(5000);
  tlivamatchAPI::myjiage = "pianyi";
  Open(panel::kBoosterShop);
  // The point is taken once, before the first tap, because the button may be gone by the later
  // ones. The taps are four frames apart, so they also land while the panel is closing.
  const Vec2 button = PointOfButton("BuySkillPanel/buy3");
  for (int tap = 0; tap < 6; ++tap) {
    game.Tap(button);
    game.Step(4);
  }
  EXPECT_EQ(Stored("tilvaCoin"), 5000 - 450);
  EXPECT_EQ(Stored("tilvaPropsSkill0"), 3);
}

TEST_F(StoreTest, AVideoOfferPaysOnlyForAWholeVideoAndThenCoolsDown) {
  Configuration::buy = false;
  Open(panel::kCoinShop);
  Press("BuyGoldPanel/video0");
  Press("close");
  EXPECT_EQ(Stored("tilvaCoin"), 0);

  Press("BuyGoldPanel/video0");
  WatchVideo();
  EXPECT_EQ(Stored("tilvaCoin"), 100);
  // A callback without a video of its own must not pay a second time.
  game.Do("callback VideoAdCallBacktilva");
  EXPECT_EQ(Stored("tilvaCoin"), 100);

  game.Run(4);
  // With the runs around it this makes 591.5 seconds of the cooldown. The label must then show a
  // single digit of seconds, and ten seconds later the offer is back.
  game.clock().Advance(587);
  game.Run(0.5);
  EXPECT_THAT(VisibleTexts(), Contains(testing::MatchesRegex("0:[1-9]")));
  EXPECT_THAT(ButtonNames(), Not(Contains("BuyGoldPanel/video0")));
  game.Run(10);
  EXPECT_THAT(ButtonNames(), Contains("BuyGoldPanel/video0"));
}

TEST_F(StoreTest, FreeRewardsWaitBetweenStepsAndBeginAgainAfterTheFifth) {
  UserData::DB_QelFreeRewardIndex.Set(4);
  // A saved time that cannot be read must not block the offer or stop the game.
  UserData::DB_QelFreeRewardTime.Set("not a time");
  Open(panel::kFreeRewards);
  Press("FreeRewardPanel/free4");
  WatchVideo();
  EXPECT_EQ(Stored("tilvaCoin"), 150);
  EXPECT_THAT(PanelNames(), ElementsAre("BuySuccessPanel"));
  game.Run(3.5);
  EXPECT_THAT(PanelNames(), IsEmpty());

  game.Restart();
  game.Boot();
  game.clock().Advance(170);
  Open(panel::kFreeRewards);
  // This press comes a few seconds before the wait is over and pays nothing. After five more
  // seconds the same press pays 50.
  Press("FreeRewardPanel/free0");
  WatchVideo();
  EXPECT_EQ(Stored("tilvaCoin"), 150);
  game.Run(5);
  Press("FreeRewardPanel/free0");
  WatchVideo();
  EXPECT_EQ(Stored("tilvaCoin"), 200);
}

TEST_F(StoreTest, TheHotSaleIconOffersTheRunningSaleUntilItsHourIsOver) {
  UserData::StartHot2();
  Object& slot = SceneRoot().AddChild("slot");
  slot.Add<Canvas>(Layer::kHud);
  HotIcon::BuildBoth(slot);
  // Both icons are built, but ElementsAre allows one text alone, so the icon whose sale is not
  // running must stay hidden.
  EXPECT_THAT(VisibleTexts(), ElementsAre("1:00:00"));

  Press("hot_sale");
  Press("HotGift2Pane/buy");
  Press("buy");
  EXPECT_EQ(Stored("tilvaCoin"), 3200);
  EXPECT_THAT(PanelNames(), IsEmpty());
  EXPECT_THAT(ButtonNames(), ElementsAre("hot_sale"));

  game.clock().Advance(3600);
  game.Run(1.1);
  EXPECT_THAT(ButtonNames(), IsEmpty());
  EXPECT_EQ(UserData::DB_HotPackLastTime.Get(), 0);
}

TEST_F(StoreTest, TheOverlayThrowsCoinsByTheirAmountAndNamesTheRest) {
  auto& overlay = SceneRoot().AddChild("overlay").Add<RewardManager>();
  // The overlay's own children are subtracted, so that only flying icons are counted. The peak
  // over 300 frames is compared, and afterwards all icons must be gone.
  const size_t parts = overlay.object().children().size();
  for (const auto& [coins, icons] : {std::pair{505, 50u}, {600, 10u}}) {
    PayManager::RewardAnim({.ltype = {0}, .lnum = {coins}});
    size_t most = 0;
    for (int frame = 0; frame < 300; ++frame) {
      game.Step();
      most = std::max(most, overlay.object().children().size() - parts);
    }
    EXPECT_EQ(most, icons);
    EXPECT_EQ(overlay.object().children().size(), parts);
  }
  // Ninety minutes are shown as whole hours, "1h". The animation only shows rewards and grants
  // none, which is why the saved coins are still 0 at the end.
  PayManager::RewardAnim({.ltype = {11, 10, 13}, .lnum = {90, 45, 2}});
  game.Run(1.3);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"1h", "45m", "+2"}));
  EXPECT_EQ(Stored("tilvaCoin"), 0);
}

TEST_F(HomeStoreTest, BundlesFromTheShopPageAreShownAndCountedOnceThoughOneInterruptsAnother) {
  Press("coins");
  game.Run(1);
  Press("Shop_box1");
  Press("buy");
  game.Run(1.5);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"2500", "×2", "1h"}));
  EXPECT_EQ(Pages::pages->index, kMainPage);

  // The second purchase arrives while the first is still being shown. The calls to BuyData below
  // only display their items, so the total is 100 + 2500 + 2500 = 5100.
  game.Do("callback tilvapaysuccess Shop_box2");
  game.Run(0.5);
  Back();
  EXPECT_THAT(PanelNames(), ElementsAre("BuySuccessPanel"));
  MyUiManager::OpenUI<BuySuccessPanel>().BuyData(std::array{ProDuctS{12, 30}, ProDuctS{6, 0}});
  game.Run(1);
  EXPECT_THAT(VisibleTexts(), Contains("0.5h"));
  EXPECT_THAT(VisibleTexts(), Not(Contains("×0")));
  ExpectHomeSettlesWith(5100);
}

// The balance is carried from step to step: 100 + 1000 = 1100, less 900 for boosters is 200, and
// the free reward of 50 makes 250.
TEST_F(HomeStoreTest, TheCounterFollowsEveryWayOfGainingAndSpending) {
  Open(panel::kCoinShop);
  Press("BuyGoldPanel/Shop_Gold1");
  Press("buy");
  ExpectHomeSettlesWith(1100);

  Open(panel::kBoosterShop, {4});
  Press("BuySkillPanel/buy3");
  ExpectHomeSettlesWith(200);

  Open(panel::kFreeRewards);
  Press("FreeRewardPanel/free0");
  WatchVideo();
  ExpectHomeSettlesWith(250);
}

}  // namespace
}  // namespace tilva
