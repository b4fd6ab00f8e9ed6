#pragma once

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

}  // namespace tilva::legacy
