#include "legacy_board/geometry/shuffle_junctions.h"

#include <algorithm>
#include <array>

namespace tilva::legacy::Ulti {
namespace {

struct Offset {
  int row;
  int col;
};

/// Offsets from the centre: the swap cell first, then the two cells that join the centre's piece. Swapping
/// the centre piece into the swap cell completes a line of three through it. Tried in this order.
constexpr std::array<std::array<Offset, 3>, 16> kTemplates{{
    {{{-1, 0}, {-1, -1}, {-1, +1}}},  // the row below, centred on the swap cell
    {{{+1, 0}, {+1, -1}, {+1, +1}}},  // the row above, centred on the swap cell
    {{{0, -1}, {-1, -1}, {+1, -1}}},  // the column to the left, centred on the swap cell
    {{{0, +1}, {-1, +1}, {+1, +1}}},  // the column to the right, centred on the swap cell
    {{{-1, 0}, {-1, +1}, {-1, +2}}},  // the row below, swap cell at its left end
    {{{-1, 0}, {-1, -1}, {-1, -2}}},  // the row below, swap cell at its right end
    {{{+1, 0}, {+1, +1}, {+1, +2}}},  // the row above, swap cell at its left end
    {{{+1, 0}, {+1, -1}, {+1, -2}}},  // the row above, swap cell at its right end
    {{{0, -1}, {-1, -1}, {-2, -1}}},  // the column to the left, swap cell at its top
    {{{0, -1}, {+1, -1}, {+2, -1}}},  // the column to the left, swap cell at its bottom
    {{{0, +1}, {-1, +1}, {-2, +1}}},  // the column to the right, swap cell at its top
    {{{0, +1}, {+1, +1}, {+2, +1}}},  // the column to the right, swap cell at its bottom
    {{{-1, 0}, {-2, 0}, {-3, 0}}},    // the centre's column, below it
    {{{+1, 0}, {+2, 0}, {+3, 0}}},    // the centre's column, above it
    {{{0, -1}, {0, -2}, {0, -3}}},    // the centre's row, to its left
    {{{0, +1}, {0, +2}, {0, +3}}},    // the centre's row, to its right
}};

}  // namespace

bool PD_IsShuffleEndDropPos_X(const std::vector<Vec2>& tPos, const std::vector<Vec2>& pos_List) {
  return std::all_of(tPos.begin(), tPos.end(), [&](const Vec2& cell) {
    return std::any_of(pos_List.begin(), pos_List.end(),
                       [&](const Vec2& free) { return free.x == cell.x && free.y == cell.y; });
  });
}

std::optional<ShuffleData> GetConnectionPos(float pos_x, float pos_y, const std::vector<Vec2>& pos_List) {
  const int row = static_cast<int>(pos_x);
  const int col = static_cast<int>(pos_y);
  for (const auto& offsets : kTemplates) {
    std::vector<Vec2> cells;
    for (const Offset& offset : offsets) {
      cells.emplace_back(static_cast<float>(row + offset.row), static_cast<float>(col + offset.col));
    }
    if (!PD_IsShuffleEndDropPos_X(cells, pos_List)) continue;
    ShuffleData junction;
    junction.changePos = cells.front();
    cells.front() = Vec2(pos_x, pos_y);
    junction.targetPos = std::move(cells);
    return junction;
  }
  return std::nullopt;
}

}  // namespace tilva::legacy::Ulti
