/*
 * Angles, curves and transforms in the plane, with the degenerate cases settled so that none
 * divides by zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace tilva {
namespace {

constexpr float kNoLength = 1e-5f;

}  // namespace

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * (180 / kPi); }

Vec2 Normalised(Vec2 vector) {
  const float length = glm::length(vector);
  return length > kNoLength ? vector / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  // The test for zero matters when the step is negative, as the first comparison then fails even
  // at the goal.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Vec2 Bezier(Vec2 start, Vec2 control, Vec2 end, float t) {
  return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

Vec2 Bezier(Vec2 start, Vec2 first_control, Vec2 second_control, Vec2 end, float t) {
  return Lerp(Bezier(start, first_control, second_control, t), Bezier(first_control, second_control, end, t),
              t);
}

Vec2 CatmullRom(std::span<const Vec2> points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  const float along = t * last;
  // At t = 1 with four points, along is 3 but the span stays 2, so the curve ends at 1 within the
  // last span. There must be at least one point.
  const int span = std::clamp(static_cast<int>(along), 0, std::max(last - 1, 0));
  const Vec2 start = point(span);
  const Vec2 end = point(span + 1);
  return Bezier(start, start + (end - point(span - 1)) / 6.f, end - (point(span + 2) - start) / 6.f, end,
                along - span);
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  // Without rotation the axes are exact, with no rounding from the cosine and sine.
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 half = rect.size() / 2.f;
  // Absolute values give the furthest reach either way: a 4 by 2 rectangle turned by 90 degrees
  // reaches (1, 2), so its bounds are 2 by 4.
  const Vec2 reach = glm::abs(x_axis * half.x) + glm::abs(y_axis * half.y);
  return Rect::Around(Point(rect.centre()), reach * 2.f);
}

Transform Transform::Inverse() const {
  const float area = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (area == 0) return {Vec2{}, Vec2{}, Vec2{}};
  Transform inverse{Vec2{y_axis.y, -x_axis.y} / area, Vec2{-y_axis.x, x_axis.x} / area};
  // Needs the inverted axes: with scale 2 and origin (4, 0) it becomes (-2, 0).
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace tilva
