#pragma once

#include <optional>

#include "devtools/levels/features.h"
#include "devtools/levels/layouts.h"

namespace tilva {

class Random;

inline constexpr int kMostEffort = 6;

/// What a level is to be like.
struct Brief {
  int number;
  const Feature* main;
  /// From 0 to `kMostEffort`: how many kinds, hit points and colours, and how large the goals.
  int effort;
};

/// A level on `layout`, without its moves; nothing when the main feature does not suit that layout.
std::optional<LevelData> Compose(const Brief& brief, const Layout& layout, Random& random);

}  // namespace tilva
