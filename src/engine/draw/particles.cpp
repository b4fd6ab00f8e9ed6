#include "engine/draw/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr float kSwayRadiansPerSecond = 3;
constexpr float kWarmUpStep = .1f;

float AnyOf(ParticleStyle::Range range) { return LooksRandom().Float(range.min, range.max); }

/// Both numbers of a vector at once, which the compiler does not find by itself; each is worked out as it
/// would be alone.
using Pair = float __attribute__((vector_size(8)));
static_assert(sizeof(Pair) == sizeof(Vec2));

Pair Load(Vec2 vector) { return Pair{vector.x, vector.y}; }

void Store(Vec2& vector, Pair pair) { vector = {pair[0], pair[1]}; }

/// Rises from 0 to 1 as `share` goes from 0 to `length`.
float Ramp(float share, float length) { return share < length ? share / length : 1; }

}  // namespace

Particles::Particles(const ParticleStyle& style)
    : style_(style), picture_(style.picture), playing_(style.rate > 0) {
  SetAdditive(style.additive);
}

void Particles::OnEnable() {
  if (playing_) Play();
}

void Particles::Play() {
  playing_ = style_.rate > 0;
  if (!IsDrawing()) return;
  SetAnimating(true);
  // The emitter stands still while a burst is made.
  const Transform space = ArtSpace();
  particles_.reserve(particles_.size() + static_cast<std::size_t>(std::max(style_.burst, 0)));
  for (int made = 0; made < style_.burst; ++made) Emit(space);
  if (!style_.warm) return;
  for (float warmed = 0; warmed < style_.life.max; warmed += kWarmUpStep) Advance(kWarmUpStep);
}

void Particles::OnAnimate() {
  Advance(DeltaTime());
  if (!playing_ && particles_.empty()) SetAnimating(false);
}

Transform Particles::ArtSpace() const {
  return object().WorldTransform() * Transform::Of({}, 0, Vec2(object().art_unit()));
}

void Particles::Emit(const Transform& space) {
  particles_.push_back({.space = space,
                        .position = style_.area * Vec2{AnyOf({-.5f, .5f}), AnyOf({-.5f, .5f})},
                        .velocity = Direction(AnyOf(style_.direction)) * AnyOf(style_.speed),
                        .size = AnyOf(style_.size),
                        .angle = AnyOf(style_.angle),
                        .spin = AnyOf(style_.spin),
                        .sway_phase = AnyOf({0, 2 * kPi}),
                        .life = AnyOf(style_.life)});
}

void Particles::Advance(float seconds) {
  if (playing_) {
    owed_ += style_.rate * seconds;
    if (owed_ >= 1) {
      const Transform space = ArtSpace();
      for (; owed_ >= 1; --owed_) Emit(space);
    }
  }
  // A frame is as long as the one before it, nearly always.
  if (seconds != kept_for_) {
    kept_for_ = seconds;
    speed_kept_ = std::exp(-style_.drag * seconds);
  }
  const float speed_kept = speed_kept_;
  const Pair pull = Load(style_.gravity * seconds);
  // Moves one, and tells whether it lives on.
  const auto move = [&](Particle& particle) {
    particle.age += seconds;
    const Pair velocity = (Load(particle.velocity) + pull) * speed_kept;
    Store(particle.velocity, velocity);
    Store(particle.position, Load(particle.position) + velocity * seconds);
    particle.angle += particle.spin * seconds;
    return !(particle.age >= particle.life);
  };
  // One pass moves them and closes the gaps of those that have lived their life, keeping their order. Up to
  // the first that has, there is no gap to close.
  auto next = particles_.begin();
  const auto end = particles_.end();
  while (next != end && move(*next)) ++next;
  if (next == end) return;
  auto kept = next;
  for (++next; next != end; ++next) {
    if (move(*next)) *kept++ = *next;
  }
  particles_.erase(kept, end);
}

void Particles::Draw(Painter& painter) {
  painter.UseWorldSpace();
  const Vec2 shape = picture_ ? picture_.size() / picture_.size().x : Vec2{1, 1};
  const Transform emitter = ArtSpace();
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    const float alpha = Ramp(lived, style_.fade_in) * Ramp(1 - lived, style_.fade_out);
    const float sway = style_.sway * std::sin(particle.sway_phase + particle.age * kSwayRadiansPerSecond);
    const Transform place = Transform::Of(particle.position + Vec2{sway, 0}, particle.angle,
                                          shape * particle.size * Lerp(1.f, style_.growth, lived));
    painter.Quad(picture_.texture(), Rect::Around({}, {1, 1}), Painter::kWholePicture,
                 style_.color * kWhite.WithAlpha(alpha), (style_.follows ? emitter : particle.space) * place);
  }
}

void Burst(const ParticleStyle& style, Object& parent, Vec2 position, Color tint) {
  if (!IsDrawing()) return;
  Object& emitter = parent.AddChild("burst").SetWorldPosition(position);
  Particles& particles = emitter.Add<Particles>(style);
  particles.SetColor(tint);
  particles.Play();
  emitter.Destroy(style.life.max);
}

}  // namespace tilva
