#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace tilva {

/// How a band through points looks. Widths are in world units.
struct BandStyle {
  /// Stretched along the band, its left edge at the start; none for plain colour.
  Picture picture;
  float start_width = .1f;
  float end_width = .1f;
  Color start_color = kWhite;
  Color end_color = kWhite;
};

/// A band through points of the world.
class Line : public Drawable {
 public:
  explicit Line(BandStyle band) : style(std::move(band)) {}

  void Draw(Painter& painter) override;

  BandStyle style;
  std::vector<Vec2> points;
};

/// A band that starts at its object and reaches back along the way that it came in the last `seconds`.
class Trail final : public Line {
 public:
  Trail(BandStyle band, float seconds) : Line(std::move(band)), seconds_(seconds) {}

  /// Forgets the way so far, as after a jump.
  void Clear();

 private:
  void OnEnable() override { Clear(); }
  void OnLateUpdate() override;

  float seconds_;
  /// When the object was at each of `points`.
  std::vector<double> times_;
};

}  // namespace tilva
