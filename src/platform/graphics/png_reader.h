#pragma once

#include <optional>
#include <string_view>

#include "engine/services/images.h"

namespace tilva {

/// Reads the PNGs that the game's own art is made of, 8-bit RGB or RGBA without interlacing, a few times
/// faster than a general decoder. Anything else, and any fault, gives none.
std::optional<Bitmap> ReadPlainPng(std::string_view bytes);

}  // namespace tilva
