#include <nlohmann/json.hpp>

#include "tests/support/test_game.h"

// A new player's way through each of the other homes, the maps and the castle, from an empty store to a
// level won and back, or to a castle built as far as its stars go, as the drive goes.
namespace tilva {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// Plays the level that is on its way to its win, and takes the win panel's way on.
void WinTheLevel(TestGame& game) {
  game.Do("settle");
  ASSERT_TRUE(game.Ask("autoplay")["won"]);
  game.Run(3);
  game.Do("press WINUIPanel/continue");
  game.Run(8);
}

int Stored(TestGame& game, std::string_view key) { return game.store().GetInt(key); }

TEST(HomesEndToEnd, TheHubTakesANewPlayerFromTheFirstLevelToTheSecondAndBack) {
  TestGame game({.start = {.home = HomeKind::hub}});
  game.Run(6);
  ASSERT_EQ(game.Ask("state")["scene"], "tilvamatch3");
  WinTheLevel(game);
  EXPECT_EQ(game.Ask("state")["scene"], "HomeMap");
  EXPECT_EQ(Stored(game, "tilvaPassLevel"), 2);

  game.Do("press play");
  game.Do("press PlayPanel/play");
  WinTheLevel(game);
  const auto state = game.Ask("state");
  EXPECT_EQ(state["scene"], "HomeMap");
  EXPECT_THAT(state["texts"], Contains("Level 3"));
  EXPECT_EQ(Stored(game, "tilvaPassLevel"), 3);
}

TEST(HomesEndToEnd, TheLevelMapOffersEachNextLevelToANewPlayer) {
  TestGame game({.start = {.home = HomeKind::map}});
  game.Run(6);
  WinTheLevel(game);
  auto state = game.Ask("state");
  EXPECT_EQ(state["scene"], "Scroll");
  EXPECT_EQ(state["panels"], nlohmann::json::array({"PlayPanel"}));

  game.Do("press PlayPanel/play");
  WinTheLevel(game);
  EXPECT_EQ(game.Ask("state")["scene"], "Scroll");
  EXPECT_EQ(Stored(game, "tilvaPassLevel"), 3);
}

TEST(HomesEndToEnd, EachMakersMapPlaysItsFirstLevelForANewPlayer) {
  for (const char* map : {"fishlevelmap", "sagamap"}) {
    SCOPED_TRACE(map);
    TestGame game;
    game.Do(fmt::format("scene {}", map));
    game.Run(2);
    game.Do("press 2");
    game.Run(1);
    EXPECT_TRUE(game.Ask("state")["panels"].empty()) << "level 2 is not yet reached";
    game.Do("press 1");
    game.Do("press PlayPanel/play");
    WinTheLevel(game);
    EXPECT_EQ(Stored(game, "tilvaPassLevel"), 2);
    EXPECT_EQ(game.Ask("state")["scene"], "fishmap");
  }
}

TEST(HomesEndToEnd, TheCastleIsBuiltPartByPartUntilItsStarsRunShort) {
  TestGame game;
  game.Do("scene castle");
  game.Run(1);
  const auto open_list = [&game] {
    game.Do("press build");
    game.Run(.5);
  };
  for (const char* part : {"sand_base", "left_tower", "right_tower", "keep"}) {
    SCOPED_TRACE(part);
    open_list();
    game.Do(fmt::format("press buy_{}", part));
    game.Run(3);
  }
  open_list();
  EXPECT_THAT(game.Ask("state")["texts"], IsSupersetOf({"5/6", "6"}));
  // The flag costs 12.
  game.Do("press buy_flag");
  game.Run(.5);
  EXPECT_THAT(game.Ask("state")["texts"], IsSupersetOf({"5/6", "6", "Not enough stars"}));
}

}  // namespace
}  // namespace tilva
