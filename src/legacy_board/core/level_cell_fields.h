#pragma once

// A level cell is its key and further fields, joined by '#'. Beside the key, the board asks these fields
// only as the typed values that are read here.

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/util/strings.h"
#include "legacy_board/core/obj_kind.h"

namespace tilva::legacy {

/// Which cell of a piece of two or four cells an object cell is, read from its second field. A piece of
/// one cell is its own anchor.
enum class CellPart : uint8_t {
  /// Neither the anchor nor a cell beside it: "@", "0", or nothing.
  None,
  Anchor,
  RightOfAnchor,
  BelowAnchor,
  BelowRightOfAnchor,
};

constexpr CellPart PartOf(std::string_view field) {
  if (field == "1") return CellPart::Anchor;
  if (field == "2") return CellPart::RightOfAnchor;
  if (field == "3") return CellPart::BelowAnchor;
  if (field == "4") return CellPart::BelowRightOfAnchor;
  return CellPart::None;
}

constexpr bool LeftOfItIsTheAnchor(CellPart part) {
  return part == CellPart::RightOfAnchor || part == CellPart::BelowRightOfAnchor;
}
constexpr bool AboveItIsTheAnchor(CellPart part) {
  return part == CellPart::BelowAnchor || part == CellPart::BelowRightOfAnchor;
}

/// A field that a level leaves to the board writes "@".
inline constexpr std::string_view kUnsetField = "@";

/// The fourth field of a collector: the order in which it fills, 1 where the level leaves it unset, and
/// none where it is no number.
inline std::optional<int> CollectorOrderOf(std::string_view field) {
  return field == kUnsetField ? std::optional<int>(1) : TryParseInt(field);
}

/// The second field of a collect cell is "0" at the cell that anchors its animal.
constexpr bool AnchorsAnimal(std::string_view field) { return field == "0"; }

/// A cell of the portal layer: "N" for none, else a text with "A" for an exit, "B" for an entry or both,
/// and the number of its group in the second field.
struct PortalCell {
  bool any = false;
  bool exit = false;
  bool entry = false;
  int group = 0;
};

inline PortalCell PortalOf(std::string_view cell) {
  const std::string_view key = cell.substr(0, cell.find('#'));
  if (key == key_rules::kEmptyKey) return {};
  const size_t mark = cell.find('#');
  const std::string_view rest = mark == cell.npos ? std::string_view() : cell.substr(mark + 1);
  return {.any = true,
          .exit = cell.find('A') != cell.npos,
          .entry = cell.find('B') != cell.npos,
          .group = TryParseInt(rest.substr(0, rest.find('#'))).value_or(0)};
}

}  // namespace tilva::legacy
