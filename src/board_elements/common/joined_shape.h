#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/object.h"

namespace tilva {

class Sprite;

/// One square of a shape that flows into its like round it, drawn as four quarters.
class JoinedShape {
 public:
  /// Whether squares that touch only at a corner are drawn with a link between them.
  enum class Diagonals { kApart, kLinked };

  /// The quarters are the pictures "elements/STEM_outer", "_inside", "_across", "_upright", "_inner" and
  /// "_link".
  JoinedShape(Object& parent, std::string_view stem, Diagonals diagonals);

  /// `joins` tells whether the square that far away belongs to the shape.
  void Draw(const std::function<bool(Vec2i offset)>& joins);

 private:
  struct Quarter {
    Ref<Sprite> face;
    Ref<Object> link;
    std::string_view shape;
  };

  std::string_view stem_;
  std::array<Quarter, 4> quarters_;
};

}  // namespace tilva
