// Plays the older board's levels by themselves, and looks at the board between moves.

#include "devtools/drive/legacy_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "devtools/drive/commands.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "engine/services/packaged_files.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "platform/desktop/folders.h"

namespace tilva {
namespace {

using legacy::Obj;
using legacy::ObjGeneration;

constexpr double kMostSettleSeconds = 120;
// Bounds the loop of `PlayLegacyLevel`. A turn that only shuffles counts towards it as well, so a
// board that never offers a move cannot keep the loop going for ever.
constexpr int kMostMoves = 1000;
/// How far a drawn piece may be from its cell's centre.
constexpr float kDrawnSlack = 1e-3f;

Vec2 PointOf(int row, int col) {
  return WorldToScreen(legacy::DataManager::GetPositionByRowCol(legacy::TheLevel(), row, col));
}

/// A special at rest that a tap sets off, or null.
Obj* AnySpecial() {
  // Searches from row 0 and column 0 upwards, so the same board always yields the same special and
  // a play can be repeated.
  const auto& grid = legacy::TheLevel().objGeneration->objArray;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      Obj* piece = legacy::TheLevel().objGeneration->At(row, col);
      if (piece && piece->data.skillType != legacy::SkillType::None &&
          piece->data.objState == legacy::ObjState::None &&
          legacy::TheLevel().topGeneration->At(row, col) == nullptr)
        return piece;
    }
  }
  return nullptr;
}

// A level without a cover layer has no covered cells.
bool Covered(int row, int col) {
  return legacy::TheLevel().topGeneration && legacy::TheLevel().topGeneration->At(row, col);
}

/// Whether a piece has an empty tile below it that it would fall to.
bool CouldFall(const Obj& piece) {
  // Rows count upwards, so falling means going towards row 0. From the piece's cell the loop looks
  // down until something decides. Take a piece in row 5 with a hole in row 4 and an empty tile in
  // row 3: if the hole lets pieces through, the answer is true; if not, false.
  const ObjGeneration& board = *legacy::TheLevel().objGeneration;
  const legacy::GridGeneration& grid = *legacy::TheLevel().gridGeneration;
  const int col = piece.data.col();
  if (!piece.data.drop || Covered(piece.data.row(), col)) return false;
  for (int row = piece.data.row() - 1; row >= 0; --row) {
    // A piece or a cover in the way ends the search, even if there is a gap further down.
    if (board.At(row, col) != nullptr || Covered(row, col)) return false;
    if (!grid.CheckFloorNull(row, col)) return true;
    if (!grid.CheckFloorIs_MoveDown(row, col)) return false;
  }
  // Only pass-through holes, or nothing at all, lie below, so there is no tile to land on.
  return false;
}

}  // namespace

// Tries each plain piece as the first of three and gives the first line found, or an empty string.
// With equal pieces at (3, 4), (3, 5) and (3, 6) it names (3, 4). A line of four or more is found
// through its first three.
std::string LegacyStandingLine() {
  const ObjGeneration& board = *legacy::TheLevel().objGeneration;
  // Gives the piece only if it can be part of a line. Near the edge the steps below ask for cells
  // outside the board, so this relies on `At` giving null there before the other layers are asked.
  const auto plain = [&board](int row, int col) -> const Obj* {
    const Obj* piece = board.At(row, col);
    if (piece == nullptr || piece->data.type > 5 || piece->data.skillType != legacy::SkillType::None ||
        Covered(row, col) || legacy::TheLevel().gridGeneration->CheckFloorNull(row, col)) {
      return nullptr;
    }
    return piece;
  };
  for (int row = 0; row < board.objArray.rows(); ++row) {
    for (int col = 0; col < board.objArray.columns(); ++col) {
      const Obj* piece = plain(row, col);
      if (piece == nullptr) continue;
      // x is the step in rows and y in columns. Looking along the row and up the column is enough,
      // because every line is met from its lowest or leftmost piece.
      for (const Vec2i& step : {Vec2i{0, 1}, Vec2i{1, 0}}) {
        const Obj* second = plain(row + step.x, col + step.y);
        const Obj* third = plain(row + 2 * step.x, col + 2 * step.y);
        if (second && third && second->data.type == piece->data.type &&
            third->data.type == piece->data.type) {
          return fmt::format("a line of {} stands from ({}, {})", piece->data.key(), row, col);
        }
      }
    }
  }
  return "";
}

