/*
 * Tests the home's small moving parts one by one: spinning coin, table-driven rig, chest bar,
 * reward toast, coin shower and unlock panel. The first two need the bare engine, the others the
 * whole home. The shower and the unlock panel are each called twice, and the second call must add
 * nothing.
 */
#include <set>

#include "engine/animation/rig.h"
#include "engine/draw/sprite.h"
#include "foundation/player/user_data.h"
#include "home/counters/chest_buttons.h"
#include "home/flights/coin_shower.h"
#include "home/widgets/flipbook.h"
#include "home/widgets/reward_toast.h"
#include "home/widgets/rig_items.h"
#include "tests/home/home_test.h"
#include "tests/support/test_tables.h"

namespace tilva {
namespace {

using testing::IsSupersetOf;

using HomeWidgetsTest = HomeTest;

TEST(Flipbook, NeverShowsItsLastPicture) {
  TestEngine game;
  Object& coin = SceneRoot().AddChild("coin");
  AddSpinningCoin(coin, 1);
  std::set<std::string_view> shown;
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    shown.insert(coin.Get<Sprite>()->picture().name());
  }
  EXPECT_EQ(shown.size(), 8u);
  EXPECT_FALSE(shown.contains("home/coin_8"));
}

TEST(RigItem, PlaysItsRowOfTheTableAndThenItsOwnClip) {
  TestEngine game;
  game.files.extra["animation/tilvaani123123/chest.anim"] = "bone lid\nclip open 1\nclip idle 1\n";
  // The row is found although the object's name carries (Clone). It gives the clip open and the
  // order 7; dijiStr names the clip that follows once open has run its length of 1.
  SetTableRows(game, "DataSkelo", "Fish2|chest|open|0|7");
  Object& item = SceneRoot().Spawn("Fish2(Clone)", [](Object& object) -> Object& {
    object.Add<SkeloAnimItem>().dijiStr = "idle";
    return object;
  });
  EXPECT_EQ(item.EffectiveSorting().order, 7);
  EXPECT_EQ(item.Get<Rig>()->Current(0), "open");
  game.Run(1.1f);
  EXPECT_EQ(item.Get<Rig>()->Current(0), "idle");
}

TEST_F(HomeWidgetsTest, AChestsBarCountsEveryStepExactly) {
  game.Boot();
  ProgresssBox& bar = ProgresssBox::Build(SceneRoot().AddChild("bar"));
  bar.max = 100;
  for (int count = 0; count <= bar.max; ++count) {
    // Many hundredths have no exact float: 29 / 100 comes out slightly under .29, and cutting off
    // instead of rounding could show 28.
    bar.DirectSetValue(static_cast<float>(count) / bar.max, true);
    EXPECT_EQ(bar.text->text(), std::to_string(count) + "/100");
  }
}

TEST_F(HomeWidgetsTest, ARewardToastRefreshesTheCoinsUnlessItsItemIsTimed) {
  game.Boot();
  // Written to the store alone, so the counter goes on showing 0 until a toast refreshes it. The
  // timed item, 11, does not; 14 does.
  Store("tilvaCoin", 500);
  Object& overlay = *SceneRoot().Find("Overlay");
  overlay.Spawn("toast", UI_Display_GetItem::Build).Set(11, 30);
  EXPECT_EQ(ShownCoins(), "0");
  overlay.Spawn("toast", UI_Display_GetItem::Build).Set(14, 500);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"30m", "+500", "500"}));
  game.Run(1.1);
  EXPECT_EQ(overlay.Find("toast"), nullptr);
}

TEST_F(HomeWidgetsTest, TheKeptShowerRunsOneAtATime) {
  game.Boot();
  CreateCoinToCoinBar& shower = *CreateCoinToCoinBar::self;
  int landed = 0, ended = 0;
  shower.coin_landed.Connect([&] { ++landed; });
  shower.end = [&] { ++ended; };
  // The second call comes while the first shower is running and is dropped: 5 landings and not 10,
  // one end and not two.
  for (int call = 0; call < 2; ++call) shower.Run(5, {0, 0}, {0, 400}, *SceneRoot().Find("Overlay"));
  game.Run(3);
  EXPECT_EQ(landed, 5);
  EXPECT_EQ(ended, 1);
}

TEST_F(HomeWidgetsTest, TheUnlockPanelGivesItsBoosterOnce) {
  for (int call = 0; call < 2; ++call) Open("UnlockPanel", {static_cast<int>(PropsSkillType::PropsSkill_3)});
  EXPECT_EQ(Stored("tilvaPropsSkill12"), 5);
  EXPECT_EQ(Stored("tilvaPropsSkill_OpenState12"), 1);
}

}  // namespace
}  // namespace tilva
