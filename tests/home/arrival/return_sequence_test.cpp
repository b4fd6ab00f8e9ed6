/*
 * Plays the home scene's return from a won level and checks the order of its steps: star, coins,
 * book, pass keys, booster cards and finally the play panel. A test stores what the win left
 * behind, runs the game for a time, and reads the shown counters, open panels and stored values.
 * Pages::pages->control is a count of locks, which must be back at 0 once the sequence is over.
 * Restarting in the middle shows what has been stored by then.
 */
#include "home/arrival/return_sequence.h"

#include <set>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "home/flights/animation_layer.h"
#include "home/flights/coin_shower.h"
#include "home/flights/reward_cards.h"
#include "home/home_manager.h"
#include "home/home_scene.h"
#include "tests/home/home_test.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReturnTest : public HomeTest {
 protected:
  /// What the win panel leaves after a first win that leads to `level`.
  void StoreWin(int level) {
    Store("tilvaPassLevel", level);
    Store("tilvaNewStar", 4);
    Store("tilvaCoin", 100);
    Store("tilvaquenbrol_MainStar", 1);
    Store("tilvaquenbrol_MainCoin", 157);
  }

  static size_t CardCount() { return SceneRoot().GetAllInTree<Send_Item>().size(); }
};

TEST_F(ReturnTest, TheStarAndThenTheCoinsFlyAndThePlayPanelFollows) {
  StoreWin(5);
  // The star lands between 2.2 and 2.4 seconds, and no button is offered before that.
  game.Run(2.2);
  EXPECT_EQ(ShownStars(), "3");
  EXPECT_THAT(ButtonNames(), IsEmpty());
  game.Run(.2);
  EXPECT_EQ(ShownStars(), "4");

  std::vector<std::string> shown{ShownCoins()};
  ASSERT_TRUE(game.RunUntil([&] {
    if (shown.back() != ShownCoins()) shown.push_back(ShownCoins());
    return !PanelNames().empty();
  }));
  // 157 coins fly as 15 pieces. Fourteen bring 10 each, from 100 to 240, and the last brings the
  // remaining 17.
  EXPECT_THAT(shown, ElementsAre("100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200",
                                 "210", "220", "230", "240", "257"));
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(Pages::pages->control, 0);
}

TEST_F(ReturnTest, QuittingAtAnyMomentPaysOnce) {
  // The moments range from just after the start to late in the flights. Whichever was cut short,
  // the next start must end at 257, neither losing the reward nor paying it again.
  for (const double seconds : {.02, 1.5, 2.35, 3., 4.2}) {
    SCOPED_TRACE(seconds);
    StoreWin(5);
    game.Run(seconds);
    game.Restart();
    ASSERT_TRUE(RunUntilPanel());
    EXPECT_EQ(Stored("tilvaCoin"), 257);
    EXPECT_EQ(ShownCoins(), "257");
    EXPECT_EQ(ShownStars(), "4");
    game.Restart();
  }
}

TEST_F(ReturnTest, EachStepOfTheMetaGameWaitsForTheOneBefore) {
  game.Boot();
  Store("tilvaPassLevel", 5);
  Store("tilvaquenbrol_UI_Pass_NewKey", 2);
  Callback<> end_book, end_keys;
  int keys = 0;
  RegisterScene("home with stand-ins", [&](Object& root) {
    const HomePlaces home = BuildHome(root);
    home.pager.pass_is_open = [] { return true; };
    home.arrival.play_book = [&](Callback<> end) { end_book = end; };
    home.arrival.play_pass_keys = [&](int count, Callback<> end) {
      keys = count;
      end_keys = end;
    };
  });
  LoadScene("home with stand-ins");
  game.Run(1);
  EXPECT_EQ(keys, 0);

  end_book();
  game.Run(1);
  EXPECT_EQ(keys, 2);
  // The stored count is cleared as soon as the keys are handed over, before their flight ends.
  // Until then one lock is held and no panel opens.
  EXPECT_EQ(Stored("tilvaquenbrol_UI_Pass_NewKey"), 0);
  EXPECT_EQ(Pages::pages->control, 1);
  EXPECT_THAT(PanelNames(), IsEmpty());

  end_keys();
  EXPECT_TRUE(RunUntilPanel());
  EXPECT_EQ(Pages::pages->control, 0);
}

TEST_F(ReturnTest, OnlyALevelThatUnlocksABoosterDealsCards) {
  // Levels 8 and 23 deal three cards and hold the panel back; at 24 there are none and the panel
  // is open within the second.
  for (const auto& [level, cards] : {std::pair{8, 3u}, {23, 3u}, {24, 0u}}) {
    SCOPED_TRACE(level);
    Store("tilvaPassLevel", level);
    game.Run(1);
    EXPECT_EQ(CardCount(), cards);
    EXPECT_EQ(PanelNames().empty(), cards > 0);
    EXPECT_TRUE(RunUntilPanel());
    EXPECT_EQ(CardCount(), 0u);
    game.Restart();
  }
}

TEST_F(ReturnTest, TheAmountDecidesHowManyCoinsFly) {
  game.Boot();
  // The values sit at the edges of the steps: 100 already gets 15 coins, 20000 still gets 35, and
  // beyond it the number drops back to 10.
  for (const auto& [amount, coins] :
       {std::pair{99, 10u}, {100, 15u}, {501, 20u}, {20000, 35u}, {20001, 10u}}) {
    const Ref shower = Gold::gold->AddCoin(amount);
    std::set<std::string> seen;
    ASSERT_TRUE(game.RunUntil([&] {
      // Each coin is renamed to a running number when first seen, so later frames do not count it
      // again. The loop ends when the shower is destroyed and its Ref turns false.
      for (CollectCoinUI* coin : Gold::gold->object().parent()->GetAllInTree<CollectCoinUI>()) {
        if (coin->object().name() == "coin")
          seen.insert(coin->object().SetName(std::to_string(seen.size())).name());
      }
      return !shower;
    }));
    EXPECT_EQ(seen.size(), coins) << amount;
  }
}

TEST_F(ReturnTest, TheFlightsOfAWinOnALevelMapHoldNoLock) {
  game.Boot();
  MapManagerUI::action->CheckWinGoMap();
  game.Run(1);
  // Unlike the pass keys, these flights run with the lock count at 0. The shown coins stay at 100,
  // and no animation is left when the panel opens.
  EXPECT_EQ(Pages::pages->control, 0);
  ASSERT_TRUE(RunUntilPanel());
  EXPECT_EQ(ShownCoins(), "100");
  EXPECT_EQ(AnimationLayer::animationLayer->allAni(), 0);
}

}  // namespace
}  // namespace tilva
