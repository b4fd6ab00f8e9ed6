#pragma once

#include "engine/animation/clip.h"

namespace tilva {

class PackagedFiles;

/// Reads "animation/NAME.anim" (the format is in docs/content.md). Throws with the file and line of a fault.
ClipSet ReadClipSet(const PackagedFiles& files, std::string_view name);

}  // namespace tilva
