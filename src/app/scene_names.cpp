/*
 * Builds a new list on each call: first the names that `SceneName` gives for six scene types, then
 * three map scenes and the older board's scene, which go by plain strings.
 */
#include "app/scene_names.h"

#include "foundation/scenes/transition.h"
#include "legacy_board/screen/legacy_scene.h"

namespace tilva {

std::vector<std::string> GameSceneNames() {
  std::vector<std::string> names;
  for (const SceneType scene : {SceneType::fishhome, SceneType::HomeMap, SceneType::tilvamatch3,
                                SceneType::fishedit, SceneType::Scroll, SceneType::fishmap}) {
    names.emplace_back(SceneName(scene));
  }
  for (const char* makers : {"fishlevelmap", "sagamap", "castle", legacy::kLegacySceneName})
    names.emplace_back(makers);
  return names;
}

}  // namespace tilva
