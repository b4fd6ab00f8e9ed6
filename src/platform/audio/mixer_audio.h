#pragma once

#include <memory>

#include "platform/audio/silent_audio.h"

namespace tilva {

/// Audio through SDL_mixer; or, on a machine without a sound device, a line in the log and silence.
std::unique_ptr<SilentAudio> OpenAudio(const PackagedFiles& files);

}  // namespace tilva
