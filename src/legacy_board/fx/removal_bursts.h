#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace tilva::legacy {

/// The removal effects of pieces by their table type, with the burst of a card object at its own index; the
/// types that have none are left empty.
std::vector<Template> RemovalBurstTemplates();

}  // namespace tilva::legacy
