/*
 * Keeps the enabled boxes in the order of their enabling and tests queries against them one by
 * one. A point query is a segment of no length, so both kinds share one path. World boxes are
 * worked out anew for each query and so follow moving objects.
 */
#include "engine/input/hit_box.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_static.h"

namespace tilva {
namespace {

auto& enabled_boxes = GameStatic<std::vector<HitBox*>>();

/// The share of `way` after which it enters `box`.
std::optional<float> Entry(Vec2 from, Vec2 way, const Rect& box) {
  float enters = 0;
  float leaves = 1;
  for (const int axis : {0, 1}) {
    // Without movement on this axis there is nothing to divide by; the start must already lie
    // within the box.
    if (way[axis] == 0) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    // From 0 with a way of 10, a box from 2 to 4 is entered at 0.2 and left at 0.4.
    const float at_min = (box.min[axis] - from[axis]) / way[axis];
    const float at_max = (box.max[axis] - from[axis]) / way[axis];
    enters = std::max(enters, std::min(at_min, at_max));
    leaves = std::min(leaves, std::max(at_min, at_max));
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace

HitBox* HitBox::AtPoint(Vec2 point, std::uint32_t mask) { return OnSegment(point, point, mask); }

HitBox* HitBox::OnSegment(Vec2 from, Vec2 to, std::uint32_t mask) {
  HitBox* nearest = nullptr;
  float nearest_entry = 0;
  for (HitBox* box : enabled_boxes) {
    if ((MaskOf(box->layer_) & mask) == 0) continue;
    const std::optional<float> entry = Entry(from, to - from, box->WorldBox());
    // Strictly less, so the box enabled first wins a tie.
    if (entry && (nearest == nullptr || *entry < nearest_entry)) {
      nearest = box;
      nearest_entry = *entry;
    }
  }
  return nearest;
}

Rect HitBox::WorldBox() const {
  return box_.empty() ? object().WorldRect() : object().WorldTransform().Bounds(box_);
}

void HitBox::OnEnable() { enabled_boxes.push_back(this); }

void HitBox::OnDisable() { std::erase(enabled_boxes, this); }

}  // namespace tilva
