/*
 * Takes matched pieces off the board over several frames. Two of the components wait briefly, then
 * shrink or gather their pieces and destroy those that are left; the third reports once none of
 * its pieces is still falling. They all remove themselves before they destroy pieces or run a
 * callback.
 */
#include "board/match/removals.h"

#include <algorithm>

#include "board/pieces/gravity_block.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// Of a piece's full size, each second.
constexpr float kShrinkSpeed = 5;

void DestroyAll(const std::vector<Ref<Block>>& pieces) {
  for (Block* piece : pieces) {
    if (piece) piece->Destroy();
  }
}

}  // namespace

void RemoveThree::OnUpdate() {
  if (wait > 0) {
    wait -= DeltaTime();
    return;
  }
  if (duration <= 0) {
    DestroyComponent();
    DestroyAll(blocks);
    return;
  }
  duration -= DeltaTime();
  // A piece of scale 1 is down to nothing after 0.2 seconds at this speed, whatever the duration.
  for (Block* piece : blocks) {
    if (piece)
      piece->object().SetScale(std::max(piece->object().scale().x - kShrinkSpeed * DeltaTime(), 0.f));
  }
}

RemoveAnimation::RemoveAnimation(float seconds, std::vector<Ref<Block>> pieces, Vec2 centre, Callback<> end)
    : blocks(std::move(pieces)), center(centre), endtime(seconds), endFunction(std::move(end)) {
  for (const Ref<Block>& piece : blocks) positions.push_back(piece->position());
}

void RemoveAnimation::OnUpdate() {
  if (wait > 0) {
    wait -= DeltaTime();
    return;
  }
  // The cap puts the last step exactly on the centre. The cube makes a slow start: at t = 0.5 a
  // piece has covered 0.125 of its way.
  t = std::min(t + DeltaTime() / endtime, 1.f);
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (blocks[i]) blocks[i]->object().SetWorldPosition(Lerp(positions[i], center, t * t * t));
  }
  if (t < 1) return;
  DestroyComponent();
  DestroyAll(blocks);
  endFunction();
}

EliminateBlock::EliminateBlock(std::vector<Ref<GravityBlock>> falling, Callback<> all_stop)
    : falling_(std::move(falling)), allStop(std::move(all_stop)) {
  for (const Ref<GravityBlock>& piece : falling_) piece->endMove.Connect(this, &EliminateBlock::MoveEnd);
}

void EliminateBlock::MoveEnd(GravityBlock& piece) {
  piece.SetGravity(false);
  piece.endMove.Disconnect(this);
  EndIfAllStopped();
}

// A piece that is destroyed or frozen on its way never lands, and must not keep the others waiting.
void EliminateBlock::OnUpdate() { EndIfAllStopped(); }

void EliminateBlock::EndIfAllStopped() {
  const auto under_way = [](const Ref<GravityBlock>& piece) { return piece && piece->onGravity; };
  // Both MoveEnd and OnUpdate come here, so the check for running guards against a second
  // `allStop`. With an empty list nothing is under way, and the wait ends at the first check.
  if (!IsRunning() || std::ranges::any_of(falling_, under_way)) return;
  DestroyComponent();
  allStop();
}

}  // namespace tilva
