#include <gmock/gmock.h>

#include "app/scene_names.h"
#include "devtools/sampler/sampler_scene.h"
#include "engine/core/scene.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

// `--scene` is checked against the names before any game runs; they are the scenes that a game registers.
TEST(SceneNames, AreThoseThatAGameHas) {
  TestGame game;
  game.Boot();
  std::vector<std::string> registered = SceneNames();
  std::erase(registered, kSamplerScene);
  EXPECT_THAT(GameSceneNames(), testing::UnorderedElementsAreArray(registered));
}

}  // namespace
}  // namespace tilva
