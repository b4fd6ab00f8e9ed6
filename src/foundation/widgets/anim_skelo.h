#pragma once

#include <string_view>

#include "engine/animation/clip.h"
#include "engine/animation/rig.h"
#include "engine/core/object.h"

/// The rigs that tables and objects ask for by a bare name: those of content/animation/tilvaani123123/.
/// Each is loaded once a game; a name without a file throws. One rig serves the world and canvases alike.
namespace tilva::AnimSkelo {

inline const ClipSet& GetSkeloAnim(std::string_view name) {
  return ClipSet::Named("tilvaani123123/" + std::string(name));
}
inline const ClipSet& GetSkeloAnim_UI(std::string_view name) { return GetSkeloAnim(name); }

inline Rig& AddToNode(Object& node, std::string_view name) { return node.Add<Rig>(GetSkeloAnim(name)); }
inline Rig& AddToNode_UI(Object& node, std::string_view name) { return AddToNode(node, name); }

}  // namespace tilva::AnimSkelo
