#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace tilva {

/// A box that queries can find while it is enabled and its object active.
class HitBox final : public Component {
 public:
  /// On `layer` (0 to 31). `size` and `offset` are in the object's space; with no size it is the object's
  /// rectangle.
  explicit HitBox(int layer, Vec2 size = {}, Vec2 offset = {})
      : layer_(layer), box_(Rect::Around(offset, size)) {}

  static constexpr std::uint32_t MaskOf(int layer) { return 1u << layer; }

  /// Of the boxes on the layers of `mask` at a world point, the one enabled first; or null.
  static HitBox* AtPoint(Vec2 point, std::uint32_t mask);
  /// The first box on the way from `from` to `to`; or null. A segment that starts inside a box hits it.
  static HitBox* OnSegment(Vec2 from, Vec2 to, std::uint32_t mask);

  Rect WorldBox() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int layer_;
  Rect box_;
};

}  // namespace tilva
