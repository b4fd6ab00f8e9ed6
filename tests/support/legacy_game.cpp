/*
 * Writes old-format levels as JSON, plays them in the whole game through its `legacy` command, and
 * reads the board back as keys, layout faults and blast times. A level made by a test reaches the
 * game through a temporary file. Level text runs from the top row down and the board counts rows
 * from the bottom, so code that moves between them flips the row. A `BlastTimeline` notes the
 * pieces when it is constructed, so it has to be made before the blast; it then steps the game
 * itself.
 */
#include "tests/support/legacy_game.h"

#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "devtools/drive/legacy_play.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {

using Json = nlohmann::ordered_json;

Json LevelOf(const std::vector<std::string>& pieces, int type, int moves,
             const std::vector<std::string>& floors) {
  const int height = static_cast<int>(pieces.size());
  // The first row sets the width, so `pieces` must not be empty and no later row may be shorter.
  const int width = static_cast<int>(pieces.front().size());
  Json obj = Json::array();
  Json floor = Json::array();
  // One grid of "N" serves all four layers that these levels leave unused.
  Json none = Json::array();
  for (int row = 0; row < height; ++row) {
    Json obj_row = Json::array();
    Json floor_row = Json::array();
    Json none_row = Json::array();
    for (int col = 0; col < width; ++col) {
      const char piece = pieces[row][col];
      // A letter takes the first of four fields: 'B' gives "B#@#@#@".
      obj_row.push_back(piece == '.'   ? "@#@#@#G"
                        : piece == '@' ? "@#@#@#@"
                                       : std::string(1, piece) + "#@#@#@");
      // When given, `floors` must cover the same rows and columns as `pieces`.
      floor_row.push_back(floors.empty() ? "X" : std::string(1, floors[row][col]));
      none_row.push_back("N");
    }
    obj.push_back(obj_row);
    floor.push_back(floor_row);
    none.push_back(none_row);
  }
  return {{"name", "test"},
          {"Objective", {{"levelTpye", type}, {"imove", moves}, {"target", Json::parse(R"([{"A": 50}])")}}},
          {"levelMasteryScore1", 1},
          {"levelMasteryScore2", 2},
          {"levelMasteryScore3", 3},
          {"gemSpawnChance", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}}},
          {"board",
           {{"visibleSize", {{"width", width}, {"height", height}}},
            {"floor", floor},
            {"obj", obj},
            {"top", none},
            {"down", none},
            {"collect", none},
            {"chuansong", none}}}};
}

Json StillLevelWith(int row, int col, const std::string& cell) {
  Json level = LevelOf(kStillRows);
  // Of the five rows, board row 0 is the last string, so row 1 changes index 3.
  level["board"]["obj"][static_cast<int>(kStillRows.size()) - 1 - row][col] = cell;
  return level;
}

Json LegacyFixture(std::string_view name) {
  std::ifstream file(std::filesystem::path(TILVA_LEGACY_FIXTURES) / name);
  // Checked here so that a wrong name is reported as such and not as a parse error.
  if (!file) throw std::runtime_error(fmt::format("no fixture {}", name));
  return Json::parse(file);
}

LegacyGame::LegacyGame(const Json& level, int number) {
  // The process id keeps tests that run at the same time in separate processes from overwriting
  // each other's level.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("legacy-level-{}.txt", getpid());
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // command reads it.
  std::ofstream(file) << level.dump();
  Do(fmt::format("legacy {} {}", file.string(), number));
  // The game must have finished reading the level by the time `Do` returns.
  std::filesystem::remove(file);
}

LegacyGame::LegacyGame(const Json& level, HeadlessOptions options) : TestGame(std::move(options)) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("legacy-level-{}.txt", getpid());
  std::ofstream(file) << level.dump();
  Do(fmt::format("legacy {} 1", file.string()));
  std::filesystem::remove(file);
}

LegacyGame::LegacyGame(int fixture, HeadlessOptions options) : TestGame(std::move(options)) {
  Do(fmt::format("legacy {}", fixture));
}

