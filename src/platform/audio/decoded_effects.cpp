/*
 * Decodes a clip at its first play, keeps the sound in a map under its name, and drops it when it
 * has rested long enough. Played stamps the frame that LetGoOfUnplayed measures from. The map owns
 * the sounds, so a pointer handed out is good only until its entry is dropped or cleared.
 */
#include "platform/audio/decoded_effects.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// A new game counts its frames from 0 again.
std::int64_t FramesSince(std::int64_t frame) { return std::abs(FrameNumber() - frame); }

bool IsPlaying(const Mix_Chunk* chunk) {
  // Asking for -1 channels changes nothing and returns how many there are.
  const int channels = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < channels; ++channel) {
    // A channel goes on naming its last chunk after the sound has ended, so Mix_Playing is asked
    // too.
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace

void DecodedEffects::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

Mix_Chunk* DecodedEffects::Played(std::string_view clip) {
  auto found = effects_.find(clip);
  if (found == effects_.end()) found = effects_.emplace(std::string(clip), Effect{}).first;
  Effect& effect = found->second;
  effect.played_in_frame = FrameNumber();
  if (effect.chunk == nullptr && !effect.is_missing) {
    effect.chunk.reset(decode_(clip));
    effect.is_missing = effect.chunk == nullptr;
  }
  return effect.chunk.get();
}

Mix_Chunk* DecodedEffects::Kept(std::string_view clip) const {
  const auto found = effects_.find(clip);
  return found == effects_.end() ? nullptr : found->second.chunk.get();
}

void DecodedEffects::LetGoOfUnplayed(std::int64_t frames) {
  // With frames at 180, a sound played in frame 1000 stays through 1180 and can go from 1181.
  std::erase_if(effects_, [frames](const auto& entry) {
    const Effect& effect = entry.second;
    // A clip that is missing stays noted as such.
    return effect.chunk != nullptr && FramesSince(effect.played_in_frame) > frames &&
           !IsPlaying(effect.chunk.get());
  });
}

int DecodedEffects::kept_count() const {
  return static_cast<int>(
      std::ranges::count_if(effects_, [](const auto& entry) { return entry.second.chunk != nullptr; }));
}

}  // namespace tilva
