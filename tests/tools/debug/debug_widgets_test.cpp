/*
 * Checks the debug helpers in two settings: widgets built by hand under the scene root of a booted
 * game, and the tap pattern in the settings of a game at home. The widget tests step frames
 * between building and asserting, because the widgets do their work as frames pass. The debug
 * flag, the store and the time scale reach beyond one widget, so what a test sets there holds for
 * everything it builds afterwards. The gesture tests go through the game's own buttons and look at
 * the flags and scenes that result.
 */
#include "tools/debug/debug_widgets.h"
#include "board/developer.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/configuration.h"
#include "tests/tools/debug/debug_test.h"
#include "tools/debug/debug_gesture.h"
#include "tools/debug/leftovers.h"
#include "tools/debug/level_debug_bar.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::Not;

/// A scene with one of each widget, each on an object of its own.
struct Widgets {
  // The widgets take their labels and popup as constructor arguments, so each of these is made
  // before the widget that uses it. Every child gets an object of its own, so that a widget that
  // destroys or hides its object takes no other widget along.
  explicit Widgets(Object& root) {
    Object& canvas = root.AddChild("canvas");
    canvas.Add<Canvas>(Layer::kHud);
    const auto label = [&canvas](std::string_view name) -> Label& {
      return canvas.AddChild(name).Add<Label>();
    };
    fps = canvas.AddChild("fps").Add<FPSText>(label("fps text")).object();
    skills = canvas.AddChild("skills").Add<UI_SkillCount>(label("count"), label("explosive")).object();
    // Both setting widgets share this popup. It starts inactive, which is why the first press of
    // the gear shows it.
    Object& popup = canvas.AddChild("popup").SetActive(false);
    setting = canvas.AddChild("setting").Add<Debug_Setting>(popup);
    setting_game = canvas.AddChild("setting game").Add<Debug_Setting_Game>(popup, label("vsync"));
    marker = canvas.AddChild("marker").Add<Debug_DebugOnlyNode>();
    entry = canvas.AddChild("entry").Add<newdebug>().object();
    bar = canvas.AddChild("bar")
              .Add<ChangeLevel>(canvas.AddChild("input").Add<TextInput>(label("typed")))
              .object();
  }

  // These four are held by their objects because outside debug mode the objects themselves go, and
  // an empty Ref shows that. The widgets below are held as components: their objects stay, hidden
  // or with the component disabled, and can still be asked.
  Ref<Object> fps, skills, entry, bar;
  Ref<Debug_Setting> setting;
  Ref<Debug_Setting_Game> setting_game;
  Ref<Debug_DebugOnlyNode> marker;
};

class DebugWidgetsTest : public testing::Test {
 protected:
  DebugWidgetsTest() : game({.start = {.first_scene = ""}}) {}

  // Sets both switches before the widgets exist, so that they find them however early they look:
  // the flag for debug mode and the stored 1 or 0 that decides about the entry. The two frames
  // afterwards let destroyed objects disappear from the Refs before the caller reads them.
  Widgets Build(bool debug) {
    game.Boot();
    Configuration::debugmode = debug;
    game.store().SetInt("fdebugclick", debug);
    Widgets widgets(SceneRoot());
    game.Step(2);
    return widgets;
  }

  TestGame game;
};

TEST_F(DebugWidgetsTest, OutsideDebugModeEachIsDestroyedHiddenOrDisabled) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    const Widgets widgets = Build(debug);
    EXPECT_EQ(bool(widgets.fps), debug);
    EXPECT_EQ(bool(widgets.skills), debug);
    EXPECT_EQ(bool(widgets.bar), debug);
    EXPECT_EQ(bool(widgets.entry), debug) << "as the hidden taps have been made or not";
    EXPECT_EQ(widgets.setting->object().IsActive(), debug);
    EXPECT_EQ(widgets.setting_game->object().IsActive(), debug);
    EXPECT_TRUE(widgets.marker->object().IsActive());
    EXPECT_EQ(widgets.marker->IsEnabled(), debug);
    // Only in debug mode may these be followed: in the other round the Refs to the skills and the
    // frame counter are empty. The run of 1.1 s comes first so that the texts have been filled in.
    if (debug) {
      game.Run(1.1);
      EXPECT_FALSE(widgets.skills->Get<UI_SkillCount>()->IsEnabled()) << "there is no board";
      EXPECT_EQ(widgets.fps->Get<FPSText>()->text->text(), "FPS 60");
      EXPECT_EQ(widgets.setting_game->vsync->text(), "Vsync 1");
    }
    // Both rounds share one game, so the canvas of the first is cleared away before the second
    // builds its own.
    SceneRoot().DestroyChildren();
    game.Step();
  }
}

TEST_F(DebugWidgetsTest, TheGearShowsItsPopupAndHidesItAgainAndSetsTheFrameRate) {
  const Widgets widgets = Build(true);
  Debug_Setting& setting = *widgets.setting;
  // The same call shows and hides: the popup goes from inactive to active and back.
  setting.Setting2();
  EXPECT_TRUE(setting.panel->IsActive());
  setting.Setting2();
  EXPECT_FALSE(setting.panel->IsActive());
  for (const int rate : kFrameRateChoices) {
    setting.SetFPS(rate);
    EXPECT_EQ(game.device().target_frame_rate, rate);
  }
}

