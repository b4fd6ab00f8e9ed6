#pragma once

namespace tilva {

class Object;

/// Furnishes the root of the scene `sagamap`.
void BuildSagaMap(Object& root);

}  // namespace tilva
