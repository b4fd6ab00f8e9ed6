#pragma once

namespace tilva {

class Cell;

/// Knows the ten ways in which one more piece completes a line of three or a window.
struct Magician {
  /// Whether a piece of `colour` on `square` would complete one, with pieces of squares that `counts`
  /// accepts.
  static bool CompletesMatch(const Cell& square, int colour, bool (*counts)(const Cell&));
};

}  // namespace tilva
