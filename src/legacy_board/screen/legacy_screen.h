#pragma once

namespace tilva {
class Object;
}

namespace tilva::legacy {

/// Adds to the older board's scene what shows its blasts and flights and runs its specials: the effects'
/// and flights' layers on `board`, and the special-piece engine.
void AddLegacyEffects(Object& board);
/// Adds the screen round the board, with its tutorial and, in debug mode, its overlay, to `root`.
void AddLegacyScreen(Object& root);

}  // namespace tilva::legacy
