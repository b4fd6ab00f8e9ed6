#pragma once

namespace tilva {

class Object;

// What keeps the tank's water moving, whichever backdrop stands behind it. `tank` covers the screen.

/// Light, distant fish and tall weed: drawn behind the decorations.
void AddFarWater(Object& tank);
/// Bubbles, short weed and the crab: drawn before them.
void AddNearWater(Object& tank);

}  // namespace tilva
