/*
 * Makes the effects of breaking covers as templates that can be run again for each cover. Break
 * joins a swelling, fading picture from SwellingLook with a tinted shard burst from CellBurst, and
 * CoverBreakTemplates lists the results.
 */
#include "legacy_board/fx/cover_breaks.h"

#include "engine/draw/particles.h"
#include "engine/time/tween.h"
#include "legacy_board/fx/cell_looks.h"

namespace tilva::legacy {
namespace {

// Swelling and fading share this time, so the picture is gone just as it reaches its full size.
constexpr float kSwellSeconds = 0.35f;
constexpr float kSwell = 1.4f;

constexpr ParticleStyle kDrops{.picture = "effects/shard",
                               .burst = 8,
                               .area = {50, 50},
                               .life = {.4f, .7f},
                               .size = {18, 34},
                               .growth = .3f,
                               .speed = {160, 360},
                               .gravity = {0, -800},
                               .drag = 1.5f,
                               .angle = {0, 360},
                               .spin = {-300, 300}};

constexpr Color kHoney = Color::Hex(0xffc83a);
constexpr Color kTile = Color::Hex(0x46c8b4);

/// The cover's own picture swells and fades while pieces of it fly off in its colour.
Template Break(std::string_view picture, Color tint) {
  // The name is copied into a string of its own, because the template runs later, when the view
  // passed in may no longer be valid.
  return [name = std::string(picture), tint](Object& made) {
    tween::Fade(SwellingLook(made, name, kSwell, kSwellSeconds), 0, kSwellSeconds);
    CellBurst(made, "drops", kDrops).SetColor(tint);
  };
}

}  // namespace

// The place in the list matters, as a break is chosen by the cover's table type; the two honeys
// differ in picture alone.
std::vector<Template> CoverBreakTemplates() {
  return {Break("legacy/honey_thin", kHoney), Break("legacy/honey_thick", kHoney),
          Break("elements/tiles", kTile)};
}

}  // namespace tilva::legacy
