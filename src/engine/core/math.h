#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <span>

namespace tilva {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// The unit vector at `degrees`, counter-clockwise from the x axis.
Vec2 Direction(float degrees);
/// The angle of `vector` in degrees, from -180 to 180.
float AngleOf(Vec2 vector);
/// The unit vector along `vector`, or zero when it has no length to speak of.
Vec2 Normalised(Vec2 vector);
/// `from`, moved by `step` towards `to` but not past it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

Vec2 Bezier(Vec2 start, Vec2 control, Vec2 end, float t);
Vec2 Bezier(Vec2 start, Vec2 first_control, Vec2 second_control, Vec2 end, float t);
/// The point at `t` (0 to 1) of the smooth curve through all of `points`.
Vec2 CatmullRom(std::span<const Vec2> points, float t);

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  float area() const { return empty() ? 0 : size().x * size().y; }
  /// The point at `share` of the width and height.
  Vec2 PointAt(Vec2 share) const { return min + size() * share; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  bool operator==(const Rect&) const = default;
};

/// Takes points from one space into another: where its axes and its origin land.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns counter-clockwise, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
  Vec2 Point(Vec2 point) const { return origin + Vector(point); }
  /// The upright rectangle round the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  /// The way back. A transform that flattens its space has none, and gives one that maps all to zero.
  Transform Inverse() const;

  friend Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.Vector(inner.x_axis), outer.Vector(inner.y_axis), outer.Point(inner.origin)};
  }
};

}  // namespace tilva
