#pragma once

#include <climits>
#include <functional>
#include <string>

#include "devtools/bot/moves.h"

namespace tilva {

/// How a level went.
struct Outcome {
  bool won = false;
  int moves_spent = 0;
  /// Why the game could not go on; empty when it came to its end.
  std::string stuck;
};

/// Plays the running board through the real pointer, as a sensible player would who uses no boosters.
class Bot {
 public:
  /// `step` runs one frame of the game.
  explicit Bot(std::function<void()> step) : step_(std::move(step)) {}

  /// Plays until the arbiter has decided or `most_moves` are spent, and checks the board at rest after every
  /// move. `over` ends a level that has no arbiter, as the editor's test play, when the board is at rest.
  Outcome PlayLevel(int most_moves = INT_MAX, const std::function<bool()>& over = {});

  /// Waits until the board is at rest and takes input, the level is decided, or a panel is shown.
  /// False if that does not happen within two minutes.
  bool Settle();
  /// Makes the gesture, and runs the frames that it takes.
  void Make(const Move& move);

  /// Does what the waiting step of the tutorial shows.
  void FollowTutorial();

 private:
  /// Points are on the screen.
  void Drag(Vec2 from, Vec2 to);
  bool WaitFor(const std::function<bool()>& done, float most_seconds);
  /// Why no move could be made; empty when one was.
  std::string TakeTurn();

  std::function<void()> step_;
};

}  // namespace tilva
