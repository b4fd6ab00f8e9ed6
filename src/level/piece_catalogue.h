#pragma once

#include <span>

#include "board/pieces/piece_kind.h"

namespace tilva {

/// Every kind that a level may hold. The editor's palette and its files rely on these places: colours at 0 to
/// 4, special pieces at 7 to 10, the ice crusher at 30, the jelly at 69.
std::span<const PieceKind* const> PieceCatalogue();

/// Null for an id that has no piece.
const PieceKind* FindKind(int id);

}  // namespace tilva
