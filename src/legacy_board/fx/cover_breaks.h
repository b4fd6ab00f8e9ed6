#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace tilva::legacy {

/// How a breaking cover bursts, by its table type: the thin and thick honey and the tiles.
std::vector<Template> CoverBreakTemplates();

}  // namespace tilva::legacy
