#pragma once

namespace tilva {
class Object;
}

namespace tilva::legacy {

/// Adds to the older board's scene what shows its flights and runs its specials: the removal particles' and
/// flights' layers on `board`, and the special-piece engine. The board's own scene holds the effects.
void AddLegacyEffects(Object& board);
/// Adds the screen round the board, with its tutorial and, in debug mode, its overlay, to `root`.
void AddLegacyScreen(Object& root);

}  // namespace tilva::legacy
