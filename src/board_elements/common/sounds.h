#pragma once

#include <string_view>

#include "foundation/sound/board_sounds.h"

namespace tilva {

using AudioManager::PlayAudio;

/// Plays `stem` followed by a random digit from 1 to `takes`, and then by `ending`.
void PlayAnyTake(std::string_view stem, int takes, std::string_view ending = "");
void PlayEither(std::string_view one, std::string_view other);

}  // namespace tilva
