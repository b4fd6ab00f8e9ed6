#pragma once

#include <string_view>

/// The short sounds of the board, by name.
namespace tilva::AudioManager {

/// Plays the clip "tilvamp3/tilva" + `name`, unless effects are off or it was played a moment ago.
void PlayAudio(std::string_view name);

}  // namespace tilva::AudioManager