// The flag of the level settles it without a look at the board. Otherwise one cover whose key
// begins with "NSUO" is enough. Without covers or pieces the answer is false.
bool LegacyBoardHasLocks() {
  if (legacy::TheLevel().levelManager && legacy::TheLevel().levelManager->isSuo) return true;
  const legacy::TopGeneration* covers = legacy::TheLevel().topGeneration.get();
  if (covers == nullptr || legacy::TheLevel().objGeneration == nullptr) return false;
  const auto& grid = legacy::TheLevel().objGeneration->objArray;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      const legacy::TopObj* cover = covers->At(row, col);
      if (cover && cover->top.Key.starts_with("NSUO")) return true;
    }
  }
  return false;
}

// Compares what the array says with what each piece says of itself. The checks are independent, so
// one piece can add several faults. It expects a board at rest, since a piece in motion is rightly
// off its cell.
std::vector<std::string> LegacyPlacementFaults() {
  std::vector<std::string> faults;
  const auto& grid = legacy::TheLevel().objGeneration->objArray;
  // Holds addresses, not keys: two pieces of the same key are fine, while the same object in two
  // cells is a fault.
  std::set<const Obj*> seen;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      const Obj* piece = legacy::TheLevel().objGeneration->At(row, col);
      if (piece == nullptr) continue;
      const std::string where = fmt::format("{} at ({}, {})", piece->data.key(), row, col);
      if (!seen.insert(piece).second) faults.push_back(where + " stands in a second cell");
      if (piece->data.objState != legacy::ObjState::None)
        faults.push_back(fmt::format("{} is in state {}", where, static_cast<int>(piece->data.objState)));
      if (piece->data.row() != row || piece->data.col() != col)
        faults.push_back(
            fmt::format("{} holds the cell ({}, {})", where, piece->data.row(), piece->data.col()));
      const Vec2 drawn = piece->object().LocalPosition();
      const Vec2 cell = legacy::DataManager::GetPositionByRowCol(legacy::TheLevel(), row, col);
      // Rounding may shift a piece a little: 0.0005 off its cell passes, 0.002 is reported.
      if (std::abs(drawn.x - cell.x) > kDrawnSlack || std::abs(drawn.y - cell.y) > kDrawnSlack)
        faults.push_back(fmt::format("{} is drawn at ({}, {})", where, drawn.x, drawn.y));
    }
  }
  return faults;
}

// An empty result means that nothing was found. `lines` adds the search for a standing line, of
// which at most one is reported.
std::vector<std::string> LegacyBoardFaults(bool lines) {
  std::vector<std::string> faults = LegacyPlacementFaults();
  for (const auto& [row, col, istate] : legacy::TheLevel().dropManager->NewNewAddNewObjByCol())
    faults.push_back(fmt::format("a tile waits for a refill: {},{},{}", row, col, istate));
  // `CouldFall` goes by the cell that the piece itself holds. Where that differs from its place in
  // the array, the placement faults above already tell.
  for (const Ref<Obj>& piece : legacy::TheLevel().objGeneration->objArray) {
    if (piece && CouldFall(*piece))
      faults.push_back(fmt::format("{} hangs over a hole at ({}, {})", piece->data.key(), piece->data.row(),
                                   piece->data.col()));
  }
  if (lines) {
    if (std::string line = LegacyStandingLine(); !line.empty()) faults.push_back(line);
  }
  // An open panel counts as settled while effects may still run behind it, so a set flag is a
  // fault only when no panel shows.
  if (MyUiManager::GetUICount() == 0) {
    const legacy::GameManager& game = *legacy::TheLevel().gameManager;
    const legacy::SkillManager* skills = legacy::TheLevel().skillManager.get();
    const std::pair<const char*, bool> flags[] = {{"skillPlayIng", game.skillPlayIng},
                                                  {"propsSkillIng", game.propsSkillIng},
                                                  {"skillXFlying", skills && skills->skillXFlying},
                                                  {"isCCSillIng", skills && skills->isCCSillIng}};
    for (const auto& [name, set] : flags) {
      if (set) faults.push_back(fmt::format("{} is still set", name));
    }
  }
  return faults;
}

