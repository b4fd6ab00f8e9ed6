/*
 * Carries a picture along a curve to an object and runs a callback on landing. To creates the
 * flyer on the board, and ToGoal goes through To with a callback that updates the goal's icon.
 * From then on OnUpdate drives the flyer until it destroys itself.
 */
#include "board/goals/collection_in_game.h"

#include <cmath>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

/// Each flyer of a batch leaves this much after the one before.
constexpr float kDepartureSpacing = 0.05f;
/// A flyer swells on its way, as if it came nearer, and lands smaller than it left.
constexpr float kSwell = 0.3f;
constexpr float kShrink = 0.2f;

}  // namespace

CollectionInGame& CollectionInGame::To(const Flight& flight, Object& target, Callback<> end) {
  return TheBoard().collectionTransform->AddChild("flyer").Add<CollectionInGame>(flight, target,
                                                                                 std::move(end));
}

CollectionInGame& CollectionInGame::ToGoal(const Flight& flight, CollectedTarget& target) {
  return To(flight, target.object(), {&target, [&target] {
                                        target.IsCoinGoal() ? target.CoinTrigger() : target.Trigger();
                                        AudioManager::PlayAudio("match_item_collect");
                                      }});
}

// `top` also sets the delay: a flyer with 4 leaves 0.2 seconds late.
CollectionInGame::CollectionInGame(const Flight& flight, Object& target, Callback<> on_arrival)
    : a(flight.from),
      b(flight.control),
      c(target),
      pace_(flight.top, flight.top * kDepartureSpacing),
      speedScale(flight.speedScale),
      scale_(flight.scale),
      end(std::move(on_arrival)) {
  object().SetWorldPosition(a).SetScale(scale_).Add<Sprite>(flight.picture);
}

void CollectionInGame::OnUpdate() {
  // With its target gone, the flyer ends without calling `end`.
  if (!c) {
    object().Destroy();
    return;
  }
  if (!pace_.Advance(speedScale)) return;
  const float t = pace_.progress();
  // The target's position is read afresh, so the curve still ends on a target that moves.
  object().SetWorldPosition(Bezier(a, b, c->WorldPosition(), t));
  // Halfway the factor is 1 + 0.3 - 0.1 = 1.2, and on landing it is 0.8.
  object().SetScale(scale_ * (1 + kSwell * 4 * t * (1 - t) - kShrink * t));
  if (!pace_.HasArrived()) return;
  object().Destroy();
  end();
}

}  // namespace tilva
