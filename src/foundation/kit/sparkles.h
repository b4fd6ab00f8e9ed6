#pragma once

#include "engine/draw/particles.h"

namespace tilva::kit {

/// A small golden burst, for something that has just been gained or unlocked.
inline constexpr ParticleStyle kSparkles{.picture = "ui/sparkle",
                                         .burst = 14,
                                         .life = {.4f, .8f},
                                         .size = {30, 64},
                                         .growth = .3f,
                                         .speed = {160, 420},
                                         .drag = 3,
                                         .spin = {-180, 180},
                                         .color = Color::Hex(0xffe27a)};

}  // namespace tilva::kit
