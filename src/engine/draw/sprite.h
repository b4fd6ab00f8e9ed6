#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace tilva {

/// Shows a picture, in the world or on a canvas. It covers its object's rectangle; on an object without a
/// size the picture has its own, round the object's pivot. A nine-slice stretches; any other picture keeps
/// its shape and fits inside, unless told otherwise.
class Sprite : public Drawable {
 public:
  /// How a picture takes to a rectangle of another shape.
  enum class Fit { kInside, kStretch, kCover };
  /// Where a part-filled picture begins.
  enum class FillFrom { kLeft, kRight, kBottom, kTop, kClockwiseFromTop };

  explicit Sprite(Picture picture = {}) : picture_(std::move(picture)) {}
  /// A plain rectangle of colour.
  explicit Sprite(Color color) : plain_(true) { SetColor(color); }

  /// With no picture nothing is shown.
  const Picture& picture() const { return picture_; }
  void SetPicture(Picture picture) { picture_ = std::move(picture); }
  void SetFit(Fit fit) { fit_ = fit; }
  void SetFlip(bool x, bool y = false) { flip_ = {x ? -1 : 1, y ? -1 : 1}; }

  /// The share of it that is shown, from 0 to 1.
  float fill() const { return fill_; }
  void SetFill(float fill);
  void SetFillFrom(FillFrom from) { fill_from_ = from; }

  /// What it covers, in its object's space.
  Rect LocalBounds() const;

  void Draw(Painter& painter) override;

 private:
  bool IsSliced() const;
  Rect FilledPart(const Rect& whole) const;
  void DrawSlices(Painter& painter, const Rect& bounds, const Rect& shown) const;
  void DrawSlice(Painter& painter, const Rect& rect, const Rect& part, const Rect& shown) const;
  void DrawSector(Painter& painter, const Rect& bounds) const;

  Picture picture_;
  Vec2 flip_{1, 1};
  float fill_ = 1;
  FillFrom fill_from_ = FillFrom::kLeft;
  Fit fit_ = Fit::kInside;
  bool plain_ = false;
};

/// A new child of `parent` that shows `picture`.
Sprite& AddSprite(Object& parent, std::string_view name, Picture picture);

namespace tween {

Tween& Fill(Sprite& sprite, float to, float seconds);

}  // namespace tween
}  // namespace tilva