TEST_F(DebugWidgetsTest, TheOldLevelStepperLoadsNoSceneThatIsNotThere) {
  game.Boot();
  Object& root = SceneRoot();
  Object& object = root.AddChild("stepper");
  TextInput& input = object.AddChild("input").Add<TextInput>(object.AddChild("label").Add<Label>());
  ChangeScene& stepper = object.Add<ChangeScene>(input);
  game.Step();
  EXPECT_EQ(ChangeScene::changeScene.get(), &stepper);
  EXPECT_EQ(input.text(), "1");
  ASSERT_TRUE(game.RunUntil([] { return LoadedSceneName() == "tilvamatch3"; }));
  ASSERT_TRUE(stepper.levelCountText) << "it lasts across scene loads";

  // Text that is no number, zero and a negative number all leave the index at 1, the lowest level
  // there is.
  for (const char* typed : {"x", "0", "-3", "1"}) {
    input.SetText(typed);
    stepper.Goto();
    EXPECT_EQ(stepper.index, 1) << typed;
  }
  // The index and the text move to 4 although no scene can be loaded for it, so the steps that
  // follow count from 4: Last gives 3.
  input.SetText("4");
  stepper.Goto();
  game.Step(2);
  EXPECT_EQ(stepper.index, 4);
  EXPECT_EQ(input.text(), "4");
  EXPECT_EQ(LoadedSceneName(), "tilvamatch3") << "there is no scene named Level 1";
  stepper.Last();
  EXPECT_EQ(input.text(), "3");
  // Puts the stepper at its lower bound: Last stays at 1 instead of reaching 0, and Next then goes
  // to 2.
  stepper.index = 1;
  stepper.Last();
  EXPECT_EQ(stepper.index, 1);
  stepper.Next();
  EXPECT_EQ(input.text(), "2");
}

TEST_F(DebugWidgetsTest, FallingBodiesFollowHalfOfGravityTimesTheSquareOfTime) {
  game.Boot();
  Object& root = SceneRoot();
  const Template body = [](Object& object) {
    object.Add<Sprite>(kWhite);
    object.Add<Study_Gravity>();
  };
  // The body starts at the height of the study, which is the 5 in the formula below.
  Study_Test& study = root.AddChild("study").At(2, 5).Add<Study_Test>(body);
  game.Step();
  EXPECT_FLOAT_EQ(TimeScale(), Study_Test::kSlowMotion);
  ASSERT_EQ(study.gs.size(), 1u);
  game.Step(60);
  // Refers to the body itself and not to its place in the list, so it stays valid when the click
  // adds a second one.
  const Study_Gravity& first = *study.gs[0];
  EXPECT_NEAR(first.object().LocalPosition().y, 5 + .5f * Study_Gravity::kGravity * first.t * first.t, 1e-4);
  // The speed changes from the frame after the study starts.
  EXPECT_NEAR(first.t, kFrameSeconds * (1 + 60 * Study_Test::kSlowMotion), 1e-4);

  // The button is down for exactly one frame, which makes one click: it adds one body and stops
  // time.
  input().SetButton(PointerButton::kPrimary, true);
  game.Step();
  input().SetButton(PointerButton::kPrimary, false);
  ASSERT_EQ(study.gs.size(), 2u);
  EXPECT_EQ(TimeScale(), 0);
  // The first body's clock moved on once more in the frame of the click.
  EXPECT_NEAR(study.gs[1]->t, first.t - .02f, 1e-5);
  game.Step(10);
  EXPECT_NEAR(study.gs[1]->t, first.t - .02f, 1e-5) << "time stands still";
}

class DebugGestureTest : public DebugTest {
 protected:
  // The level and the guide are stored by the base class; this adds its own value before the first
  // command, then opens the settings, where the spots to tap are.
  DebugGestureTest() : DebugTest(/*debug=*/false) {
    Store("tilvafishgame", 1);
    game.Do("wait 1");
    Press("menu_settings");
  }

  // The default pause is far below the idle limit, so taps from several calls in a row still count
  // as one pattern.
  void Tap(const std::vector<int>& spots, double pause = .2) {
    for (const int spot : spots) {
      game.Do("press UI_GM/" + std::to_string(spot));
      game.Run(pause);
    }
  }
};

TEST_F(DebugGestureTest, ThePatternTurnsDebugModeOnAndStartsAgainFromTheSplash) {
  // The third tap is wrong, as a 1 is due there. The pattern begins anew with the fourth: 1 1 1 2
  // 2 here, then the 2 and the 1 below, and only that last tap switches debug mode on.
  Tap({1, 1, 2, 1, 1, 1, 2, 2});
  EXPECT_FALSE(Configuration::debugmode) << "a wrong tap starts over";
  Tap({2});
  EXPECT_FALSE(Configuration::debugmode);
  Tap({1});
  EXPECT_TRUE(Configuration::debugmode);
  EXPECT_TRUE(tlivamatchAPI::isapk);
  EXPECT_EQ(LoadedSceneName(), "fishhome");
  ASSERT_TRUE(game.RunUntil([] { return LoadedSceneName() == "fishmap"; }));

  // The phone side's test store would ask to buy or cancel.
  game.Do("open BuyGoldPanel");
  game.Run(kRestTime);
  Press("BuyGoldPanel/Shop_box1");
  // Gives a question time to appear, so that the missing button means that none was asked.
  game.Run(1);
  EXPECT_THAT(ButtonNames(), Not(Contains("buy")));

  game.Do("level 3");
  EXPECT_THAT(ButtonNames(), Contains("debugbar"));
}

TEST_F(DebugGestureTest, APauseOfThreeSecondsForgetsThePattern) {
  // Together with the 2 and 1 after the pause these would be the whole pattern, so only the pause
  // can keep debug mode off.
  Tap({1, 1, 1, 2, 2});
  game.Run(UI_GM::kIdleSeconds);
  Tap({2, 1});
  EXPECT_FALSE(Configuration::debugmode);
  EXPECT_FALSE(tlivamatchAPI::isapk);
  EXPECT_EQ(LoadedSceneName(), "fishmap");
}

}  // namespace
}  // namespace tilva
