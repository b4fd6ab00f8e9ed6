#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "board/pieces/block_type.h"
#include "engine/core/object.h"

namespace tilva {

class Block;

/// Which base class a kind derives from.
enum class PieceFamily {
  kColour,       ///< `BasicBlock`
  kSpecial,      ///< `SkillBlock`
  kCollectible,  ///< `CollectBlock`
  kCreature,     ///< `GravityBlock` itself
  kObstacle,     ///< `FixedBlock`
  kCover,        ///< `TopBlock`
  kUnderLayer,   ///< `BottomBlock`
};

/// How a level record says which squares a piece covers.
enum class PieceShape {
  kBox,      ///< Its `size`, right and up from the anchor.
  kDrill,    ///< Two squares, in the direction `form`.
  kLine,     ///< `l` + 1 squares, in the direction `form`.
  kCurtain,  ///< `w` by `h`, right and down from the anchor.
};

/// The template of a piece: a row of the catalogue, which can be read without making one. Rows are static.
struct PieceKind {
  BlockType type;
  PieceFamily family;
  /// What its main sprite shows at first, and what the editor's palette shows.
  std::string_view art;
  /// Its picture on the goal panel and in flight; a kind without one shows the red piece.
  std::string_view goal_icon;
  PieceShape shape = PieceShape::kBox;
  Vec2i size{1, 1};
  int hit_points = 1;
  /// How many values of a record's `form` differ.
  int forms = 1;
  /// How much a propeller prefers it.
  int priority = 1;
  /// Every hit counts towards its goal, not only the last.
  bool multiple_collection = false;
  /// It never slides sideways as it falls.
  bool only_vertical = false;
  /// The goal that it counts towards or feeds, where that is not its own.
  std::optional<BlockType> serves;
  Block& (*make)(Object&, const PieceKind&) = nullptr;

  constexpr int id() const { return IdOf(type); }
  constexpr int goal_id() const { return IdOf(serves.value_or(type)); }
  constexpr bool Falls() const { return family <= PieceFamily::kCreature; }
  constexpr LayerType layer() const {
    if (family == PieceFamily::kCover) return LayerType::Top;
    return family == PieceFamily::kUnderLayer ? LayerType::Bottom : LayerType::Normal;
  }
};

/// Whether `rows` hold one row for each kind that `wanted` takes, and none for any other: what a catalogue's
/// table asserts at compile time, so that it and `BlockType` cannot drift apart.
constexpr bool OneRowEach(std::span<const PieceKind> rows, bool (*wanted)(BlockType)) {
  for (int id = 0; id < kBlockTypeCount; ++id) {
    int found = 0;
    for (const PieceKind& row : rows) found += row.id() == id ? 1 : 0;
    if (found != (wanted(TypeOf(id)) ? 1 : 0)) return false;
  }
  return true;
}

/// For a row's `make`. A kind that keeps the frame's hook of `Block`, and the pool's, rests between frames;
/// one that keeps the frame's hook of a falling piece naps while it lies at rest.
template <class T>
Block& Make(Object& object, const PieceKind& kind) {
  T& piece = object.Add<T>(kind);
  using Hook = void (Block::*)();
  if constexpr (std::is_same_v<decltype(&T::FrameUpdate), Hook> &&
                std::is_same_v<decltype(&T::ToPool), Hook> &&
                std::is_same_v<decltype(&T::ToPoolTimeEnd), Hook>) {
    piece.RestBetweenFrames();
  }
  if constexpr (std::is_same_v<decltype(&T::FrameUpdate), typename T::RestingFrame>) piece.NapAtRest();
  return piece;
}

}  // namespace tilva
