#pragma once

namespace tilva {

class Cell;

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