// Once this returns, the board is settled or a panel or setup error has ended the wait; running
// out of time fails instead. Callers look for a panel before they go on.
void SettleLegacyBoard(HeadlessGame& game) {
  if (!game.RunUntil(LegacyBoardSettled, kMostSettleSeconds)) Fail("the board does not settle");
}

// Each turn settles the board, looks for an end, then makes one move: the hinted swap if there is
// one, else a special, else a shuffle.
LegacyPlay PlayLegacyLevel(HeadlessGame& game, const std::function<void()>& settled) {
  LegacyPlay play;
  for (; play.moves < kMostMoves; ++play.moves) {
    SettleLegacyBoard(game);
    // A panel that ends the level may show while the win bonus still plays on the board.
    if (MyUiManager::GetUICount() > 0) break;
    // Comes before the two checks for an end, so the callback sees the last board too, unless a
    // panel shows.
    if (settled) settled();
    // Asked before the win, so a level won with its last move stops as "moves spent", and `won`
    // still comes out true below.
    if (legacy::DataManager::moveStep() == 0) {
      play.stopped = "moves spent";
      break;
    }
    if (legacy::TheLevel().gameManager->IsWon()) {
      play.stopped = "won";
      break;
    }
    Ref<Obj> first;
    Ref<Obj> second;
    std::vector<Obj*> highlight;
    if (!legacy::TheLevel().gameManager->FindHint(first, second, highlight)) {
      // No swap does anything: set off a special, else shuffle as the debug overlay does.
      if (Obj* special = AnySpecial()) {
        const int before = legacy::DataManager::moveStep();
        game.Tap(PointOf(special->data.row(), special->data.col()));
        // The move count tells whether the tap was taken. If it stays the same, the play goes on
        // to a shuffle, as the next turn would otherwise pick the same special again.
        if (legacy::DataManager::moveStep() != before) continue;
      }
      legacy::TheLevel().objGeneration->xipai();
      // The flag is read right after the call: if no shuffle is under way, none is possible and
      // the play ends.
      if (!legacy::TheLevel().gameManager->shufflePlayIng) {
        play.stopped = "no move";
        break;
      }
      ++play.shuffles;
      SettleLegacyBoard(game);
      // The settling above also ends when a panel opens. Only the lose panel is named as a failed
      // shuffle; another one ends the play at the top of the next turn.
      if (MyUiManager::GetUI(panel::kLose) != nullptr) {
        play.stopped = "shuffle failed";
        break;
      }
      continue;
    }
    // Copied before the drag, because the pieces may have moved or gone by the time the failure
    // message needs their cells.
    const Vec2i a{first->data.row(), first->data.col()};
    const Vec2i b{second->data.row(), second->data.col()};
    const int before = legacy::DataManager::moveStep();
    game.Drag(PointOf(a.x, a.y), PointOf(b.x, b.y));
    // A hint that the board refuses would come up again each turn, so this fails at once and shows
    // the state.
    if (legacy::DataManager::moveStep() == before)
      Fail("the hinted swap ({}, {}) to ({}, {}) was not taken: {}", a.x, a.y, b.x, b.y,
           LegacyState().dump());
  }
  // Read on every way out of the loop, also where a panel ended it and `stopped` was not set.
  play.won = legacy::TheLevel().gameManager->IsWon();
  return play;
}

std::vector<int> LegacyFixtureNumbers(const std::string& content_folder) {
  // Must match the whole path, so files in deeper folders or with other names are skipped.
  static const std::regex kFixtureName(R"(tilvalegacy/lv(\d+)\.txt)");
  std::vector<int> numbers;
  for (const std::string& path : FolderFiles(ContentFolders(content_folder)).List("tilvalegacy")) {
    std::smatch found;
    if (std::regex_match(path, found, kFixtureName)) numbers.push_back(std::stoi(found[1]));
  }
  // Sorted as numbers, so 2 comes before 10, which an order by name would turn round.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace tilva
