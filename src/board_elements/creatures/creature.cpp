#include "board_elements/creatures/creature.h"

#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// Squares a second.
constexpr float kCollectSpeed = 150;

}  // namespace

Creature::Creature(const PieceKind& kind, const Style& style) : GravityBlock(kind), style_(style) {
  AddAnimator(*this);
}

void Creature::EndDrop() {
  Animate(style_.landing_state);
  End();
}

void Creature::End() {
  const Cell* below = cell()->Neighbour(step::kDown);
  if (triggered || (below != nullptr && below->active)) return;
  SetGravity(false);
  Retire(*this);
  Protect(true);
  ClipToBoard(false);
  object().SetSorting(Layer::kFlight);
  Animate(style_.collected_state);
  PlayCollectSound();
  // The win that its count may bring waits for it to arrive. Counted from its start instead, a creature
  // that never reaches the bottom, as one beyond a goal's count or on a level without its goal, would hold
  // the win back for good.
  TheBoard().AddCollecting();
  CountForGoal(*this);
  RunAsWork(object(), Leave());
}

Sequence Creature::Leave() {
  co_await Seconds(style_.collectWaitTime);
  object().SetParent(*TheBoard().collectionTransform);
  if (cell()->block == this) cell()->RemoveBlock(this);
  ShowSparkles(position());
  PlayAnyTake("bird_nest_throw_", 2);

  while (const CollectedTarget* goal = TheBoard().collectionNode->Find(id)) {
    const Vec2 icon = goal->object().WorldPosition();
    const float stride = kCollectSpeed * DeltaTime();
    if (glm::distance(position(), icon) <= stride) break;
    object().SetWorldPosition(MoveTowards(position(), icon, stride));
    co_await NextFrame();
  }
  TheBoard().RemoveCollecting();
  object().Destroy();
}

}  // namespace tilva
