#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "legacy_board/core/obj.h"
#include "tests/support/test_game.h"

namespace tilva::legacy {

/// An old-format level written as rows from the top: a piece letter, '.' for a tile left empty, '@' for a
/// random piece. `floors` gives one floor key a cell, "X" where it is left out.
nlohmann::ordered_json LevelOf(const std::vector<std::string>& pieces, int type = 9, int moves = 20,
                               const std::vector<std::string>& floors = {});

/// Five rows of seven pieces that make no line.
inline const std::vector<std::string> kStillRows = {"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA"};

/// `kStillRows` with one cell's text replaced, as "A#@#1#@" for a row special; rows from the bottom.
nlohmann::ordered_json StillLevelWith(int row, int col, const std::string& cell);

/// An old-format level of tests/legacy_board/fixtures/, by its file name.
nlohmann::ordered_json LegacyFixture(std::string_view name);

/// The whole game, playing an old-format level on the older board.
class LegacyGame : public TestGame {
 public:
  explicit LegacyGame(const nlohmann::ordered_json& level, int number = 3);
  /// The same as level 1, in a game of its own options.
  LegacyGame(const nlohmann::ordered_json& level, HeadlessOptions options);
  /// A packaged fixture.
  LegacyGame(int fixture, HeadlessOptions options);

  /// The piece at (row, column), or null.
  Obj* At(int row, int col) const;
  /// The keys of the board as rows from the top, '.' for an empty cell.
  std::vector<std::string> Keys() const;
  /// Every piece at rest, drawn on its cell and held by that cell alone.
  static void ExpectWholeBoard();
};

/// Where a piece that does not fall (by its kind, or held by a cover) stands above a cell that only a fall
/// could refill: nothing but a spawn hole refills the cells under it, so they would stay empty after a match.
/// Such a piece belongs on the bottom row, on a spawn hole or a cell without a tile, or on another that
/// stays.
std::vector<std::string> CellsUnderWhatStaysThatNothingFills(const LegacyGame& game);

/// When each piece of the board at its start was first reached by a blast, in seconds from the start.
struct BlastTimeline {
  static constexpr double kFrame = 1.0 / 60;

  explicit BlastTimeline(LegacyGame& game);
  /// Fires the special at (row, col) as a tap does, and follows the board for `seconds`.
  void Fire(int row, int col, double seconds);
  void Follow(double seconds);
  bool Reached(int row, int col) const { return reached.contains({row, col}); }
  double At(int row, int col) const { return reached.at({row, col}); }
  /// The earliest time at which a cell other than those given was reached; 1e9 when none was.
  double FirstBesides(const std::vector<std::pair<int, int>>& cells) const;

  LegacyGame& game;
  /// Held by reference: a piece handed back to the pool and out again reads as gone.
  std::map<std::pair<int, int>, Ref<Obj>> pieces;
  std::map<std::pair<int, int>, double> reached;
  /// Where each piece stood when it was reached, by the cell that it began on.
  std::map<std::pair<int, int>, std::pair<int, int>> reachedIn;
  double now = 0;
};

}  // namespace tilva::legacy
