#pragma once

namespace tilva::legacy {

class MyResources;

/// The catalogue's templates of the board itself: the water along the bottom row of a fish level, the
/// curtain, the breaks of the covers and the removal effects of the pieces.
void FillBoardTemplates(MyResources& art);

}  // namespace tilva::legacy
