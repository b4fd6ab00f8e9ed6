#pragma once

#include "legacy_board/core/board_geometry.h"

namespace tilva::legacy::Ulti {

/// The pieces a colour bomb takes, uncovered and not specials: those of colour `c_type` (for -1 that of the
/// first idle piece; above the colours, the colour with the most pieces); on a quarter level a random quarter
/// of all but "NBP".
Pieces GetObj_C_Skill(LegacyLevel& level, int c_type);
/// The free cells that hats pull from, in random order: a floor "X", nothing under or over the piece, and an
/// idle plain piece of the first four colours. Up to `c` of them; all for a `c` below zero.
Positions GetMaoziObj(LegacyLevel& level, int c);

}  // namespace tilva::legacy::Ulti
