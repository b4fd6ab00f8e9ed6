#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/draw/particles.h"

namespace tilva::legacy {

/// A cell's own picture at the size of a cell, swelling to `swell` times that over `seconds`, as a piece or a
/// cover leaves the board.
Object& SwellingLook(Object& made, std::string_view picture, float swell, float seconds);

/// A burst of `style` at the size of a cell, started at once.
Particles& CellBurst(Object& made, std::string_view name, const ParticleStyle& style);

}  // namespace tilva::legacy
