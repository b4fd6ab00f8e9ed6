#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace tilva {

/// The home's cheat keys, which act only in debug mode: D the debug panel, A stars, U levels, B the map's
/// chest, P and O a life less and more, 9 the game's speed. Several keys in one frame all act.
class GMCodeTool final : public Component {
 public:
  /// A win as the home with the level map shows it, without playing: a star to the counter and one to the
  /// star chest, a level more, and 300 coins that fly in. Only where that map is.
  void UpLevel();
  /// The tutorial text of "level.step".
  static std::string getGuideKey(std::string_view LevelID_Index);
  /// The splash, at once.
  void ToTest1Scene();

 private:
  void OnUpdate() override;
};

}  // namespace tilva
