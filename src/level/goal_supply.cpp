/*
 * Counts the pieces that a level record places and tells which kinds can still come during play.
 * `TallyPieces` walks the record's three lists into a `PieceTally`, whose two `KindAmounts` keep
 * what stands still apart from what can fall. The remaining functions read generators, drop lists
 * and weights straight from the `LevelData`; they keep no state, so they may be asked in any
 * order.
 */
#include "level/goal_supply.h"

#include <algorithm>

#include "board/records/level_data.h"
#include "level/piece_catalogue.h"

namespace tilva {
namespace {

bool IsOneOf(int id, std::initializer_list<BlockType> kinds) {
  return std::ranges::count(kinds, TypeOf(id)) > 0;
}

template <class Test>
bool AnySquare(const LevelData& level, Test test) {
  return std::ranges::any_of(level.cellDatas.items, test);
}

}  // namespace

int& KindAmounts::operator[](int id) {
  const auto found = std::ranges::find(entries_, id, &Entry::first);
  // A new kind goes at the end, which keeps the order of first appearance. Growing the vector may
  // move its entries, so a reference from an earlier call must not be held across this one.
  return found != entries_.end() ? found->second : entries_.emplace_back(id, 0).second;
}

const int* KindAmounts::Find(int id) const {
  const auto found = std::ranges::find(entries_, id, &Entry::first);
  return found != entries_.end() ? &found->second : nullptr;
}

const int* PieceTally::Placed(int id) const { return placed.Find(id); }

int PieceTally::Moving(int id) const {
  const int* amount = moving.Find(id);
  return amount ? *amount : 0;
}

PieceTally TallyPieces(const LevelData& level, const TallyRules& rules) {
  PieceTally tally;
  for (const BlockDtat& record : level.blockData) {
    const PieceKind* kind = FindKind(record.id);
    // An id that the catalogue does not know is left out of both amounts.
    if (kind == nullptr) continue;
    if (kind->family == PieceFamily::kObstacle) {
      // Two obstacles of 3 hit points add 6 where every hit counts, but 2 where each counts once.
      const bool once = !kind->multiple_collection || (rules.counts_once && rules.counts_once(kind->type));
      tally.placed[record.id] += once ? 1 : kind->hit_points;
    } else {
      ++tally.moving[record.id];
    }
  }
  for (const BlockDtat& record : level.bottomData) {
    if (IsOneOf(record.id, rules.under)) ++tally.placed[record.id];
  }
  for (const BlockDtat& record : level.topData) {
    if (IsOneOf(record.id, rules.covers)) ++tally.placed[record.id];
  }
  return tally;
}

bool IsGenerated(const LevelData& level, int id) {
  return AnySquare(level, [id](const CellData& square) {
    return square.generatorData.fixedGenerate && square.generatorData.id == id;
  });
}

bool IsSupplied(const LevelData& level, int id) {
  const bool listed = AnySquare(level, [id](const CellData& square) {
    return square.generateListData && std::ranges::count(square.generateListData->list, id) > 0;
  });
  // Eggs are judged by their own weight alone; an entry for them in `fallDatas` is not looked at.
  const bool dropped = id == BlockType::shell
                           ? level.eggProbability > 0
                           : level.fallDatas && std::ranges::count(*level.fallDatas, id, &FallData::id) > 0;
  return IsGenerated(level, id) || listed || dropped;
}

int ColourWeight(const LevelData& level, int id) {
  // Must stay in the order of the colour ids, as the id's distance from red is the index;
  // `IsColourId` keeps that index in range.
  const int weights[] = {level.redProbability, level.greenProbability, level.blueProbability,
                         level.yellowProbability, level.purpleProbability};
  return IsColourId(id) ? weights[id - IdOf(BlockType::red)] : 0;
}

bool ColourDrops(const LevelData& level, int id) {
  return ColourWeight(level, id) > 0 || IsGenerated(level, id);
}

}  // namespace tilva
