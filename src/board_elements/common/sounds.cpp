/*
 * Picks one of several takes by LooksRandom, which also picks the twitch clips, and hands the
 * finished name to PlayAudio.
 */
#include "board_elements/common/sounds.h"

#include <fmt/format.h>

#include "engine/time/random.h"

namespace tilva {

void PlayAnyTake(std::string_view stem, int takes, std::string_view ending) {
  PlayAudio(fmt::format("{}{}{}", stem, LooksRandom().Int(1, takes + 1), ending));
}

void PlayEither(std::string_view one, std::string_view other) {
  PlayAudio(LooksRandom().Chance(0.5f) ? one : other);
}

}  // namespace tilva
