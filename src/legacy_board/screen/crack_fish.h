#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"

namespace tilva {
class Rig;
}

namespace tilva::legacy {

/// A fish of the older board's screen that shows one more of its five cracks at each hit reported to it.
class fish10 final : public Component {
 public:
  static constexpr int kStages = 5;

  /// The rig `set` must have a bone for each crack.
  explicit fish10(std::string_view set = "legacy/fish10");

  /// Shows one more crack, with the sounds of all that are shown; past the fifth only a knock.
  void lie();
  /// Hides every crack.
  void clearliehen();
  /// Puts `sprite` on the crack bone `slotName`; an empty one hides it.
  void UseSkin(const std::string& slotName, const std::string& sprite);
  void UseSkinNull(const std::string& slotName, const std::string& sprite) { UseSkin(slotName, sprite); }

  std::array<std::string, kStages> liehen;
  std::array<std::string, kStages> liehenSlot;
  std::string nullsp;
  bool isui = true;
  int index = 0;
  Ref<Rig> skeletonAnimation;

 private:
  void OnStart() override { clearliehen(); }
};

}  // namespace tilva::legacy
