#pragma once

namespace tilva {

class Object;

/// Furnishes the root of the scene `castle`, the castle prototype.
void BuildCastleScene(Object& root);

}  // namespace tilva
