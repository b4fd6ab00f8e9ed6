#pragma once

#include <cstdint>

namespace tilva {

class Cell;

namespace fall_route {
/// Moves on whenever anything that `NextInFall` reads may have changed. It only ever grows, across boards and
/// games, so that a piece that saw the same count before has nothing new below it.
inline std::uint64_t changes = 0;
}  // namespace fall_route

/// Called by every change of a square's layers, occupancy, hole or pass-through, and by a piece that goes.
inline void FallsMayHaveChanged() { ++fall_route::changes; }
inline std::uint64_t FallChanges() { return fall_route::changes; }

/// Which sideways steps a fall may take.
enum class Sliding {
  kNever,
  /// Into a column that a hole, an obstacle or a chain shuts off from above.
  kAsPiecesDo,
  /// As the refill predicts it, which does not know of chains.
  kIgnoringChains,
};

/// The square into which a piece on `from` would fall next; null when it would stay.
Cell* NextInFall(const Cell& from, Sliding sliding);

}  // namespace tilva
