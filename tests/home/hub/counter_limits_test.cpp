#include <limits>

#include "foundation/player/user_data.h"
#include "home/hub/top_bar.h"
#include "tests/home/home_test.h"

// A counter counts what flies into it, but it ends on what is stored: a full stock takes no more, and a float
// cannot hold the last coins of a large one.

namespace tilva {
namespace {

constexpr int kFull = std::numeric_limits<int>::max();

using CounterLimitsTest = HomeTest;

TEST_F(CounterLimitsTest, ADailyRewardIntoAFullStockCountsNoFurtherThanTheStock) {
  Store("tilvaCoin", kFull);
  Open("SignDayPanel");
  Press("SignDayPanel/claim");
  std::vector<long long> shown;
  ASSERT_TRUE(game.RunUntil([&] {
    shown.push_back(std::stoll(ShownCoins()));
    return PanelNames().empty() && shown.size() > 300;
  }));
  EXPECT_EQ(Stored("tilvaCoin"), kFull);
  for (const long long coins : shown) ASSERT_THAT(coins, testing::AllOf(testing::Ge(0), testing::Le(kFull)));
  EXPECT_EQ(ShownCoins(), std::to_string(kFull));
}

class HubCounterLimitsTest : public ScreenTest {
 protected:
  HubCounterLimitsTest() : ScreenTest("HomeMap") { Store("tilvafishgame", 1); }
};

TEST_F(HubCounterLimitsTest, TheTopBarCountsUpToLargeStocksExactly) {
  game.Boot();
  // Neither is a float: the nearest are 123456792 and 2147483648.
  for (const int stored : {123456789, kFull}) {
    SCOPED_TRACE(stored);
    UserData::DB_Coin.Set(stored);
    UserData::DB_NewStar.Set(stored);
    TopUIPanel::instance->RefreshAnim(1);
    TopUIPanel::instance->RefreshYuAnim(1);
    game.Run(1.5);
    EXPECT_EQ(TopUIPanel::instance->coinText->text(), std::to_string(stored));
    EXPECT_EQ(TopUIPanel::instance->fishstarText->text(), std::to_string(stored));
  }
}

}  // namespace
}  // namespace tilva
