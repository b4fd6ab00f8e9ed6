#pragma once

namespace tilva {

class Object;

// What keeps the tank's water moving, whichever backdrop stands behind it. `tank` covers the screen.

/// How deep the light goes. It is costly to draw without a graphics card, and a board hides all but its top.
enum class Sunlight { kShallow, kToTheFloor };

/// Light, distant fish and tall weed: drawn behind the decorations.
void AddFarWater(Object& tank, Sunlight sunlight);
/// Bubbles and short weed: drawn before them.
void AddNearWater(Object& tank);

}  // namespace tilva
