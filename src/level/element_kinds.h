#pragma once

#include <span>

#include "board/pieces/piece_kind.h"

namespace tilva {

/// The catalogue's rows for every kind beyond the colours and the special pieces.
std::span<const PieceKind> ElementKinds();

}  // namespace tilva
