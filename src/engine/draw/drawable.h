#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace tilva {

class Painter;
class Tween;

/// A component that is seen while it is enabled. Its object gives it its place, its sorting and its alpha.
class Drawable : public Component {
 public:
  /// Multiplies what it draws.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Whether it lights up what is behind it instead of covering it.
  bool additive() const { return additive_; }
  void SetAdditive(bool additive) { additive_ = additive; }

  /// Whether it shows only inside the `SpriteMask`s.
  bool masked() const { return masked_; }
  void SetMasked(bool masked) { masked_ = masked; }

  virtual void Draw(Painter& painter) = 0;

  /// Where its object's rectangle was when it was last drawn, in the virtual screen, and in which frame.
  struct Drawn {
    Rect at;
    std::int64_t frame = -1;
  };
  Drawn& drawn() { return drawn_; }
  /// It went where it is at once, as a drifting cloud that wraps to the other side does: that is no motion
  /// to draw every frame for.
  void Jumped() { drawn_ = {}; }

 protected:
  Drawable() : Component(DrawRole::kDrawable) {}

 private:
  Color color_ = kWhite;
  bool additive_ = false;
  bool masked_ = false;
  Drawn drawn_;
};

/// Its object's rectangle is an opening through which masked drawables show. Openings must not overlap.
class SpriteMask final : public Component {
 public:
  SpriteMask() : Component(DrawRole::kMask) {}
};

/// Whether frames are being drawn. When they are not, skip what is purely seen; nothing else may differ.
bool IsDrawing();
void SetDrawing(bool drawing);

/// While the game is left alone, what only drifts slowly, as the water's light and the kelp, shows a new pose
/// once every this many frames, all of it in the same frame, so that the frames drawn between leave most of
/// the window as it was. The pose shown is always that of a moment of the game's own clock.
inline constexpr int kFramesBetweenSlowPoses = 6;
/// Whether slow poses are held between those frames; off, they follow every frame.
void SetSlowPosesHeld(bool held);
bool AreSlowPosesHeld();
/// The game time whose pose what drifts slowly shows in this frame.
double SlowPoseTime();

namespace tween {

Tween& Fade(Drawable& drawable, float alpha, float seconds);

}  // namespace tween
}  // namespace tilva
