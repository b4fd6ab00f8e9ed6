/*
 * Picks what a propeller goes for: a piece, a square or a building. Pieces are sorted into one
 * bucket per wanted kind, the bucket whose first piece has the highest priority wins, and chance
 * decides among what is left of it. When creatures are all that is wanted, the nearest piece below
 * the least blocked one is taken instead. Hits already on their way count against pieces and
 * buildings, so a caller should place its lock before the next choice is made.
 */
#include "effects/propellers/target_choice.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board_elements/buildings/base_build.h"
#include "board_elements/layers/cup_block.h"
#include "effects/propellers/wanted_kinds.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

using Pieces = std::vector<Block*>;

constexpr int kCupPriority = 16;

template <class T>
T* AnyOf(const std::vector<T*>& candidates) {
  return candidates.empty() ? nullptr : RulesRandom().Pick(candidates);
}

bool IsBetween(int id, BlockType first, BlockType last) { return id >= IdOf(first) && id <= IdOf(last); }
bool IsDrill(const Block& piece) { return IsBetween(piece.id, BlockType::drillred, BlockType::drillpurple); }

bool IsDispenser(const Block& piece) {
  using enum BlockType;
  return piece.id == hat || piece.id == mail || piece.id == jar || piece.id == ufo;
}

/// Of these kinds the piece that is nearest to breaking is taken first.
bool IsFinishedFirst(const Block& piece) {
  using enum BlockType;
  return piece.id == safe || piece.id == oyster || IsBetween(piece.id, rock, bowtie) ||
         piece.id == pumpkin_jar || piece.id == grow_flowers;
}

/// For each of `ids`, what could be hit of that kind, from the top left.
std::vector<Pieces> CandidatesByKind(const CellMatrix& grid, const std::vector<int>& ids) {
  std::vector<Pieces> buckets(ids.size());
  const auto consider = [&](Block* target) {
    if (target == nullptr || !target->IsHittable() || target->HitPointsLeft() < 1) return;
    // Curtains and drills are no targets themselves; AddHindrances lists the colours that they
    // want instead.
    if (IsCurtain(*target) || IsDrill(*target)) return;
    const auto kind = std::ranges::find(ids, target->GoalId());
    if (kind != ids.end()) buckets[kind - ids.begin()].push_back(target);
  };
  for (int row = grid.size.y - 1; row >= 0; --row) {
    for (int column = 0; column < grid.size.x; ++column) {
      const Cell& square = grid.At({column, row});
      // A covered square offers its cover or nothing, even when the cover itself is turned down.
      if (square.top) {
        consider(square.top);
      } else {
        consider(square.block);
        consider(square.bottom);
      }
    }
  }
  // Later code reads the first piece of a bucket unchecked, so no empty one may remain. After this
  // a bucket's index no longer matches `ids`.
  std::erase_if(buckets, [](const Pieces& bucket) { return bucket.empty(); });
  return buckets;
}

/// Cups fall a whole layer at a time, so propellers work on one layer together.
Block* ChooseCup(const std::vector<Pieces>& buckets) {
  const auto bucket =
      std::ranges::find(buckets, IdOf(BlockType::cup), [](const Pieces& of) { return of[0]->id; });
  if (bucket == buckets.end() || !CupsBlock::self) return nullptr;
  Pieces cups = *bucket;
  const int layer = CupsBlock::self->GetPriorityLayer();
  // If no cup on the list is in that layer, the result is null and ChooseOfKinds goes on with its
  // usual choice.
  std::erase_if(cups, [&](Block* cup) { return cup->As<CupBlock>()->layer != layer; });
  return AnyOf(cups);
}

Block* ChooseOfKinds(const CellMatrix& grid, const std::vector<int>& ids) {
  const std::vector<Pieces> buckets = CandidatesByKind(grid, ids);
  if (buckets.empty()) return nullptr;
  // Ties go to the earlier kind in `ids`: with first priorities 3, 7 and 7 the second bucket wins.
  // The first piece alone speaks for its bucket.
  Pieces pieces = std::ranges::max(buckets, {}, [](const Pieces& bucket) { return bucket[0]->priority; });
  const Block& first = *pieces[0];
  if (first.priority <= 0) return nullptr;
  if (first.priority == kCupPriority) {
    if (Block* cup = ChooseCup(buckets)) return cup;
  }

  // `first` refers to the block and not to a slot of the list, so it holds while the list shrinks.
  std::erase_if(pieces, [&](const Block* piece) { return piece->priority != first.priority; });
  if (IsFinishedFirst(first)) {
    // With 3, 1 and 1 hits left, chance picks between the last two.
    const int fewest = std::ranges::min(pieces, {}, &Block::HitPointsLeft)->HitPointsLeft();
    std::erase_if(pieces, [&](const Block* piece) { return piece->HitPointsLeft() > fewest; });
  }
  return AnyOf(pieces);
}

Block* ChooseUnderCreature(const CellMatrix& grid) {
  Pieces fewest;
  for (const Block* creature : CreaturesOn(grid)) {
    Pieces blockers = PiecesBelow(*creature);
    std::erase_if(blockers, [](const Block* piece) {
      return piece->triggered || IsCreature(*piece) || piece->HitPointsLeft() < 1;
    });
    // An unblocked creature is passed over, and a tie stays with the one found first. With 3 and 2
    // blockers the second creature wins.
    if (!blockers.empty() && (fewest.empty() || blockers.size() < fewest.size())) fewest = blockers;
  }
  return fewest.empty() ? nullptr : fewest.front();
}

int HitPointsLeft(const BaseBuild& building) {
  const auto under_way = std::ranges::count_if(building.propellerLocking,
                                               [](const auto& propeller) { return propeller != nullptr; });
  // With 12 points and two propellers coming, 2 are left; with three it is -3, and
  // BuildingsThatWillStand drops the building. Null entries, whose propellers are gone, do not
  // count.
  return building.hp - kPropellerDamage * static_cast<int>(under_way);
}

std::vector<BaseBuild*> BuildingsThatWillStand() {
  std::vector<BaseBuild*> standing;
  for (BaseBuild* building : TheBoard().builds) {
    if (building != nullptr && HitPointsLeft(*building) > 0) standing.push_back(building);
  }
  return standing;
}

}  // namespace

Block* ChoosePiece(const CellMatrix& grid) {
  const WantedKinds wanted = WantedKinds::ForPropeller();
  // If goals are listed but none can be hit, this gives null without a look at the creatures, and
  // the propeller takes a random cell.
  if (!wanted.ids.empty()) return ChooseOfKinds(grid, wanted.ids);
  return wanted.creatures ? ChooseUnderCreature(grid) : nullptr;
}

Cell* ChooseAnyCell(const CellMatrix& grid) {
  std::vector<Cell*> squares = grid.cells();
  std::erase_if(squares, [](const Cell* square) {
    return !square->IsPlayable() || (square->block && IsDispenser(*square->block));
  });
  return AnyOf(squares);
}

BaseBuild* ChooseAnyBuilding() { return AnyOf(BuildingsThatWillStand()); }

BaseBuild* StrongestBuilding() {
  const std::vector<BaseBuild*> standing = BuildingsThatWillStand();
  if (standing.empty()) return nullptr;
  return std::ranges::max(standing, {}, [](const BaseBuild* building) { return HitPointsLeft(*building); });
}

}  // namespace tilva
