#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/services/audio.h"
#include "engine/services/services.h"

namespace tilva {

/// Plays the clips of "Audio/" for a scene's animations and controls, whatever the effects switch says.
class AudioSystem final : public Component {
 public:
  /// The one that started last.
  static inline Ref<AudioSystem> audioSystem;

  void PlayAudio(std::string_view name) const { services().audio.PlayOnce("Audio/" + std::string(name)); }

 private:
  void OnStart() override { audioSystem = this; }
};

}  // namespace tilva
