#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace tilva::legacy {

/// A new child of `parent` made by `build`.
inline Object& SpawnCopy(Object& parent, std::string_view name, const Template& build) {
  return parent.Spawn(name, [&build](Object& made) -> Object& {
    build(made);
    return made;
  });
}

}  // namespace tilva::legacy
