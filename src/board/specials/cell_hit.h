#pragma once

#include <functional>
#include <vector>

#include "board/pieces/block.h"

namespace tilva {

/// How one kind of effect hits a square: its cover, or else its piece and then its under-layer.
struct HitRule {
  /// Whether something that the effect has hit already is hit again.
  enum class Repeat { kNever, kUnlessOnce, kAlways };

  /// Which pieces get `offTriggerCell`, so that their removal leaves the under-layer to the effect.
  enum class Marks { kEveryPiece, kFalling, kFallingIfHit };

  /// What the effect does about one sort of thing.
  struct Part {
    Repeat repeat;
    bool (*takes_hit)(const Block&) = [](const Block& target) { return target.IsHittable(); };
  };

  Part cover{Repeat::kNever};
  Part obstacle{Repeat::kUnlessOnce};
  /// The under-layer of an obstacle that has not taken the hit.
  Part under_obstacle{Repeat::kNever};
  Part special{Repeat::kUnlessOnce};
  /// Colours, collectibles and creatures.
  Part falling{Repeat::kUnlessOnce};
  Part under{Repeat::kNever};
  /// An obstacle that takes the hit keeps it from its under-layer.
  bool obstacles_shield = true;
  Marks marks = Marks::kEveryPiece;
};

namespace hit_rule {
/// Also the plane's bombs.
extern const HitRule kBomb;
/// Also the double bomb.
extern const HitRule kRocket;
extern const HitRule kWave;
extern const HitRule kBallWithBomb;
/// The square that a rocket fires from, which holds another piece when it was carried there.
extern const HitRule kRocketLaunch;
extern const HitRule kPropellerLaunch;
extern const HitRule kPropeller;
extern const HitRule kHammer;
extern const HitRule kArrow;
extern const HitRule kCannon;
}  // namespace hit_rule

/// Hits squares for one effect, and remembers what that effect has hit.
class CellHitter {
 public:
  /// What a hit is; an effect that puts some of its hits off has its own.
  using Strike = std::function<void(Block&)>;

  explicit CellHitter(const HitRule& rule, Strike strike = &Block::Triggered)
      : rule_(rule), strike_(std::move(strike)) {}

  void Hit(Cell& square);

 private:
  /// Whether `target` takes the hit, which it also does when it is spared a second one.
  bool Offer(Block* target, const HitRule::Part& part);

  const HitRule& rule_;
  Strike strike_;
  std::vector<Ref<Block>> triggereds;
};

}  // namespace tilva
