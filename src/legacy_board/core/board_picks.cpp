// What the board's throws and blasts pick: the pieces a colour bomb takes and the free cells that hats pull
// from.

#include "legacy_board/core/board_picks.h"

#include "legacy_board/core/board_cells.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/geometry/ulti.h"

namespace tilva::legacy::Ulti {
namespace {

using namespace board_cells;

constexpr int kHighestColour = 5;
constexpr int kCollectableType = 3;
constexpr int kQuarterLevel = 11;

}  // namespace

// One pass in row order fills a single list or, for a `c_type` above the colours, one list for
// each colour. The start value -1 lasts until the first uncovered plain piece that is not being
// removed and has a type up to 5; its type then filters the rest of the pass. A board without such
// a piece gives an empty list.
Pieces GetObj_C_Skill(LegacyLevel& level, int c_type) {
  Pieces found;
  const Board board = BoardExtent(level);
  const bool quarter = LevelManager::levelsType == static_cast<LevelsType>(kQuarterLevel);
  std::vector<Pieces> colours(kHighestColour + 1);
  for (int x = 0; x < board.rows; ++x) {
    for (int y = 0; y < board.cols; ++y) {
      Obj* piece = PieceAt(level, x, y);
      if (piece == nullptr || CoverAt(level, x, y) != nullptr || IsSpecial(*piece)) continue;
      const int type = piece->data.type;
      if (c_type == -1) {
        const ObjState state = piece->data.objState;
        if (state == ObjState::ReMoveIng || state == ObjState::WaitRemove || type > kHighestColour) continue;
        c_type = type;
      }
      if (quarter) {
        if (piece->data.kind() != kinds::kDynamiteBox) found.push_back(piece);
      } else if (c_type <= kHighestColour) {
        if (type == c_type) found.push_back(piece);
      } else if (type >= 0 && type <= kHighestColour) {
        colours[static_cast<size_t>(type)].push_back(piece);
      }
    }
  }
  if (quarter) {
    // Shuffled first, so the cut keeps a random sample. The division rounds down: 11 pieces leave
    // 2, and fewer than 4 leave none.
    UpsetArr(found);
    found.resize(found.size() / 4);
    return found;
  }
  if (c_type <= kHighestColour) return found;
  // On equal sizes the higher colour wins.
  const Pieces* largest = &colours[0];
  for (const Pieces& group : colours) {
    if (group.size() >= largest->size()) largest = &group;
  }
  return *largest;
}

Positions GetMaoziObj(LegacyLevel& level, int c) {
  Positions cells;
  const Board board = BoardExtent(level);
  for (int x = 0; x < board.rows; ++x) {
    for (int y = 0; y < board.cols; ++y) {
      const Obj* piece = PieceAt(level, x, y);
      if (DownAt(level, x, y) != nullptr || !HasFloorKey(level, x, y, "X") || piece == nullptr ||
          CoverAt(level, x, y) != nullptr) {
        continue;
      }
      if (piece->data.objState != ObjState::None || piece->data.type > kCollectableType ||
          IsSpecial(*piece)) {
        continue;
      }
      cells.push_back(Cell(x, y));
    }
  }
  // The shuffle has to come before the cut; the other way round, a small `c` would favour the
  // cells of the first rows. A `c` larger than the list leaves it whole, and 0 gives an empty
  // list.
  RObjV(cells);
  if (c >= 0 && static_cast<size_t>(c) < cells.size()) cells.resize(static_cast<size_t>(c));
  return cells;
}

}  // namespace tilva::legacy::Ulti
