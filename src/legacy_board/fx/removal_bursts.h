#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace tilva::legacy {

class MyResources;

/// The removal effects of pieces by their table type, drawn with the pieces' pictures of `art`, and the burst
/// of a card object at its own index; the types that have none are left empty.
std::vector<Template> RemovalBurstTemplates(const MyResources& art);

}  // namespace tilva::legacy
