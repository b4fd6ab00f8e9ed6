/*
 * Draws a band as one four-cornered shape for each pair of neighbouring points, and keeps such
 * points behind a moving object. A trail's newest point is at the front, so its start style lies
 * at the object. `times_` must change together with `points`, entry by entry.
 */
#include "engine/draw/line.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/time/game_time.h"

namespace tilva {

void Line::Draw(Painter& painter) {
  if (points.size() < 2) return;
  painter.UseWorldSpace();
  const int last = static_cast<int>(points.size()) - 1;
  // `side` is 0 for the band's right edge and 1 for its left.
  const auto corner = [&](int index, float side) {
    const float along = static_cast<float>(index) / last;
    // The way runs from the point before to the point after, so the two shapes that meet at a
    // point share its corners and leave no gap.
    const Vec2 way = Normalised(points[std::min(index + 1, last)] - points[std::max(index - 1, 0)]);
    const float offset = Lerp(style.start_width, style.end_width, along) * (side - .5f);
    return Painter::Corner{points[index] + Vec2{-way.y, way.x} * offset,
                           {along, side},
                           Lerp(style.start_color, style.end_color, along)};
  };
  for (int index = 0; index < last; ++index) {
    const Painter::Corner corners[] = {corner(index, 0), corner(index + 1, 0), corner(index + 1, 1),
                                       corner(index, 1)};
    painter.Polygon(style.picture.texture(), corners);
  }
}

void Trail::Clear() {
  points.clear();
  times_.clear();
}

void Trail::OnLateUpdate() {
  if (!IsDrawing()) return;
  while (!times_.empty() && times_.back() < GameTime() - seconds_) {
    points.pop_back();
    times_.pop_back();
  }
  const Vec2 position = object().WorldPosition();
  // An object at rest adds no repeated point, while the loop above still shortens its trail.
  if (!points.empty() && points.front() == position) return;
  points.insert(points.begin(), position);
  times_.insert(times_.begin(), GameTime());
}

}  // namespace tilva
