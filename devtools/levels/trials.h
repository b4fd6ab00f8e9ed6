#pragma once

#include <cstdint>

#include "devtools/bot/bot.h"

namespace tilva {

struct LevelData;

// One game by the bot, as a player's first try without boosters. A logged error counts as being stuck.

/// On the board alone, for a level that is still being made.
Outcome PlayDraft(const LevelData& level, std::uint64_t seed);
/// In the level scene, from the packaged file, with its tutorial.
Outcome PlayPackaged(int number, std::uint64_t seed);

/// The moves that a level may have.
inline constexpr int kLeastMoves = 15;
inline constexpr int kMostMoves = 45;

/// Such a level is meant to be hard.
constexpr bool PaysExtra(int number) { return number % 10 == 5 || number % 10 == 9; }

/// The share of its games that the bot should win on a level.
struct Band {
  float least;
  float most;
  /// What its moves are set for.
  float aim;
};

/// A `gentle` level, one of coins or a kind's first, may be easier than its number calls for.
Band BandOf(int number, bool gentle);

}  // namespace tilva
