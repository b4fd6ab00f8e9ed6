/*
 * Throws short bursts of particles for hits and breakages. Each function picks from the fixed
 * styles, and Show starts them under the board's effectTranform rather than the piece, so a caller
 * can destroy its piece straight afterwards. Only ShowBreaking scales with the piece, through
 * Widened; the others have one size whatever they come off. Positive y is up, so a negative
 * gravity pulls bits down and a positive one lets them rise.
 */
#include "board_elements/common/debris.h"

#include "board/developer.h"
#include "engine/draw/particles.h"

namespace tilva {
namespace {

constexpr ParticleStyle kChips{.picture = "effects/shard",
                               .burst = 6,
                               .area = {50, 50},
                               .life = {0.45f, 0.7f},
                               .size = {14, 26},
                               .speed = {160, 320},
                               .direction = {10, 170},
                               .gravity = {0, -900},
                               .angle = {0, 360},
                               .spin = {-400, 400}};
constexpr ParticleStyle kPieces{.picture = "effects/shard",
                                .burst = 10,
                                .area = {60, 60},
                                .life = {0.6f, 0.95f},
                                .size = {20, 42},
                                .speed = {180, 440},
                                .gravity = {0, -800},
                                .drag = 1.2f,
                                .angle = {0, 360},
                                .spin = {-360, 360}};
// Gone after 0.5 seconds at the latest, before the first of kPieces ends at 0.6, so the bits are
// seen flying out of the cloud.
constexpr ParticleStyle kCloud{.picture = "effects/puff",
                               .burst = 3,
                               .area = {50, 50},
                               .life = {0.3f, 0.5f},
                               .size = {55, 80},
                               .growth = 1.7f,
                               .speed = {30, 80},
                               .angle = {0, 360},
                               .color = kWhite.WithAlpha(0.7f),
                               .fade_out = 0.8f};
// The one style with upward gravity. With lives of up to 1.2 seconds, bubbles can be the last
// thing left of a break.
constexpr ParticleStyle kBubbles{.picture = "effects/bubble",
                                 .burst = 5,
                                 .area = {70, 70},
                                 .life = {0.7f, 1.2f},
                                 .size = {12, 28},
                                 .speed = {40, 140},
                                 .gravity = {0, 320},
                                 .drag = 1.5f,
                                 .sway = 8};
// Shares its picture with kCloud, but falls, and has a growth below 1 where the cloud's is above.
constexpr ParticleStyle kDrops{.picture = "effects/puff",
                               .burst = 10,
                               .area = {60, 60},
                               .life = {0.4f, 0.7f},
                               .size = {18, 36},
                               .growth = 0.4f,
                               .speed = {120, 300},
                               .gravity = {0, -420},
                               .drag = 2};
constexpr ParticleStyle kSparkles{.picture = "effects/spark",
                                  .burst = 8,
                                  .area = {50, 50},
                                  .life = {0.35f, 0.7f},
                                  .size = {24, 48},
                                  .growth = 0.3f,
                                  .speed = {90, 260},
                                  .drag = 3,
                                  .spin = {-180, 180}};

void Show(const ParticleStyle& style, Vec2 position, Color tint) {
  Burst(style, *TheBoard().effectTranform, position, tint);
}

// Takes the style by value, so the constants stay as they are. The count is multiplied, but the
// area only gains the extra squares, turned into art units: kPieces at width 3 throws 30 bits, and
// width 1 changes nothing.
ParticleStyle Widened(ParticleStyle style, int width) {
  style.burst *= width;
  style.area += Vec2((width - 1) / kWorldArtUnit);
  return style;
}

}  // namespace

void ShowChips(Vec2 position, Color material) { Show(kChips, position, material); }

void ShowBreaking(Vec2 position, Color material, int width) {
  // The cloud is the material moved 60% of the way to white: kWood, 224, 154, 78, gives about 243,
  // 215, 184.
  Show(Widened(kCloud, width), position, Lerp(material, kWhite, 0.6f));
  Show(Widened(kPieces, width), position, material);
  Show(Widened(kBubbles, width), position, kWhite);
}

void ShowSplash(Vec2 position, Color material) {
  Show(kDrops, position, material);
  Show(kBubbles, position, kWhite);
}

void ShowSparkles(Vec2 position, Color tint) { Show(kSparkles, position, tint); }

}  // namespace tilva
