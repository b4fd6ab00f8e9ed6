#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/drive/headless_game.h"

namespace tilva {

/// How a level of the older board ended under `autoplay`.
struct LegacyPlay {
  int moves = 0;
  int shuffles = 0;
  /// "a panel", "moves spent", "won", "no move" or "shuffle failed".
  std::string stopped = "a panel";
  bool won = false;
};

/// Plays the older board's level as `autoplay` does: the idle hint's swap, else a special tapped, else a
/// shuffle. `settled` is called each time the board has come to rest after a move, and once before the
/// first, while no panel shows.
/// Fails when the board does not settle.
LegacyPlay PlayLegacyLevel(HeadlessGame& game, const std::function<void()>& settled = {});

/// Runs the game until the older board has settled. Fails when it has not within two minutes of game time.
void SettleLegacyBoard(HeadlessGame& game);

/// Whether the older board has come to rest: every piece at rest, no effect and input taken, or a panel
/// shows, or the moves are spent.
bool LegacyBoardSettled();

/// What is wrong with the older board once it has settled, each as one line; empty when all holds. Every
/// piece rests where its cell and its drawing say and in that cell alone, every tile that a fall or a refill
/// reaches holds a piece, and, where `lines` is set, no line of three plain pieces stands outside covers.
/// While no panel shows, no special is still under way.
std::vector<std::string> LegacyBoardFaults(bool lines = true);
/// A line of three plain pieces of one colour standing outside covers, or "".
std::string LegacyStandingLine();
/// Only the first of those: where the pieces stand.
std::vector<std::string> LegacyPlacementFaults();
/// Whether the board has locks, which free their pieces without looking for lines.
bool LegacyBoardHasLocks();

/// The numbers of the packaged old-format levels, in order.
std::vector<int> LegacyFixtureNumbers(const std::string& content_folder = "");

}  // namespace tilva
