/*
 * Plays a player who leaves and comes back by pausing the app on a clock moved by hand, and checks
 * which notifications the device holds in between.
 */
#include "foundation/bridge/reminders.h"

#include <gtest/gtest.h>

#include "foundation/player/user_data.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

/// The reminders that are planned when the player leaves after `seconds`.
std::vector<Notification> LeaveAfter(TestEngine& game, int seconds) {
  game.clock.Advance(seconds);
  SetAppPaused(true);
  // Copied while paused, because the return cancels the plan.
  auto planned = game.device.notifications;
  SetAppPaused(false);
  return planned;
}

TEST(Reminders, SwitchOnAboveLevelTenAfterALongGapBetweenChecks) {
  TestEngine game;
  UserData::DB_PassLevel.Set(10);
  SceneRoot().AddChild("Reminders").Add<gameph>();
  EXPECT_TRUE(LeaveAfter(game, 50000).empty());
  UserData::DB_PassLevel.Set(11);
  // The gap counts only between checks made above level ten, so this first one merely starts it.
  // Of the next two, 39,999 s is too short and 40,000 s is enough.
  EXPECT_TRUE(LeaveAfter(game, 50000).empty());
  EXPECT_TRUE(LeaveAfter(game, 39999).empty());
  EXPECT_FALSE(LeaveAfter(game, 40000).empty());
  EXPECT_EQ(game.store.GetInt("tilvaopenph"), 1);
}

TEST(Reminders, ArePlannedOnceOnLeavingAndCancelledOnReturn) {
  TestEngine game;
  game.store.SetInt("tilvaopenph", 1);
  for (int copy = 0; copy < 2; ++copy) SceneRoot().AddChild("Reminders").Add<gameph>();
  const auto planned = LeaveAfter(game, 0);
  ASSERT_EQ(planned.size(), 8u);
  // The first comes after 23.5 hours and the last after 30 times that. Two copies of the component
  // still plan 8, not 16.
  EXPECT_EQ(planned.front().utc_milliseconds - game.clock.UtcMilliseconds(), 84'600'000);
  EXPECT_EQ(planned.back().utc_milliseconds - game.clock.UtcMilliseconds(), 2'538'000'000);
  EXPECT_TRUE(game.device.notifications.empty());
}

}  // namespace
}  // namespace tilva
