#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "board/pieces/block_type.h"

namespace tilva {

struct LevelData;

/// Amounts by kind, in the order in which the kinds first appear, which is the order of the warnings.
class KindAmounts {
 public:
  using Entry = std::pair<int, int>;

  int& operator[](int id);
  /// Null where the kind has no entry.
  const int* Find(int id) const;
  bool contains(int id) const { return Find(id) != nullptr; }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

/// The pieces that a level record places, by kind: the goal units that stand still on the board, and the
/// pieces that can fall. The save check and the editor's batch scan count the same records; they differ only
/// in which layers count and how many units an obstacle is worth.
struct PieceTally {
  KindAmounts placed;
  KindAmounts moving;

  bool IsPlaced(BlockType type) const { return placed.contains(IdOf(type)); }
  /// Null where the kind is not placed.
  const int* Placed(int id) const;
  int Moving(int id) const;
};

struct TallyRules {
  /// The under-layers and covers whose pieces are goal units.
  std::initializer_list<BlockType> under;
  std::initializer_list<BlockType> covers;
  /// Whether an obstacle of this kind counts once, not once a hit point, where its goal counts every hit.
  bool (*counts_once)(BlockType) = nullptr;
};

PieceTally TallyPieces(const LevelData& level, const TallyRules& rules);

/// Whether a square's fixed generator makes `id`.
bool IsGenerated(const LevelData& level, int id);

/// Whether a goal of falling pieces of `id` can be met by pieces that come later: a fixed generator, a
/// square's list of drops, or the level's drop weights (the egg's own weight for eggs). Colours drop by their
/// weights; see `ColourDrops`.
bool IsSupplied(const LevelData& level, int id);

/// Whether the colour `id` ever comes onto the board: its weight, or a fixed generator.
bool ColourDrops(const LevelData& level, int id);

/// The weight of the colour `id`, from red to purple.
int ColourWeight(const LevelData& level, int id);

}  // namespace tilva
