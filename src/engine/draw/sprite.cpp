/*
 * Works out where a picture lies in its object's space and hands the painter quads or triangles
 * for the part that is filled. Drawing first settles the bounds, then takes one of three ways: a
 * sector, nine slices or a single quad. Straight fills are a rectangle that each quad is cut to,
 * while a clockwise fill needs triangles round the centre.
 */
#include "engine/draw/sprite.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/time/tween.h"

namespace tilva {

void Sprite::SetFill(float fill) { fill_ = std::clamp(fill, 0.f, 1.f); }

bool Sprite::IsSliced() const {
  const auto [left, top, right, bottom] = picture_.rims();
  return left + top + right + bottom > 0;
}

Rect Sprite::LocalBounds() const {
  const Rect rect = object().LocalRect();
  const Vec2 natural = picture_.size() * object().art_unit();
  if (rect.size() == Vec2{}) return {-object().pivot() * natural, (1.f - object().pivot()) * natural};
  if (!picture_ || fit_ == Fit::kStretch || IsSliced()) return rect;
  // For a 200 by 100 rectangle and a 100 by 100 picture, `room` is 2 and 1: fitting inside takes
  // 1, covering takes 2 and spills over above and below.
  const Vec2 room = rect.size() / natural;
  const float scale = fit_ == Fit::kInside ? std::min(room.x, room.y) : std::max(room.x, room.y);
  return Rect::Around(rect.centre(), natural * scale);
}

Rect Sprite::FilledPart(const Rect& whole) const {
  switch (fill_from_) {
    case FillFrom::kLeft:
      return {whole.min, whole.PointAt({fill_, 1})};
    case FillFrom::kRight:
      return {whole.PointAt({1 - fill_, 0}), whole.max};
    case FillFrom::kBottom:
      return {whole.min, whole.PointAt({1, fill_})};
    case FillFrom::kTop:
      return {whole.PointAt({0, 1 - fill_}), whole.max};
    case FillFrom::kClockwiseFromTop:
      // A rectangle cannot express a turn, so `Draw` sends a part-filled one to `DrawSector`
      // before it gets here.
      break;
  }
  return whole;
}

void Sprite::Draw(Painter& painter) {
  if (!picture_ && !plain_) return;
  const Rect bounds = LocalBounds();
  if (fill_from_ == FillFrom::kClockwiseFromTop && fill_ < 1) {
    DrawSector(painter, bounds);
  } else if (IsSliced()) {
    DrawSlices(painter, bounds, FilledPart(bounds));
  } else {
    DrawSlice(painter, bounds, Painter::kWholePicture, FilledPart(bounds));
  }
}

void Sprite::DrawSlices(Painter& painter, const Rect& bounds, const Rect& shown) const {
  const auto [left, top, right, bottom] = picture_.rims();
  const Vec2 low{left, bottom};
  const Vec2 high{right, top};
  // Rims that would not fit shrink on both axes alike, so that round corners stay round.
  const Vec2 room = bounds.size() / glm::max(low + high, Vec2{1, 1});
  // Rims of 20 and 20 in a width of 30 give 0.75, so each shrinks to 15 and they just meet. The
  // floor of 1 in `room` avoids dividing by zero on an axis without rims.
  const float scale = std::min({object().art_unit(), room.x, room.y});
  // Cell edges in object space, paired by index with the same edges as shares of the picture.
  const Vec2 cuts[] = {bounds.min, bounds.min + low * scale, bounds.max - high * scale, bounds.max};
  const Vec2 shares[] = {{0, 0}, low / picture_.size(), 1.f - high / picture_.size(), {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      DrawSlice(painter, cell(cuts), cell(shares), shown);
    }
  }
}

void Sprite::DrawSlice(Painter& painter, const Rect& rect, const Rect& part, const Rect& shown) const {
  const Rect cut = rect.Intersection(shown);
  if (cut.empty()) return;
  // Cuts the picture along with the rectangle instead of squeezing it: 40 of a width of 100 shows
  // the first 0.4 of `part`.
  const auto in_picture = [&](Vec2 point) { return part.PointAt((point - rect.min) / rect.size()); };
  painter.Quad(picture_.texture(), cut, {in_picture(cut.min), in_picture(cut.max)}, kWhite,
               Transform::Of({}, 0, flip_));
}

// One triangle for each eighth of a turn, since the rim is straight within it.
void Sprite::DrawSector(Painter& painter, const Rect& bounds) const {
  constexpr float kEighth = 45;
  // The flip mirrors round the object's origin, not the centre of the bounds, as it does for
  // quads.
  const auto corner = [&](Vec2 share) { return Painter::Corner{bounds.PointAt(share) * flip_, share}; };
  const auto on_rim = [&](float turned) {
    const Vec2 way = Direction(90 - turned);
    // Stretches the direction until its longer axis reaches half the square: at 45 degrees both
    // axes become 0.5, which is the corner.
    return corner(anchor::kCentre + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
  };
  const float end = 360 * fill_;
  // A fill of 0.3 ends at 108 degrees, with triangles to 45, 90 and 108; a fill of 0 draws none.
  for (float from = 0; from < end; from += kEighth) {
    const Painter::Corner corners[] = {corner(anchor::kCentre), on_rim(from),
                                       on_rim(std::min(from + kEighth, end))};
    painter.Polygon(picture_.texture(), corners);
  }
}

Sprite& AddSprite(Object& parent, std::string_view name, Picture picture) {
  return parent.AddChild(name).Add<Sprite>(std::move(picture));
}

// Both lambdas refer to the sprite, so it must be alive whenever they are called.
Tween& tween::Fill(Sprite& sprite, float to, float seconds) {
  return Value(
      sprite, to, seconds, [&sprite] { return sprite.fill(); },
      [&sprite](float value) { sprite.SetFill(value); });
}

}  // namespace tilva
