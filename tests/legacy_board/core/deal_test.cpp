#include <gmock/gmock.h>

#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

/// The lines of three of one colour in `keys` (rows from the top), each by its first cell and direction.
std::vector<std::string> ReadyLines(const std::vector<std::string>& keys) {
  const auto colour = [&](int row, int col) {
    const char key = keys[row][col];
    return key >= 'A' && key <= 'F' ? key : '\0';
  };
  std::vector<std::string> lines;
  const int rows = static_cast<int>(keys.size());
  const int cols = static_cast<int>(keys.front().size());
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const char key = colour(row, col);
      if (key == '\0') continue;
      if (col + 2 < cols && colour(row, col + 1) == key && colour(row, col + 2) == key)
        lines.push_back(fmt::format("{},{} across", row, col));
      if (row + 2 < rows && colour(row + 1, col) == key && colour(row + 2, col) == key)
        lines.push_back(fmt::format("{},{} down", row, col));
    }
  }
  return lines;
}

TEST(LegacyDeal, TheBoardAtRestAfterItsFirstFallHoldsNoReadyLine) {
  struct Case {
    std::string what;
    nlohmann::ordered_json level;
  };
  // The drawn piece above the empty middle falls between the two fixed "A"s; the "B"s beside it keep it
  // from being "B".
  auto falls_into_line = LevelOf({"B@B", "A.A", "CDC"});
  falls_into_line["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}};
  // Every tile but the bottom row's is left empty: the first refill fills them all at once.
  auto refilled = LevelOf({"...", "...", "...", "EFE"});
  refilled["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}};
  refilled["Objective"]["target"] =
      nlohmann::ordered_json::parse(R"([{"A": 50}, {"B": 50}, {"C": 50}, {"D": 50}])");
  const Case cases[] = {{"a dealt piece that falls", falls_into_line}, {"the first refill", refilled}};
  for (const Case& level : cases) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      HeadlessOptions options;
      options.seed = seed;
      LegacyGame game(level.level, options);
      // The board is handed over at rest, and nothing has left it before the first move.
      LegacyGame::ExpectWholeBoard();
      EXPECT_TRUE(legacy::TheLevel().gameManager->IsBoardQuiet()) << level.what << ", seed " << seed;
      EXPECT_THAT(ReadyLines(game.Keys()), testing::IsEmpty()) << level.what << ", seed " << seed;
      for (const Ref<TargetItem>& goal : legacy::TheLevel().gameUI->newtargetObjList) {
        if (goal && !goal->key.empty()) {
          EXPECT_EQ(goal->numberint, 50) << level.what << ", seed " << seed << ", goal " << goal->key;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tilva::legacy
