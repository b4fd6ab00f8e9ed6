#pragma once

#include <cstdint>
#include <span>

#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_kind.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

class MyResources;

/// The keys of one family whose forms lie from `least` to `most`; `ObjKind::kNoForm` is the key without a
/// number. The families of the objects have no letters, so the family and the form tell their keys apart.
struct KeyRange {
  Family family = Family::Unknown;
  int8_t least = ObjKind::kNoForm;
  int8_t most = ObjKind::kNoForm;

  constexpr bool Takes(ObjKind kind) const {
    return kind.family == family && kind.form >= least && kind.form <= most;
  }
};

/// The one key of `kind`.
constexpr KeyRange Exactly(ObjKind kind) { return {kind.family, kind.form, kind.form}; }
/// Every key of `family`.
constexpr KeyRange AnyOf(Family family) { return {family, ObjKind::kNoForm, key_rules::kMostForm}; }

/// Where an object stands on the piece that carries it.
enum class Place : uint8_t {
  kCell,
  /// At the centre of the 2×2 block whose top left cell is its piece.
  kBlockCentre,
  /// At the middle of the 3×3 block whose top left cell is its piece.
  kLampCentre,
};

/// Where a hit on a piece finds its object: the piece that carries it, and the object.
struct Reached {
  Obj* holder = nullptr;
  BoardObject* object = nullptr;
};

/// A kind of special object: the keys it takes, its template, how it is made on its piece and how the hits
/// reach it. The table of rows (`ObjectRows`) is all the board knows of the kinds.
struct ObjectRow {
  /// The keys whose hits it takes, and of which it is made.
  KeyRange keys;
  /// The keys, of those, that make it when a piece is given one; the others are segments that belong to
  /// it. `keys` when left unset.
  KeyRange anchors;
  /// Its template in the catalogue, and what builds it there.
  Template MyResources::*art = nullptr;
  void (*build)(Object&) = nullptr;
  /// Made only on the anchor cell of its block, marked "1"; its other cells carry nothing.
  bool anchorOnly = false;
  Place place = Place::kCell;
  /// What the kind does once its object is made and carried by `piece`; null for nothing more.
  void (*bind)(LegacyLevel& level, Obj& piece) = nullptr;
  /// How a hit on a piece of `keys` finds the object; null when the kind takes no hits of its own and the
  /// hits pass to its piece.
  Reached (*reach)(LegacyLevel& level, Obj& struck) = nullptr;
  /// A wave beside its block goes to the block's anchor first.
  bool viaAnchor = false;

  constexpr bool Makes(ObjKind kind) const {
    return anchors.family == Family::Unknown ? keys.Takes(kind) : anchors.Takes(kind);
  }
};

/// Every kind of special object, each in one row.
std::span<const ObjectRow> ObjectRows();
/// The row whose keys take `kind`, or null.
const ObjectRow* RowTaking(ObjKind kind);

}  // namespace tilva::legacy
