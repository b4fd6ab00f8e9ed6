/*
 * Plays one unbroken session through text commands, from a fresh start to a level won by the debug
 * bar, then home to the debug panel, so each step relies on the state that the one before it left.
 */
#include <nlohmann/json.hpp>

#include "tests/support/test_game.h"

namespace tilva {
namespace {

using testing::Contains;

bool Shows(std::string_view panel) { return std::ranges::count(PanelNames(), panel) > 0; }

TEST(DebugEndToEnd, ANewPlayerWinsTheFirstLevelByTheBarAndOpensAPanelFromTheDebugPanelAtHome) {
  TestGame game({.start = {.debug = true}});
  game.Run(6);
  ASSERT_EQ(game.Ask("state")["scene"], "tilvamatch3");
  game.Do("press debugbar");
  game.Run(.5);
  game.Do("press clickTestWin");
  // Waits for the panel itself, for up to 60 seconds, instead of a fixed time.
  ASSERT_TRUE(game.RunUntil([] { return Shows("WINUIPanel"); }, 60));
  EXPECT_EQ(game.store().GetInt("tilvaPassLevel"), 2);

  game.Do("press WINUIPanel/continue");
  game.Run(8);
  EXPECT_EQ(game.Ask("state")["scene"], "fishmap");
  game.Do("key D");
  game.Run(.5);
  ASSERT_TRUE(Shows("DebugPanel"));
  game.Do("press DebugPanel/ClickOpenBox1");
  game.Run(1);
  EXPECT_THAT(PanelNames(), Contains("StarBoxPanel"));
}

}  // namespace
}  // namespace tilva
