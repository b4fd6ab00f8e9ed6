/*
 * Places objects relative to their parents. `position_` is an offset from a point on the parent's
 * rectangle and `extra_size_` an addition to the stretched share of its size, so both results
 * follow the parent as it changes. Setters store a value and mark the subtree;
 * `UpdateWorldTransform` rebuilds `world_` from the parent's and clears the mark.
 */
#include "engine/core/object.h"

namespace tilva {

Vec2 Object::LocalPosition() const { return AnchorPoint() + position_; }

Object& Object::SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }

// Flattened, like `UpdateWorldTransform`: a `Vec2` passes between functions through memory, which stalls.
[[gnu::flatten]] Object& Object::SetWorldPosition(Vec2 position) {
  if (parent_ == nullptr) return SetLocalPosition(position);
  const Transform& above = parent_->WorldTransform();
  // The usual case on the board, and exact: a piece put on its cell is then on it to the last bit.
  const bool only_shifts = above.x_axis == Vec2{1, 0} && above.y_axis == Vec2{0, 1};
  return SetLocalPosition(only_shifts ? position - above.origin : above.Inverse().Point(position));
}

Object& Object::SetAnchoredPosition(Vec2 position) {
  position_ = position;
  return MarkMoved();
}

Object& Object::SetScale(Vec2 scale) {
  scale_ = scale;
  return MarkMoved();
}

Object& Object::SetRotation(float degrees) {
  rotation_ = degrees;
  return MarkMoved();
}

Vec2 Object::Size() const { return StretchedSize() + extra_size_; }

// Stores only the difference from the stretched size, so a later change of anchors alters the
// result: set the anchors first.
Object& Object::SetSize(Vec2 size) {
  extra_size_ = size - StretchedSize();
  return MarkMoved();
}

Object& Object::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
  return MarkMoved();
}

Object& Object::Stretch(Vec2 margin) {
  extra_size_ = -2.f * margin;
  // Makes up for a pivot off centre: with pivot 0 and margin 10, `extra_size_` is -20 and the
  // offset 10, so both edges lie 10 inside the parent.
  position_ = (pivot_ - anchor::kCentre) * extra_size_;
  return SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
}

Object& Object::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return MarkMoved();
}

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.f - pivot_) * size};
}

Vec2 Object::AnchorPoint() const {
  if (parent_ == nullptr) return {};
  // With both anchors at 1, the parent's pivot at .5 and its width 200, the share is .5 and the
  // point lies 100 from the parent's origin.
  const Vec2 share = anchor_min_ + (anchor_max_ - anchor_min_) * pivot_ - parent_->pivot_;
  return share == Vec2{} ? share : share * parent_->Size();
}

Vec2 Object::StretchedSize() const {
  if (parent_ == nullptr || anchor_min_ == anchor_max_) return {};
  return (anchor_max_ - anchor_min_) * parent_->Size();
}

Object& Object::MarkMoved() {
  // Everything under a marked object is marked already.
  if (moved_) return *this;
  moved_ = true;
  // Several changes before the next update count as one move.
  ++moves_;
  for (Object* child : children_) child->MarkMoved();
  return *this;
}

[[gnu::flatten]] void Object::UpdateWorldTransform() const {
  Transform local{{scale_.x, 0}, {0, scale_.y}, LocalPosition()};
  if (rotation_ != 0) local = Transform::Of(local.origin, rotation_, scale_);
  world_ = parent_ ? parent_->WorldTransform() * local : local;
  moved_ = false;
}

}  // namespace tilva
