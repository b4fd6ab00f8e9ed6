/*
 * Builds the layers and clips of a special piece from a table, and draws the particle bursts for
 * its appearing and for a propeller's blast. `SkillBlock` calls in here while it is constructed
 * and when it starts, and a propeller when it fires.
 */
#include "board/specials/skill_block_view.h"

#include "board/developer.h"
#include "board/specials/skill_blocks.h"
#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"

namespace tilva {
namespace {

/// A special piece is drawn in up to three layers, so that its clips can turn the one called "spinner".
struct Look {
  // Given to the `Animator` as the source of its clips.
  std::string_view clips;
  // Shown by the sprite that the piece already has.
  std::string_view back;
  // Left empty for a piece of one layer, which then gets neither this child nor the front one.
  std::string_view spinner;
  // Used only together with a spinner.
  std::string_view front;
};

/// In the order of their ids.
constexpr Look kLooks[] = {
    {"pieces/propeller", "pieces/propeller_ring", "pieces/propeller_blades", "pieces/propeller_hub"},
    {"pieces/rocket", "pieces/rocket"},
    {"pieces/bomb", "", "pieces/bomb_horns", "pieces/bomb_body"},
    {"pieces/colour_ball", "pieces/colour_ball", "pieces/colour_ball_swirl", "pieces/colour_ball_gloss"},
};

constexpr ParticleStyle kFlash{.picture = "effects/glow",
                               .burst = 1,
                               .life = {.35f},
                               .size = {120},
                               .growth = 2.2f,
                               .fade_out = 1,
                               .additive = true};
constexpr ParticleStyle kSparks{.picture = "effects/spark",
                                .burst = 9,
                                .life = {.35f, .6f},
                                .size = {28, 50},
                                .growth = .3f,
                                .speed = {220, 420},
                                .drag = 4,
                                .spin = {-200, 200},
                                .color = Color::Hex(0xfff3b0),
                                .additive = true};
constexpr ParticleStyle kWash{
    .picture = "effects/ring", .burst = 1, .life = {.35f}, .size = {90}, .growth = 3.4f, .fade_out = .8f};
constexpr ParticleStyle kSpray{.picture = "effects/bubble",
                               .burst = 14,
                               .life = {.4f, .8f},
                               .size = {18, 42},
                               .speed = {250, 520},
                               .gravity = {0, 300},
                               .drag = 4};

}  // namespace

void DressSpecialPiece(SkillBlock& piece) {
  // The ids of the special pieces must follow one another from the propeller's, in the order of
  // the table: the propeller gives row 0 and the next id row 1. A piece of any other kind must not
  // be passed in, because the index is not checked.
  const Look& look = kLooks[piece.setID - IdOf(BlockType::airplane)];
  piece.sprite->SetPicture(look.back);
  if (!look.spinner.empty()) {
    AddSprite(piece.sprite->object(), "spinner", look.spinner);
    AddSprite(piece.sprite->object(), "front", look.front);
  }
  piece.animator = piece.object().Add<Animator>(look.clips);
}

// Both bursts are placed on the board's effect layer and not on the piece, so they do not depend
// on how long the piece lives.
void ShowSpecialAppearing(Vec2 position) {
  Burst(kFlash, *TheBoard().effectTranform, position);
  Burst(kSparks, *TheBoard().effectTranform, position);
}

// A propeller calls this after its own `Destroy`, which is why only a position is passed and not
// the piece.
void ShowPropellerBlast(Vec2 position) {
  Burst(kWash, *TheBoard().effectTranform, position);
  Burst(kSpray, *TheBoard().effectTranform, position);
}

}  // namespace tilva
