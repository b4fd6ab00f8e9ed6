#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace tilva {

/// How particles are made, move and fade; meant for `constexpr` tables. Lengths are in art units (100 is a
/// cell in the world, 1 a pixel on a canvas), angles in degrees, and each range is drawn from per particle.
struct ParticleStyle {
  struct Range {
    float min = 0;
    float max = min;
  };

  std::string_view picture;
  /// Made at once when it is played.
  int burst = 0;
  /// Made every second for as long as it plays.
  float rate = 0;
  /// The size of the box round the emitter in which they appear.
  Vec2 area{0, 0};
  Range life{1};
  /// Their width.
  Range size{30};
  /// Their size at the end of their life, as a share of that at the start.
  float growth = 1;
  Range speed;
  Range direction{0, 360};
  /// Added to their velocity each second; bubbles have it upwards.
  Vec2 gravity{0, 0};
  /// The share of their speed that they lose each second.
  float drag = 0;
  /// How far they swing from side to side.
  float sway = 0;
  Range angle;
  Range spin;
  Color color = kWhite;
  /// The shares of their life in which they fade in and out.
  float fade_in = 0;
  float fade_out = .4f;
  bool additive = false;
  /// Whether they move with the emitter, instead of staying behind in the world.
  bool follows = false;
  /// Whether it begins as if it had been playing for a while.
  bool warm = false;
};

/// Emits particles. They are purely seen: it makes none when frames are not drawn.
class Particles final : public Drawable {
 public:
  /// One with a `rate` plays whenever it is enabled, until `Stop`; a plain burst waits for `Play`.
  explicit Particles(const ParticleStyle& style);

  void Play();
  /// Makes no more; those under way live out their lives.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    /// From the emitter's art units into the world, as it was when the particle was made.
    Transform space;
    Vec2 position;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    float sway_phase;
    float life;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void OnAnimate() override;
  Transform ArtSpace() const;
  /// One more, made in `space`: the emitter's art space as it is now.
  void Emit(const Transform& space);
  void Advance(float seconds);

  const ParticleStyle style_;
  Picture picture_;
  std::vector<Particle> particles_;
  bool playing_;
  float owed_ = 0;
  /// The share of their speed that they keep over a step of `kept_for_` seconds.
  float kept_for_ = -1;
  float speed_kept_ = 1;
};

/// One burst at a world position, on a child of `parent` that removes itself afterwards.
void Burst(const ParticleStyle& style, Object& parent, Vec2 position, Color tint = kWhite);

}  // namespace tilva
