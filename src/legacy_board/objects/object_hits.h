#pragma once

#include "legacy_board/core/obj_generation.h"
#include "legacy_board/objects/object_table.h"

// How a hit on a piece finds the object that it is meant for, by the shape of the kind: the ways of a row's
// `reach`.

namespace tilva::legacy {

/// Only the piece struck, when it carries a `T`.
template <class T>
Reached OwnPiece(LegacyLevel& /*level*/, Obj& struck) {
  T* object = struck.Carried<T>();
  return object != nullptr ? Reached{&struck, object} : Reached{};
}

/// Any cell of a 2×2 block: the cell itself, or its neighbour to the left, upper left or above, whichever
/// carries a `T` first.
template <class T>
Reached Block(LegacyLevel& level, Obj& struck) {
  constexpr Vec2i kTowardsAnchor[] = {{0, -1}, {1, -1}, {1, 0}};
  if (T* object = struck.Carried<T>()) return {&struck, object};
  const ObjGeneration* board = level.objGeneration;
  for (const Vec2i& step : kTowardsAnchor) {
    Obj* next = board->At(struck.data.row() + step.x, struck.data.col() + step.y);
    if (next == nullptr) continue;
    if (T* object = next->Carried<T>()) return {next, object};
  }
  return {};
}

/// Any cell of a 3×3 block: the cell itself, or up to two cells up and to the left.
template <class T>
Reached LampBlock(LegacyLevel& level, Obj& struck) {
  const ObjGeneration* board = level.objGeneration;
  for (int up = 0; up <= 2; ++up) {
    for (int left = 0; left <= 2; ++left) {
      Obj* next = board->At(struck.data.row() + up, struck.data.col() - left);
      if (next == nullptr) continue;
      if (T* object = next->Carried<T>()) return {next, object};
    }
  }
  return {};
}

/// The anchor of a line, or a segment of it, which passes the hit to its line.
template <class T>
Reached Line(LegacyLevel& /*level*/, Obj& struck) {
  T* object = struck.Carried<T>();
  if (object == nullptr) object = struck.Line<T>();
  return object != nullptr ? Reached{&struck, object} : Reached{};
}

}  // namespace tilva::legacy
