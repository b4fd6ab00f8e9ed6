#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "legacy_board/core/obj.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {

/// The cell of a 2×2 block's anchor on `BlockLevel`, and the row of `RowLevel`'s objects.
constexpr int kAnchorRow = 4;
constexpr int kAnchorCol = 2;

/// Six rows without a line. The 2×2 block stands on rows 3 and 4, columns 2 and 3, its anchor at (4, 2);
/// swapping (2, 3) with (2, 4) makes a line of three "A" right below it.
nlohmann::ordered_json BlockLevel(const std::string& key, const std::string& goal);

/// The plain board with one-cell objects on row 4 from column 2 on.
nlohmann::ordered_json RowLevel(const std::vector<std::string>& keys, const std::string& goal);

/// How many layers the block at the anchor still has; -1 once it has gone.
int LayersLeft(LegacyGame& game);

/// What is left of the goal `key` of a multi-goal level; a failure when the level has no such goal.
int GoalLeft(const std::string& key);

/// The pieces of the board with `key`.
int CountKey(const std::string& key);

/// A hit on the piece at (anchor row, `col`): by default a match beside it, else the blast of `skill`.
void HitAt(LegacyGame& game, int col, SkillType skill = SkillType::None, const std::string& id = "");

}  // namespace tilva::legacy
