// The pieces around a blast recoil from it.
#include "legacy_board/core/obj_generation.h"

namespace tilva::legacy {
namespace {

constexpr int kRing = 2;
// Rows count upwards: PushesBeside pushes the line at row - 1 with kDown and the one at row + 1
// with kUp.
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

}  // namespace

void ObjGeneration::ObjDeviationAnim(Vec2 point) {
  for (int row = 0; row < objArray.rows(); ++row) {
    for (int col = 0; col < objArray.columns(); ++col) {
      if (Obj* piece = At(row, col)) piece->ObjDeviationAnim(point);
    }
  }
}

// `cell` holds the row in x and the column in y. Only the square exactly two cells out is read,
// not the eight cells next to the blast. Around (4, 4) that is columns 2 and 6, then rows 2 and 6:
// 20 entries for 16 cells on a full board.
std::vector<Obj*> ObjGeneration::RingAround(Vec2 cell) const {
  const int row = static_cast<int>(cell.x);
  const int col = static_cast<int>(cell.y);
  std::vector<Obj*> ring;
  const auto take = [&](int r, int c) {
    if (Obj* piece = objArray.Contains(r, c) ? At(r, c) : nullptr) ring.push_back(piece);
  };
  // The two columns, then the two rows: the corners are taken twice.
  for (const int c : {col - kRing, col + kRing}) {
    // A side that lies off the board is left out whole; on a side that stays, `take` drops the
    // single cells past its ends.
    if (c < 0 || c >= objArray.columns()) continue;
    for (int r = row - kRing; r <= row + kRing; ++r) take(r, c);
  }
  for (const int r : {row - kRing, row + kRing}) {
    if (r < 0 || r >= objArray.rows()) continue;
    for (int c = col - kRing; c <= col + kRing; ++c) take(r, c);
  }
  return ring;
}

void ObjGeneration::ObjDeviationAnim_T(Vec2 cell, Vec2 point) {
  for (Obj* piece : RingAround(cell)) piece->ObjDeviationAnim(point);
}

std::vector<ObjGeneration::LinePush> ObjGeneration::PushesBeside(Vec2 cell, bool isH) const {
  const int row = static_cast<int>(cell.x);
  const int col = static_cast<int>(cell.y);
  std::vector<LinePush> pushes;
  // Along the line from the blast outwards: first the side towards the far end, then back towards 0.
  const auto line = [&](int fixed, int from, int length, Vec2 direction) {
    const auto push = [&](int along, int index) {
      const int r = isH ? fixed : along;
      const int c = isH ? along : fixed;
      if (Obj* piece = At(r, c)) pushes.push_back({piece, direction, index});
    };
    // Both halves count from 0, so index is the distance from the blast along the line. With from
    // 3 and length 8, cells 3 to 7 get 0 to 4, and cells 2 to 0 get 0 to 2.
    for (int along = from, index = 0; along < length; ++along, ++index) push(along, index);
    for (int along = from - 1, index = 0; along >= 0; --along, ++index) push(along, index);
  };
  if (isH) {
    if (row - 1 >= 0) line(row - 1, col, objArray.columns(), kDown);
    if (row + 1 < objArray.rows()) line(row + 1, col, objArray.columns(), kUp);
  } else {
    if (col - 1 >= 0) line(col - 1, row, objArray.rows(), kLeft);
    if (col + 1 < objArray.columns()) line(col + 1, row, objArray.rows(), kRight);
  }
  return pushes;
}

void ObjGeneration::ObjDeviationAnim_HV(Vec2 cell, bool isH) {
  for (const LinePush& push : PushesBeside(cell, isH))
    push.piece->ObjDeviationAnim_HV(push.direction, push.index);
}

}  // namespace tilva::legacy
