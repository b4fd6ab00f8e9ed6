#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/game_static.h"

namespace tilva {

enum class SceneType {
  fishhome,     ///< The splash.
  HomeMap,      ///< The tab hub.
  tilvamatch3,  ///< A level.
  fishedit,     ///< The level editor.
  Scroll,       ///< The home with the level map.
  fishmap,      ///< The home with the fish tank.
};

/// The name that the scene is registered by.
std::string_view SceneName(SceneType scene);
/// Loads a scene without the overlay, and leaves `Transition::currentSceneType` as it is.
void LoadScene(SceneType scene);
/// Whether it is the scene that is really there now.
bool IsSceneLoaded(SceneType scene);
/// The home that the settings choose.
SceneType HomeSceneType();

/// A change of scene behind the loading overlay.
class Transition final : public Component {
 public:
  /// Runs just before the scene is loaded.
  using InLoad = Callback<>;

  /// The target of the last `LoadLevel`. The scene after the splash is not loaded that way.
  static inline SceneType& currentSceneType = GameStatic(SceneType::HomeMap);

  /// Returns at once, and cancels a change that is under way. Without `isLoad` only the overlay is shown.
  static void LoadLevel(SceneType level, float duration = 1, InLoad inLoad = {}, bool isLoad = true);
  /// Whether a change is under way: from `LoadLevel` until its overlay has gone.
  static bool IsUnderWay() { return canvasObject.get() != nullptr; }

 private:
  static inline Ref<Object> canvasObject;

  Sequence Change(SceneType level, float duration, InLoad inLoad, bool isLoad);
};

}  // namespace tilva
