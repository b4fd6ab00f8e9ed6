/*
 * Builds a table of effect templates indexed by piece type, in which two piece types and the card
 * slot are filled. Each template is a callable that dresses the object it is handed, adding
 * pictures, tweens and particle bursts to it. The two pieces share one look that differs only in
 * its picture, bound when the table is built, while the card's look needs nothing from outside and
 * is stored as a plain function.
 */
#include "legacy_board/fx/removal_bursts.h"

#include <string>

#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/fx/cell_looks.h"
#include "legacy_board/geometry/my_resources.h"

namespace tilva::legacy {
namespace {

/// The types of the pieces that leave by the bottom of their column: the jumping frog and the anchor.
constexpr int kFrogType = 17;
constexpr int kAnchorType = 49;

// The swell, the rise and the fade are all given this one time, so that the picture stops moving
// as it vanishes.
constexpr float kLeaveSeconds = 0.45f;
constexpr float kLeaveSwell = 1.3f;
constexpr float kRingSeconds = 0.5f;
constexpr float kRingSwell = 2.2f;

// The directions fan evenly round 90, straight up, and the gravity is positive in y, so the
// bubbles keep rising.
constexpr ParticleStyle kBubbles{.picture = "effects/bubble",
                                 .burst = 10,
                                 .area = {60, 30},
                                 .life = {.5f, .9f},
                                 .size = {14, 30},
                                 .growth = .6f,
                                 .speed = {60, 180},
                                 .direction = {40, 140},
                                 .gravity = {0, 260},
                                 .drag = 1.2f,
                                 .sway = 12};

// Here gravity is negative in y: the shards fly out fast, then drop.
constexpr ParticleStyle kConfetti{.picture = "effects/shard",
                                  .burst = 14,
                                  .area = {40, 40},
                                  .life = {.5f, .9f},
                                  .size = {16, 30},
                                  .growth = .4f,
                                  .speed = {220, 460},
                                  .gravity = {0, -700},
                                  .drag = 1.2f,
                                  .angle = {0, 360},
                                  .spin = {-400, 400}};

constexpr ParticleStyle kSparks{.picture = "effects/spark",
                                .burst = 8,
                                .area = {30, 30},
                                .life = {.3f, .6f},
                                .size = {20, 40},
                                .growth = .2f,
                                .speed = {120, 320},
                                .drag = 2,
                                .additive = true};

constexpr Color kCardGold = Color::Hex(0xffd45a);

/// The piece's own picture rises a little, swells and fades among bubbles, as it leaves the board.
Template Leave(std::string_view picture) {
  // The name is copied into the lambda because the template runs after this call has returned,
  // when the viewed string may be gone.
  return [name = std::string(picture)](Object& made) {
    Object& look = SwellingLook(made, name, kLeaveSwell, kLeaveSeconds);
    tween::MoveLocal(look, {0, DataManager::gridSize * 0.3f}, kLeaveSeconds).WithEase(Ease::kOutSine);
    tween::Fade(look, 0, kLeaveSeconds);
    CellBurst(made, "bubbles", kBubbles);
  };
}

/// A gold ring opens and a burst of sparks and card shards flies off: a card object leaves the board.
void CardBurst(Object& made) {
  Sprite& ring = AddSprite(made, "ring", Picture("effects/ring"));
  ring.SetColor(kCardGold);
  Object& shape = ring.object();
  // The ring starts at 0.6 of a cell's size and opens to 2.2: with a grid size of 100, its scale
  // goes from 60 to 220 while it fades over the same half second.
  shape.SetScale(DataManager::gridSize * 0.6f);
  tween::Scale(shape, DataManager::gridSize * kRingSwell, kRingSeconds).WithEase(Ease::kOutCubic);
  tween::Fade(shape, 0, kRingSeconds);
  CellBurst(made, "sparks", kSparks).SetColor(kCardGold);
  CellBurst(made, "shards", kConfetti).SetColor(kCardGold);
}

}  // namespace

std::vector<Template> RemovalBurstTemplates(const MyResources& art) {
  // Sized so that the card slot, 52, is the last index; types 17 and 49 fall inside, and a higher
  // type would need a longer table.
  std::vector<Template> bursts(MyResources::kCardBurst + 1);
  // `at` throws when `art` has no entry for the type, so its piece pictures have to be filled
  // before this is called.
  for (const int type : {kFrogType, kAnchorType}) bursts[type] = Leave(art.objSprites.at(type));
  bursts[MyResources::kCardBurst] = CardBurst;
  return bursts;
}

}  // namespace tilva::legacy
