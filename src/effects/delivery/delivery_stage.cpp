/*
 * Turns what a player is owed into special pieces on the board, in two steps. `Run` is a quick
 * attempt that locks the board and backs out if there are too few free pieces; `Go` waits until
 * the board is idle, asks and counts afresh, and only then commits. A subclass says what is owed
 * and how it arrives, and calls `Place` for each piece.
 */
#include "effects/delivery/delivery_stage.h"

#include <algorithm>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/basic_block.h"
#include "board/specials/skill_blocks.h"
#include "effects/hint/move_search.h"
#include "effects/looks/blasts.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kPollInterval = .5f;

/// The squares with a free colour piece: those in the weakest moves first, and otherwise at random.
std::vector<Cell*> FreeSquaresByUse() {
  const CellMatrix& grid = *TheBoard().cellMatrix;
  std::vector<Cell*> squares = grid.cells();
  std::erase_if(squares, [](const Cell* square) { return !Developer::IsBasicBlock(*square); });
  RulesRandom().Shuffle(squares);
  const std::vector<Report::Level> weights = MoveSearch(grid).Weights();
  // Stable, so that squares of equal weight keep the shuffled order.
  std::ranges::stable_sort(squares, {}, [&weights](const Cell* square) { return weights[square->id]; });
  return squares;
}

/// Out of moves, pieces would come to a board that cannot be played; they wait for moves that are bought.
bool IsOutOfMoves() { return TheBoard().controls <= 0; }

}  // namespace

void DeliveryStage::Run() {
  // `run` blocks a second start while the sequence of the first is still waiting.
  if (run || TheBoard().collectionNode->completed || IsOutOfMoves()) return;
  TheBoard().AddProtect();
  const std::size_t count = Owed().size();
  if (count == 0) return Over();
  const std::size_t free_pieces = FreeSquaresByUse().size();
  Counted(free_pieces);
  if (free_pieces < count) return TheBoard().RemoveProtect();
  run = true;
  Began();
  StartSequence(Go());
}

Sequence DeliveryStage::Go() {
  co_await Seconds(first_poll_);
  while (!TheBoard().IsIdle()) co_await Seconds(kPollInterval);
  // The level is won, and stays locked.
  if (TheBoard().collectionNode->completed) co_return;

  // A timed booster may have run out meanwhile.
  const std::vector<BlockType> owed = Owed();
  const std::vector<Cell*> squares = FreeSquaresByUse();
  // With too few squares or no moves left, the lock comes off and `run` is cleared, so that a
  // later `Run` can start over.
  if (squares.size() < owed.size() || IsOutOfMoves()) {
    run = false;
    co_return TheBoard().RemoveProtect();
  }
  over = true;
  std::vector<Parcel> parcels;
  for (const BlockType type : owed)
    parcels.push_back({type, squares[parcels.size()]->block, RulesRandom().Chance(.5f)});
  if (!parcels.empty()) co_await Deliver(parcels);
  Over();
}

void DeliveryStage::Over() {
  over = true;
  TheBoard().RemoveProtect();
  // Comes last, since the listener may start another stage, which takes a lock of its own.
  finished();
}

void DeliveryStage::Place(const Parcel& parcel) {
  Cell* square = parcel.pick ? parcel.pick->cell() : nullptr;
  if (square == nullptr || square->block != parcel.pick || !Developer::IsBasicBlock(*square)) {
    const std::vector<Cell*> others = FreeSquaresByUse();
    if (others.empty()) return;
    square = others.front();
  }
  AudioManager::PlayAudio("lightball_ray1");
  ShowBlast(Blast::kTransformation, square->position());
  // Has to come before the replacement, while the colour piece is still on the square.
  if (parcel.type == BlockType::rocket) square->block->As<BasicBlock>()->OffDebris();
  Block& special = TheBoard().ReplacePiece(*square, parcel.type);
  if (auto* rocket = special.As<RocketBlock>()) rocket->Initialize(parcel.vertical);
}

}  // namespace tilva