Obj* LegacyGame::At(int row, int col) const { return legacy::TheLevel().objGeneration->At(row, col); }

std::vector<std::string> CellsUnderWhatStaysThatNothingFills(const LegacyGame& game) {
  const GridGeneration& grid = *legacy::TheLevel().gridGeneration;
  // An empty cell never stays. A piece does if it is marked as not falling or if something lies on
  // it in the top layer, which may be missing altogether.
  const auto stays = [&](int row, int col) {
    const Obj* piece = game.At(row, col);
    if (piece == nullptr) return false;
    const bool covered =
        legacy::TheLevel().topGeneration && legacy::TheLevel().topGeneration->At(row, col) != nullptr;
    return !piece->data.drop || piece->data.buildNotDrop || covered;
  };
  const Size size = legacy::TheLevel().levelManager->GribVisibleSize;
  std::vector<std::string> faults;
  // Row 0 is left out because it has no cell beneath it.
  for (int row = 1; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      if (!stays(row, col)) continue;
      // In a stack of staying pieces only the lowest is reported: with such pieces on rows 4 and 3
      // above an ordinary one on row 2, the fault is at row 3.
      if (grid.checkD(row - 1, col) || grid.CheckFloorNull(row - 1, col) || stays(row - 1, col)) continue;
      faults.push_back(fmt::format("{} at ({}, {})", game.At(row, col)->data.key(), row, col));
    }
  }
  return faults;
}

std::vector<std::string> LegacyGame::Keys() const {
  const auto& grid = legacy::TheLevel().objGeneration->objArray;
  std::vector<std::string> rows;
  for (int row = grid.rows() - 1; row >= 0; --row) {
    std::string line;
    for (int col = 0; col < grid.columns(); ++col) {
      const Obj* piece = At(row, col);
      // Keys are joined without a separator, so a longer key makes the line wider than the board.
      line += piece ? piece->data.key() : ".";
    }
    rows.push_back(line);
  }
  return rows;
}

void LegacyGame::ExpectWholeBoard() {
  for (const std::string& fault : LegacyPlacementFaults()) ADD_FAILURE() << fault;
}

BlastTimeline::BlastTimeline(LegacyGame& game) : game(game) {
  const auto& grid = legacy::TheLevel().objGeneration->objArray;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      // Cells that start empty are not noted and can never count as reached.
      if (Obj* piece = game.At(row, col)) pieces[{row, col}] = piece;
    }
  }
}

void BlastTimeline::Fire(int row, int col, double seconds) {
  legacy::TheLevel().skillManager->Skill_ClickPoint(*game.At(row, col));
  Follow(seconds);
}

void BlastTimeline::Follow(double seconds) {
  // Each pass looks before it steps, so a piece removed by the firing itself is reached at the
  // current `now`, which is 0 on a new timeline. What the last step does is seen only by a further
  // call. `now` carries on between calls, and even 0 seconds makes one pass.
  for (double t = 0; t <= seconds; t += kFrame) {
    for (const auto& [cell, piece] : pieces) {
      if (reached.contains(cell)) continue;
      if (!piece || !piece->IsOnBoard() || piece->data.objState == ObjState::ReMoveIng ||
          piece->data.objState == ObjState::RemoveOK) {
        reached[cell] = now;
        // A piece may have fallen since the start, so its present cell is noted; one already gone
        // can only be given the cell it began on.
        reachedIn[cell] = piece ? std::pair{piece->data.row(), piece->data.col()} : cell;
      }
    }
    game.Step();
    now += kFrame;
  }
}

double BlastTimeline::FirstBesides(const std::vector<std::pair<int, int>>& cells) const {
  double first = 1e9;
  for (const auto& [cell, t] : reached) {
    if (std::ranges::find(cells, cell) == cells.end()) first = std::min(first, t);
  }
  return first;
}

}  // namespace tilva::legacy
