#pragma once

namespace tilva {

class Object;

/// Furnishes the root of the scene `fishlevelmap`, which asks for a screen 720 wide.
void BuildFishLevelMap(Object& root);

}  // namespace tilva
