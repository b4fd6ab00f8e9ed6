#pragma once

namespace tilva::legacy {

class MyResources;
struct LegacyLevel;

/// The catalogue's templates of the board itself: the water along the bottom row of a fish level, the
/// curtain, the breaks of the covers and the removal effects of the pieces. The water is as wide as the board
/// of `level`.
void FillBoardTemplates(const LegacyLevel& level, MyResources& art);

}  // namespace tilva::legacy
