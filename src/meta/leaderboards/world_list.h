#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilva {

/// One record of the world leaderboard's text.
struct WorldRecord {
  std::string id;
  std::string name;
  int level = 0;
};

/// The records of a world list, "id,name,,level|" each; those that do not parse are skipped.
std::vector<WorldRecord> ReadWorldList(std::string_view text);

/// The built-in list with three of its players named as the game's own display name, for makers.
std::string WorldListB();
/// The display name that rows replace with a first name.
inline constexpr std::string_view kGameDisplayName = "Corvanta";
/// The first name that the row numbered `index` shows in place of the game's display name, if there is one.
std::string_view FirstName(int index);
inline constexpr int kFirstNames = 50;

/// What the world page's rows show: for each, the record shown (or -1 for the player) and the index of the
/// name.
struct WorldRow {
  int record = -1;
  int name_index = 0;
  bool is_player() const { return record < 0; }
};
struct WorldBoard {
  std::vector<WorldRow> rows;
  /// The player is among the rows; otherwise they come after them, in a row of their own.
  bool placed = false;
};

/// Slots the player of `player_id` and `level` into `records`, in at most `rows` rows.
WorldBoard SlotThePlayer(const std::vector<WorldRecord>& records, int rows, std::string_view player_id,
                         int level);

}  // namespace tilva
