/*
 * Turns the level's goals and obstacles into the list of kinds that target choice searches, and
 * finds creatures and what lies below them. Wanted walks the goals with a filter, which sets the
 * propeller's list apart from the one for area effects, and AddHindrances then appends colours and
 * chains. A colour's number doubles as an id, so colours and goals share one list.
 */
#include "effects/propellers/wanted_kinds.h"

#include <algorithm>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/seams.h"

namespace tilva {
namespace {

bool IsCreatureGoal(const CollectedTarget& goal) {
  return goal.id == BlockType::bird || goal.id == BlockType::frog;
}

void AddOnce(std::vector<int>& ids, int id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

void AddColoursOf(const std::vector<Ref<Component>>& receivers, std::vector<int>& ids) {
  for (const Component* component : receivers) {
    const auto* receiver = dynamic_cast<const ColourReceiver*>(component);
    for (int colour = 1; receiver != nullptr && colour <= kColourCount; ++colour) {
      if (receiver->Wants(colour)) AddOnce(ids, colour);
    }
  }
}

template <class Filter>
WantedKinds Wanted(Filter is_listed) {
  const Developer& board = TheBoard();
  WantedKinds wanted;
  for (const CollectedTarget* goal : board.collectionNode->cts) {
    // The flag ignores the filter, so creatures are reported even where they are left out of
    // `ids`.
    if (IsCreatureGoal(*goal) && goal->count > 0) wanted.creatures = true;
    if (is_listed(*goal)) wanted.ids.push_back(goal->id);
  }
  return wanted;
}

void AddHindrances(std::vector<int>& ids) {
  const Developer& board = TheBoard();
  AddColoursOf(board.curtainTokens, ids);
  AddColoursOf(board.drillBlocks, ids);
  for (const Block* chain : board.chains) {
    if (chain != nullptr && chain->hp > 0) AddOnce(ids, chain->id);
  }
}

}  // namespace

WantedKinds WantedKinds::ForPropeller() {
  WantedKinds wanted = Wanted([](const CollectedTarget& goal) {
    return goal.IsCoinGoal() || (goal.count > 0 && !IsCreatureGoal(goal));
  });
  // ChoosePiece turns to the creatures only while `ids` is empty, so colours added on a level that
  // wants just creatures would draw the propeller away from them.
  if (!wanted.ids.empty()) AddHindrances(wanted.ids);
  return wanted;
}

WantedKinds WantedKinds::ForArea() {
  WantedKinds wanted = Wanted([](const CollectedTarget&) { return true; });
  AddHindrances(wanted.ids);
  return wanted;
}

std::vector<Block*> CreaturesOn(const CellMatrix& grid) {
  std::vector<Block*> creatures;
  for (const Cell* square : grid.cells()) {
    Block* piece = square->block;
    if (square->IsPlayable() && piece != nullptr && IsCreature(*piece) && !piece->triggered) {
      creatures.push_back(piece);
    }
  }
  return creatures;
}

std::vector<Block*> PiecesBelow(const Block& piece) {
  std::vector<Block*> pieces;
  // An active square without a piece is skipped and the walk goes on; the first inactive one ends
  // it.
  for (const Cell* square = piece.cell()->Neighbour(step::kDown); square != nullptr && square->active;
       square = square->Neighbour(step::kDown)) {
    if (square->block) pieces.push_back(square->block);
  }
  return pieces;
}

}  // namespace tilva
