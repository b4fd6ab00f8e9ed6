#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/draw/draw_list.h"

namespace tilva {

/// What one drawable draws with: it takes shapes in the drawable's own space into the draw list, clipped.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    /// From the picture's bottom left corner, 0 to 1.
    Vec2 uv;
    Color color = kWhite;
  };

  struct Settings {
    Transform local_to_screen;
    Transform world_to_screen;
    Color tint;
    Blend blend = Blend::kNormal;
    /// Nothing is drawn outside `clip`, nor, if it is `masked`, outside the rectangles of `mask`.
    Rect clip;
    bool masked = false;
    std::span<const Rect> mask;
  };

  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  Painter(DrawList& list, const Settings& settings) : list_(list), settings_(settings) {}

  /// From here on, positions are in the world.
  void UseWorldSpace() { settings_.local_to_screen = settings_.world_to_screen; }
  void SetBlend(Blend blend) { settings_.blend = blend; }

  /// Whether any of `rect` lies within the clip.
  bool Shows(const Rect& rect) const {
    return !settings_.local_to_screen.Bounds(rect).Intersection(settings_.clip).empty();
  }

  /// The `part` of `texture` over `rect`, which is first put through `place`.
  void Quad(const Texture* texture, const Rect& rect, const Rect& part = kWholePicture, Color color = kWhite,
            const Transform& place = {});
  /// A convex shape of up to eight corners.
  void Polygon(const Texture* texture, std::span<const Corner> corners);

 private:
  struct Shape;

  bool LiesWithinMask(const Rect& bounds) const;
  void Emit(const Texture* texture, const Shape& shape);

  DrawList& list_;
  Settings settings_;
};

}  // namespace tilva
