#pragma once

#include <cstdint>
#include <string>

namespace tilva {

/// Writes the sources of the levels `first` to `last` into `content`/levels, from the layouts in
/// `content`/layouts. A hand-made level keeps its board, and only has its moves set.
void GenerateLevels(const std::string& content, int first, int last, std::uint64_t seed);

}  // namespace tilva
