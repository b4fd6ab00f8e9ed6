#pragma once

namespace tilva {

class Object;

/// The scene `fishmap`: the home with the fish tank, joined by the meta game's widgets.
void BuildFishTankScene(Object& root);

}  // namespace tilva
