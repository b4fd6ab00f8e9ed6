/*
 * Decides which pieces of a square a hit reaches, and strikes them. Each rule pairs, for each
 * layer, a test of the target with a policy on repeated hits; `Hit` goes from the cover down and
 * hands each layer to `Offer`, which applies the pair. The list `triggereds` carries over from one
 * `Hit` to the next, so squares hit through one hitter share their memory of what was struck.
 */
#include "board/specials/cell_hit.h"

#include <algorithm>

#include "board/grid/cell.h"

namespace tilva {
namespace hit_rule {
namespace {

using enum HitRule::Marks;
using enum HitRule::Repeat;

bool IsIdle(const Block& target) { return target.IsIdle(); }
bool IsNotLeaving(const Block& target) { return !target.triggered; }
// Stricter than `IsNotLeaving`: a protected target is refused as well. `IsNotLeavingOrBusy` lets a
// protected one through but refuses one that is working.
bool IsNotLeavingOrGuarded(const Block& target) { return !target.triggered && !target.protect; }
bool IsNotLeavingOrBusy(const Block& target) { return !target.triggered && target.working <= 0; }

constexpr HitRule::Part kWhileIdle{kAlways, IsIdle};
constexpr HitRule::Part kEvenIfGuarded{kUnlessOnce, IsNotLeaving};

}  // namespace

// Parts and settings that a rule does not name keep the defaults of `HitRule`, and a part given
// only a repeat policy keeps the default test.
const HitRule kBomb{.cover{kUnlessOnce}, .under_obstacle{kUnlessOnce}, .special{kNever}};
const HitRule kRocket{.obstacle = kEvenIfGuarded};
const HitRule kWave{.obstacle = kEvenIfGuarded, .marks = kFalling};
// `kBomb` with one change: obstacles are hit even while protected.
const HitRule kBallWithBomb{
    .cover{kUnlessOnce}, .obstacle = kEvenIfGuarded, .under_obstacle{kUnlessOnce}, .special{kNever}};
const HitRule kRocketLaunch{.cover = kEvenIfGuarded,
                            .obstacle = kEvenIfGuarded,
                            .under_obstacle = kEvenIfGuarded,
                            .under = kEvenIfGuarded,
                            .marks = kFallingIfHit};
// Differs from `kPropeller` in the obstacle alone, which may be protected here but not triggered
// or busy.
const HitRule kPropellerLaunch{.cover = kWhileIdle,
                               .obstacle{kAlways, IsNotLeavingOrBusy},
                               .under_obstacle = kWhileIdle,
                               .special = kWhileIdle,
                               .falling{kAlways},
                               .under = kWhileIdle};
const HitRule kPropeller{.cover = kWhileIdle,
                         .obstacle = kWhileIdle,
                         .under_obstacle = kWhileIdle,
                         .special = kWhileIdle,
                         .falling{kAlways},
                         .under = kWhileIdle};
// With `obstacles_shield` off, what lies under an obstacle is offered the hit as well, even when
// the obstacle took it.
const HitRule kHammer{.cover = kWhileIdle,
                      .obstacle = kWhileIdle,
                      .under_obstacle = kWhileIdle,
                      .special = kWhileIdle,
                      .falling = kWhileIdle,
                      .under = kWhileIdle,
                      .obstacles_shield = false};
const HitRule kArrow{.under_obstacle{kNever, IsIdle}, .under{kNever, IsIdle}};
const HitRule kCannon{.obstacle{kUnlessOnce, IsNotLeavingOrGuarded}};

}  // namespace hit_rule

void CellHitter::Hit(Cell& square) {
  // A cover that takes the hit ends it for the whole square, even if it was struck before and is
  // not struck again.
  if (Offer(square.top, rule_.cover)) return;
  Block* piece = square.block;
  if (piece != nullptr && piece->IsObstacle()) {
    if (rule_.marks == HitRule::Marks::kEveryPiece) piece->OffTriggerCell();
    // `Offer` stands first so that the obstacle is struck even under a rule that does not let it
    // shield.
    const bool shielded = Offer(piece, rule_.obstacle) && rule_.obstacles_shield;
    if (!shielded) Offer(square.bottom, rule_.under_obstacle);
    return;
  }
  if (piece != nullptr) {
    const HitRule::Part& part = piece->IsSpecial() ? rule_.special : rule_.falling;
    // Under `kFallingIfHit` the test is asked before the strike, while the piece is still as the
    // hit found it.
    if (rule_.marks != HitRule::Marks::kFallingIfHit || part.takes_hit(*piece)) piece->OffTriggerCell();
    Offer(piece, part);
  }
  // Reached whether or not the piece above took the hit: pieces other than obstacles do not
  // shield.
  Offer(square.bottom, rule_.under);
}

// True means that the target takes the hit, not that it was struck. Under `kBomb` a special piece
// offered twice is struck the first time, and the second time just gives true. Under `kUnlessOnce`
// a target without `once` is not recorded and is struck each time.
bool CellHitter::Offer(Block* target, const HitRule::Part& part) {
  if (target == nullptr || !part.takes_hit(*target)) return false;
  using enum HitRule::Repeat;
  if (part.repeat == kNever || (part.repeat == kUnlessOnce && target->once)) {
    if (std::ranges::find(triggereds, target, &Ref<Block>::get) != triggereds.end()) return true;
    triggereds.emplace_back(target);
  }
  strike_(*target);
  return true;
}

}  // namespace tilva
