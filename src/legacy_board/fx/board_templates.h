#pragma once

namespace tilva::legacy {

class MyResources;

/// The catalogue's templates of the board itself: the water along the bottom row of a fish level, the curtain
/// and the breaks of the covers.
void FillBoardTemplates(MyResources& art);

}  // namespace tilva::legacy
