/*
 * Runs scene changes frame by frame, from the splash to the first scene and through the loading
 * overlay, and checks what is loaded, shown, heard and stored at given times. The scenes other
 * than the home are registered empty, since only their names matter here. Times come in pairs just
 * before and just after an event, so changing a delay in the overlay or the splash breaks them.
 */
#include <gmock/gmock.h>

#include "devtools/drive/screen_contents.h"
#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "foundation/boot/boot_scene.h"
#include "foundation/boot/consent_panel.h"
#include "foundation/boot/game_entry.h"
#include "foundation/boot/region_marker.h"
#include "foundation/network/addresses.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/scenes/transition.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::ElementsAre;

class ScenesTest : public testing::Test {
 protected:
  ScenesTest() { RegisterScenes(); }

  // Kept apart from the constructor because scenes must be registered again after a restart.
  static void RegisterScenes() {
    RegisterScene("fishhome", HomeScene::Build);
    for (const char* name : {"tilvamatch3", "fishmap", "HomeMap"}) RegisterScene(name, [](Object&) {});
  }

  // Relies on the percentage being the first label in the overlay, and on an overlay being up.
  static std::string Percentage() {
    return LoadingObj::instance->object().GetAllInTree<Label>().at(0)->text();
  }

  TestEngine game;
};

TEST_F(ScenesTest, TheFirstRunGoesFromTheSplashToTheLevelAndLaterOnesToTheHome) {
  for (const char* expected : {"tilvamatch3", "fishmap"}) {
    game.audio.played.clear();
    LoadScene(SceneType::fishhome);
    // The splash still stands at 2.55 s and has given way by 2.7 s.
    game.Run(2.55f);
    EXPECT_TRUE(IsSceneLoaded(SceneType::fishhome));
    EXPECT_THAT(game.audio.played, ElementsAre("tilvasound3/start"));
    game.Run(0.15f);
    EXPECT_EQ(LoadedSceneName(), expected);
    EXPECT_EQ(Transition::currentSceneType, SceneType::HomeMap);
    // This stored flag survives the restart and sends the second round to fishmap instead of the
    // level.
    EXPECT_EQ(game.store.GetInt("tilvafishgame"), 1);
    game.Restart();
    RegisterScenes();
  }
}

TEST_F(ScenesTest, ConsentOpensOnlyPagesThatAreSetAndCutsTheSplashShort) {
  LoadScene(SceneType::fishhome);
  game.Step();
  addresses.terms_page = "https://example.org/terms";
  const Object& consent = MyUiManager::OpenUI<tongyiPanel>().object();
  // Only the terms page has been given an address, so one click opens a page and the other leads
  // to the message.
  for (const char* name : {"terms", "privacy"}) consent.FindDescendant(name)->Get<Button>()->Click();
  game.Step();
  // The privacy page, which is not set, is said to be missing.
  EXPECT_THAT(VisibleTexts(), testing::Contains("This page is not available"));
  consent.FindDescendant("accept")->Get<Button>()->Click();
  EXPECT_THAT(game.device.opened, ElementsAre("https://example.org/terms"));
  // Accepting loads the level within 0.35 s, where the untouched splash takes more than 2.5 s.
  game.Run(0.35f);
  EXPECT_TRUE(IsSceneLoaded(SceneType::tilvamatch3));
  EXPECT_EQ(game.store.GetInt("tilvafishgame"), 1);
}

TEST_F(ScenesTest, TallScreensAndObjectsOfTheOtherRegionAreToldApart) {
  // Exactly 1.86 is not tall, although the virtual screen rounds 1000 x 1860 up to 1080 x 2009.
  const struct {
    Vec2i window;
    bool tall;
  } windows[] = {{{1080, 1920}, false}, {{1080, 2008}, false}, {{1080, 2010}, true}, {{1080, 2340}, true},
                 {{1080, 2048}, true},  {{1000, 1860}, false}, {{1000, 1861}, true}, {{1080, 2700}, true}};
  // The sizes close in on the limit from both sides: 2008 / 1080 is about 1.859 and 2010 / 1080
  // about 1.861.
  for (const auto& [window, tall] : windows) {
    SetWindowSize(window);
    game.Step();
    EXPECT_EQ(GameEntry::GetFullWindow(), tall) << window.x << " x " << window.y;
  }
  const Ref<checkcn> chinese = SceneRoot().AddChild("chinese").Add<checkcn>(true);
  const Ref<checkcn> other = SceneRoot().AddChild("other").Add<checkcn>(false);
  game.Step();
  // The marker made with true removes its object within a frame, which empties the Ref; the other
  // one stays.
  EXPECT_FALSE(chinese);
  EXPECT_TRUE(other);
}

TEST_F(ScenesTest, TheOverlayCountsToHalfLoadsAndCountsOn) {
  std::string percentage_at_load;
  game.audio.music = "playing";
  // The callback reads the label at the moment of the load, which falls between 0.75 s and 0.85 s,
  // when the count must stand at 50%.
  Transition::LoadLevel(SceneType::fishmap, 1, [&] { percentage_at_load = Percentage(); });
  EXPECT_EQ(game.audio.music, "");
  game.Run(0.75f);
  EXPECT_FALSE(IsSceneLoaded(SceneType::fishmap));
  game.Run(0.1f);
  EXPECT_TRUE(IsSceneLoaded(SceneType::fishmap));
  EXPECT_EQ(percentage_at_load, "50%");
  game.Run(0.55f);
  EXPECT_EQ(Percentage(), "100%");
  game.Run(0.15f);
  EXPECT_FALSE(LoadingObj::instance);
}

TEST_F(ScenesTest, ANewChangeCancelsTheLastAndTheThirteenthShowsTheFirstPictureAgain) {
  // Twelve changes use up the twelve pictures, so the next starts again at picture 0. Each change
  // also replaces the one before it while that is still counting.
  for (int change = 0; change < 12; ++change) Transition::LoadLevel(SceneType::fishmap);
  Transition::LoadLevel(SceneType::HomeMap, 1, {}, false);
  EXPECT_EQ(LoadingObj::instance->object().GetAllInTree<Sprite>().at(0)->picture().name(),
            "loading/picture_0");
  game.Run(2);
  // The last change was told not to load a scene, so a loaded fishmap here would mean that a
  // cancelled change had still gone through.
  EXPECT_EQ(LoadedSceneName(), "");
  EXPECT_FALSE(LoadingObj::instance);
}

}  // namespace
}  // namespace tilva
