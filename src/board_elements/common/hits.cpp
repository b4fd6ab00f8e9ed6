/*
 * Ends pieces and reports them to the level's goals. CountForGoal and SendToGoal differ in when
 * the goal shows the change: at once, or when the flyer lands.
 */
#include "board_elements/common/hits.h"

#include "board/developer.h"
#include "board/goals/collection_in_game.h"
#include "board/goals/collection_node.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

constexpr Vec2 kFlightDip{-1, -4};

}  // namespace

void Retire(Block& piece) {
  piece.Trigger();
  piece.AddWork();
}

void HitUntilBroken(Block& piece) {
  // The count is fixed at the start, so a piece whose Triggered takes nothing off cannot keep the
  // loop going.
  for (int hits = piece.hp; hits > 0; --hits) piece.Triggered();
}

void CountForGoal(const Block& piece) { TheBoard().collectionNode->TakeAndShow(piece.GoalId()); }

void CountHit(const Block& piece) {
  // Relies on hp being lowered already; called before that, it would miss the last hit.
  if (piece.hp <= 0 || piece.multipleCollection) CountForGoal(piece);
}

void SendToGoal(const Block& piece, float scale) {
  CollectedTarget* goal = TheBoard().collectionNode->Take(piece.GoalId());
  if (goal == nullptr) return;
  const Vec2 from = piece.position();
  CollectionInGame::ToGoal({.picture = piece.kind().goal_icon,
                            .from = from,
                            .control = from + kFlightDip,
                            .top = 1,
                            .scale = scale},
                           *goal);
}

}  // namespace tilva
