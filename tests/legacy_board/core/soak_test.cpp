#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "foundation/panels/panel_manager.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "tests/support/legacy_game.h"

// Plays the fixtures again and again through the drive, and looks at the board each time it has settled.
// TILVA_LEGACY_SOAK_SEEDS sets how many games each fixture gets.

namespace tilva::legacy {
namespace {

constexpr int kFixtures[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 16, 100, 1901};
#ifdef __SANITIZE_ADDRESS__
// A share of them, where every step costs many times as much.
constexpr int kDefaultSeeds = 20;
#else
constexpr int kDefaultSeeds = 120;
#endif
constexpr int kMostMoves = 60;

int Seeds() {
  const char* seeds = std::getenv("TILVA_LEGACY_SOAK_SEEDS");
  return seeds ? std::atoi(seeds) : kDefaultSeeds;
}

bool Covered(int row, int col) { return TopGeneration::instance && TopGeneration::instance->At(row, col); }

/// Whether a piece has an empty tile below it that it would fall to.
bool CouldFall(const Obj& piece) {
  const ObjGeneration& board = *ObjGeneration::instance;
  const GridGeneration& grid = *GridGeneration::instance;
  if (!piece.data.drop || Covered(piece.data.row(), piece.data.col())) return false;
  for (int row = piece.data.row() - 1; row >= 0; --row) {
    const int col = piece.data.col();
    if (board.At(row, col) != nullptr || Covered(row, col)) return false;
    if (!grid.CheckFloorNull(row, col)) return true;
    if (!grid.CheckFloorIs_MoveDown(row, col)) return false;
  }
  return false;
}

/// A line of three plain pieces of one colour that stands outside covers.
std::string StandingLine() {
  const ObjGeneration& board = *ObjGeneration::instance;
  const auto plain = [&board](int row, int col) -> const Obj* {
    const Obj* piece = board.At(row, col);
    if (piece == nullptr || piece->data.type > 5 || piece->data.skillType != SkillType::None ||
        Covered(row, col) || GridGeneration::instance->CheckFloorNull(row, col)) {
      return nullptr;
    }
    return piece;
  };
  for (int row = 0; row < board.objArray.rows(); ++row) {
    for (int col = 0; col < board.objArray.columns(); ++col) {
      const Obj* piece = plain(row, col);
      if (piece == nullptr) continue;
      for (const Vec2i& step : {Vec2i{0, 1}, Vec2i{1, 0}}) {
        const Obj* second = plain(row + step.x, col + step.y);
        const Obj* third = plain(row + 2 * step.x, col + 2 * step.y);
        if (second && third && second->data.type == piece->data.type &&
            third->data.type == piece->data.type) {
          return fmt::format("a line from ({}, {})", row, col);
        }
      }
    }
  }
  return "";
}

void ExpectSettledBoard(const std::string& place) {
  SCOPED_TRACE(place);
  LegacyGame::ExpectWholeBoard();
  EXPECT_THAT(DropManager::instance->NewNewAddNewObjByCol(), testing::IsEmpty())
      << "a tile waits for a refill";
  for (const Ref<Obj>& piece : ObjGeneration::instance->objArray) {
    if (!piece) continue;
    EXPECT_FALSE(CouldFall(*piece)) << "a piece hangs over a hole at " << piece->data.row() << ", "
                                    << piece->data.col();
  }
  EXPECT_EQ(StandingLine(), "");
}

TEST(LegacySoak, EveryFixturePlaysToItsEndOnEverySeed) {
  for (const int fixture : kFixtures) {
    for (int seed = 1; seed <= Seeds(); ++seed) {
      HeadlessOptions options;
      options.seed = static_cast<std::uint64_t>(seed);
      LegacyGame game(fixture, options);
      for (int move = 0; move < kMostMoves; ++move) {
        game.Do("settle");
        // A panel that ends the level may show while the win bonus still plays on the board.
        if (MyUiManager::GetUICount() > 0) break;
        const std::string place = fmt::format("level {}, seed {}, move {}", fixture, seed, move);
        ExpectSettledBoard(place);
        if (DataManager::moveStep() == 0 || GameManager::instance->IsWon()) break;
        Ref<Obj> first;
        Ref<Obj> second;
        std::vector<Obj*> highlight;
        if (!GameManager::instance->FindHint(first, second, highlight)) break;
        game.Do(fmt::format("swap {} {} {} {}", first->data.row(), first->data.col(), second->data.row(),
                            second->data.col()));
      }
    }
  }
}

}  // namespace
}  // namespace tilva::legacy
