#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board/pieces/block_type.h"

namespace tilva {

/// Something that a level can be about, and how it goes onto a layout.
struct Feature {
  enum class Style {
    kFill,       ///< Pieces of its size cover a zone.
    kLayers,     ///< The same, each patch of the zone a layer.
    kLines,      ///< One along each line of a zone.
    kDrills,     ///< One on each pair of squares.
    kCurtains,   ///< One over each rectangle.
    kFalling,    ///< It covers a zone, and more may drop.
    kCreatures,  ///< They start high up in a few columns.
    kJelly,
    kCoins,
    kBuildings,
  };

  /// Two features do not meet if one has a trait that the other `shuns`.
  enum Trait {
    kFloor = 1,      ///< It lies under the pieces, or spreads something that does.
    kPermanent = 2,  ///< It stays, so it stands only where nothing must fall past it.
    kPurple = 4,     ///< It needs purple to drop.
    kThrower = 8,    ///< It throws onto squares of the first four colours.
    kCreature = 16,
  };

  BlockType type;
  /// It is not seen before this level.
  int first_level;
  Style style = Style::kFill;
  /// The most squares of a zone that it takes.
  int most_squares = 30;
  /// The highest `form` that it is given.
  int forms = 1;
  /// What each piece adds to its goal; 0 when it is no goal.
  int goal_units = 1;
  int traits = 0;
  int shuns = 0;
};

std::span<const Feature> Features();

/// Whether `number` is the first level of some feature.
bool IntroducesFeature(int number);

/// The main feature of each level, by its number: the one that it introduces, or else one that has had its
/// turn least, and never that of the level before.
std::vector<const Feature*> PlanLevels(int last, std::uint64_t seed);

}  // namespace tilva
