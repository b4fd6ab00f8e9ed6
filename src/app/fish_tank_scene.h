#pragma once

#include "home/pages/main_page.h"

namespace tilva {

class Object;

/// The slider home, joined by the meta game's widgets.
void BuildSliderHome(Object& root, SliderHome kind);
/// The scene `fishmap`: the home with the fish tank.
inline void BuildFishTankScene(Object& root) { BuildSliderHome(root, SliderHome::kFishTank); }
/// The scene `Scroll`: the home with the level map.
inline void BuildLevelMapScene(Object& root) { BuildSliderHome(root, SliderHome::kLevelMap); }

}  // namespace tilva
