/*
 * Checks changes that run over the board outside of blasts: timed pieces that turn back at a later
 * move, and flights that turn pieces into "NXN". StillRows and SwapAbove work on plain text rows,
 * written from the top, while Reserved and Flights read the live level and so need a running game.
 * Board cells are pairs with the row in x, counted from the bottom, and the column in y.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <optional>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_boards.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Nine rows without a line.
std::vector<std::string> StillRows() {
  std::vector<std::string> rows;
  // Each row starts two letters further on, modulo 5: "ABCDEAB", "CDEABCD", "EABCDEA". Neighbours
  // in a row or a column therefore differ.
  for (int row = 0; row < 9; ++row) rows.push_back(std::string("ABCDEABCDEABCDE").substr((2 * row) % 5, 7));
  return rows;
}

std::vector<Vec2i> Reserved() {
  std::vector<Vec2i> cells;
  const Grid<char>& reserved = legacy::TheLevel().skillManager->XNArray;
  for (int row = 0; row < reserved.rows(); ++row) {
    for (int col = 0; col < reserved.columns(); ++col) {
      if (reserved.at(row, col)) cells.push_back({row, col});
    }
  }
  return cells;
}

int Flights() {
  int flights = 0;
  for (const Object* child : legacy::TheLevel().flyGeneration->flyParent->children()) {
    // A flight that has ended can still be among the children while it is being destroyed, so
    // those on their way out are not counted.
    flights += child->name() == SkillManager::kXNFlightName && !child->IsBeingDestroyed();
  }
  return flights;
}

TEST(LegacySweeps, ATimedPieceTurnsBackAtTheFirstMoveMoreThanFiveSecondsAfterItsChange) {
  LegacyGame game(LevelOf(StillRows()));
  game.Do("settle");
  Obj& recent = *game.At(0, 0);
  Obj& old = *game.At(0, 1);
  for (Obj* piece : {&recent, &old}) piece->data.SetKey("NDL2");
  recent.dltime = Ulti::gethaomiao() - 2000;
  old.dltime = Ulti::gethaomiao() - 6000;
  legacy::TheLevel().skillManager->ChangeDL();
  EXPECT_EQ(old.data.key(), "NDL1");
  EXPECT_EQ(recent.data.key(), "NDL2") << "changed 2 s ago, it waits";
  // With the clock at -20000 any later time is more than 5000 ms on, so the next call turns the
  // piece back without a wait.
  EXPECT_EQ(recent.dltime, -20000) << "and its clock is spent";
  legacy::TheLevel().skillManager->ChangeDL();
  EXPECT_EQ(recent.data.key(), "NDL1") << "so the next move turns it back";
}

/// A swap of two plain pieces that makes a line standing wholly on `lowest` (rows from the bottom) or
/// above, from the keys of the board as rows from the top.
std::optional<std::pair<Vec2i, Vec2i>> SwapAbove(std::vector<std::string> keys, int lowest) {
  const int rows = static_cast<int>(keys.size());
  const int columns = static_cast<int>(keys.front().size());
  const auto plain = [&](int top_row, int col) {
    const char key = keys[top_row][col];
    return key >= 'A' && key <= 'E';
  };
  const auto line_through = [&](int top_row, int col) {
    const char key = keys[top_row][col];
    const auto same = [&](int r, int c) {
      return r >= 0 && r < rows && c >= 0 && c < columns && plain(r, c) && keys[r][c] == key;
    };
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
      // The three windows of length 3 that contain the cell, from starting two before it to
      // starting at it.
      for (int start = -2; start <= 0; ++start) {
        bool line = true;
        for (int i = start; i < start + 3; ++i) {
          const int r = top_row + i * dr;
          // The row from the bottom is rows - 1 - r: with six rows and lowest 2, text row 3 still
          // counts and text row 4 does not.
          line = line && same(r, col + i * dc) && rows - 1 - r >= lowest;
        }
        if (line) return true;
      }
    }
    return false;
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Right and lower neighbours are enough, since the other two pairs come up from the
      // neighbour's side. The bounds are tested before any key is read.
      for (const auto& [nr, nc] : {std::pair{r, c + 1}, std::pair{r + 1, c}}) {
        if (nr >= rows || nc >= columns || !plain(r, c) || !plain(nr, nc) || keys[r][c] == keys[nr][nc])
          continue;
        std::swap(keys[r][c], keys[nr][nc]);
        const bool made = line_through(r, c) || line_through(nr, nc);
        // Undone before the result is used, so that the next pair is tried on the unchanged board.
        std::swap(keys[r][c], keys[nr][nc]);
        if (made) return std::pair{Vec2i{rows - 1 - r, c}, Vec2i{rows - 1 - nr, nc}};
      }
    }
  }
  return std::nullopt;
}

TEST(LegacySweeps, ABowTieClosedByAMatchStaysClosedThroughThatMoveAndOpensAtTheNext) {
  // The bow tie stands on the bottom row; swapping (1, 3) with (1, 4) lines up three "A" right above it.
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EAABACD", "ABADEAB"});
  // Text index 5 is the bottom of six rows, hence (0, 2) on the board.
  level["board"]["obj"][5][2] = "NDL1#@#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NDL1", 3}}});
  LegacyGame game(level);
  game.Do("settle");
  const Ref<Obj> bow_tie = game.At(0, 2);
  ASSERT_TRUE(bow_tie && bow_tie->data.key() == "NDL1");
  const Picture open = bow_tie->img->picture();
  // Row 1 reads E A A B A C D; the swap puts an "A" at column 3 and lines up columns 1 to 3, of
  // which (1, 2) is right above the bow tie.
  game.Do("swap 1 3 1 4");
  game.Do("settle");
  ASSERT_EQ(game.At(0, 2), bow_tie.get()) << "a hit on the open bow tie closes it and leaves it standing";
  EXPECT_EQ(bow_tie->data.key(), "NDL2")
      << "the sweep at the end of the move that closed it leaves it closed";
  EXPECT_NE(bow_tie->img->picture(), open);

  // A line on row 2 or above leaves row 1 between itself and the bow tie on row 0, so it does not
  // touch it.
  const auto away = SwapAbove(game.Keys(), 2);
  ASSERT_TRUE(away) << "a line can be made away from the bow tie";
  game.Do(fmt::format("swap {} {} {} {}", away->first.x, away->first.y, away->second.x, away->second.y));
  game.Do("settle");
  ASSERT_EQ(game.At(0, 2), bow_tie.get()) << "nothing that fell in after the move reached it";
  EXPECT_EQ(bow_tie->data.key(), "NDL1") << "the next move opens it again";
  EXPECT_EQ(bow_tie->img->picture(), open);
  EXPECT_EQ(GoalLeft("NDL1"), 3) << "closing and opening collect nothing";
}

TEST(LegacySweeps, XNFlightsTakeTheirTimeOnNineRowsAndFlyOnWhenTheirPieceHasChanged) {
  LegacyGame game(LevelOf(StillRows()));
  game.Do("settle");
  SkillManager& skills = *legacy::TheLevel().skillManager;
  EXPECT_NEAR(skills.XNFlightSeconds(), 0.945, 1e-4);
  skills.XNFlyTOp();
  const std::vector<Vec2i> targets = Reserved();
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(Flights(), 3);
  for (const Vec2i& cell : targets) EXPECT_EQ(cell.x, 8) << "the top row first";
  // One target becomes a special while its flight is on its way.
  Obj& changed = *game.At(targets[0].x, targets[0].y);
  // A special takes no flight, so the one bound for this cell has to find another.
  changed.ChangeToSkill(SkillType::H_SKILL, false, 0, false, false);
  // Two frames short of landing nothing has changed yet; the four frames run next end two frames
  // past it.
  game.Run(0.945 - 2 * kFrame);
  for (const Vec2i& cell : targets) EXPECT_NE(game.At(cell.x, cell.y)->data.key(), "NXN");
  game.Run(4 * kFrame);
  EXPECT_EQ(game.At(targets[1].x, targets[1].y)->data.key(), "NXN");
  EXPECT_EQ(game.At(targets[2].x, targets[2].y)->data.key(), "NXN");
  EXPECT_NE(changed.data.key(), "NXN");
  EXPECT_EQ(Flights(), 1) << "the third flies on";
  game.Run(0.945 + 2 * kFrame);
  EXPECT_EQ(Flights(), 0);
  int made = 0;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 7; ++col) made += game.At(row, col) && game.At(row, col)->data.key() == "NXN";
  }
  EXPECT_EQ(made, 3);
  EXPECT_TRUE(Reserved().empty()) << "each arrival frees its cell";
}

TEST(LegacySweeps, WithFewerFreeCellsFewerXNFlightsStart) {
  auto level = LevelOf({"ABCDE", "BCDEA"});
  LegacyGame game(level);
  game.Do("settle");
  // All but two cells hold specials, which take no flight.
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 5; ++col) {
      // Leaves (0, 0) and (0, 1) as the only plain pieces, one fewer than the three flights of a
      // full start.
      if (row * 5 + col >= 2) game.At(row, col)->data.skillType = SkillType::V_SKILL;
    }
  }
  legacy::TheLevel().skillManager->XNFlyTOp();
  EXPECT_EQ(Flights(), 2);
}

}  // namespace
}  // namespace tilva::legacy
