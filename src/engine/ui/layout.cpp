/*
 * Places an object's children in a stack or a grid. `Arrange` lets the children's own layouts go
 * first, then hands the active children to `PlaceAll`. That measures the content, resizes the
 * object if asked, and only then asks `CornerOf` where the content starts, because the corner
 * depends on the object's new size. Heights grow upwards, so going down means subtracting.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace tilva {

void Layout::Arrange() {
  // A copy, so dropping children here leaves the object's own list alone. Those dropped take up no
  // room.
  std::vector<Object*> children = object().children();
  std::erase_if(children,
                [](const Object* child) { return !child->IsActive() || child->IsBeingDestroyed(); });
  // A child that fits its own children must know its size first.
  for (const Object* child : children) {
    Layout* inner = child->Get<Layout>();
    if (inner != nullptr && inner->IsEnabled()) inner->Arrange();
  }
  PlaceAll(children);
}

void Layout::Place(Object& child, Vec2 corner) {
  // Works wherever the child's origin lies in its rectangle: if its top left is at (-5, 5), a
  // corner of (0, 0) puts it at (5, -5).
  const Vec2 position = corner - child.LocalRect().PointAt(anchor::kTopLeft);
  if (position != child.LocalPosition()) child.SetLocalPosition(position);
}

void Layout::Resize(int axis, float length) {
  Vec2 size = object().Size();
  if (size[axis] == length) return;
  size[axis] = length;
  object().SetSize(size);
}

Vec2 Layout::CornerOf(Vec2 size, Vec2 align, Vec2 padding) const {
  const Rect whole = object().LocalRect();
  const Rect inner{whole.min + padding, whole.max - padding};
  // Lines up the same relative point of content and room: centred content of 4 by 2 starts 2 to
  // the left of the middle and 1 above it.
  return inner.PointAt(align) + (anchor::kTopLeft - align) * size;
}

void StackLayout::PlaceAll(std::span<Object* const> children) {
  const int axis = options.direction == Axes::kHorizontal ? 0 : 1;
  // Starts one spacing short because each child adds one. Children of 10 and 20 with a spacing of
  // 5 give 35.
  float length = children.empty() ? 0 : -options.spacing;
  for (const Object* child : children) length += child->Size()[axis] + options.spacing;
  if (options.fits) Resize(axis, length + 2 * options.padding[axis]);

  float passed = 0;
  for (Object* child : children) {
    Vec2 lane = child->Size();
    // As long as the whole stack but as wide as this child, so the stack is aligned as one block
    // along its direction and each child by itself across it.
    lane[axis] = length;
    Vec2 corner = CornerOf(lane, options.align, options.padding);
    corner[axis] += axis == 0 ? passed : -passed;
    Place(*child, corner);
    passed += child->Size()[axis] + options.spacing;
  }
}

void GridLayout::PlaceAll(std::span<Object* const> children) {
  const int count = static_cast<int>(children.size());
  const int columns = std::max(options.columns, 1);
  const Vec2 pitch = options.cell + options.spacing;
  // Rows are rounded up: 7 children in 3 columns need 3. The gap after the last cell is taken off,
  // and the maximum keeps an empty grid from getting a negative height.
  const Vec2 size =
      glm::max(Vec2{columns, (count + columns - 1) / columns} * pitch - options.spacing, Vec2{});
  if (options.fits) Resize(1, size.y + 2 * options.padding.y);

  const Vec2 first = CornerOf(size, options.align, options.padding);
  for (int index = 0; index < count; ++index) {
    const int row = index / columns;
    // Empty cells in the child's row, 0 for a full one. With 7 children in 3 columns the last row
    // lacks 2, so its child moves right by one cell.
    const int missing = options.centres_rows ? std::max((row + 1) * columns - count, 0) : 0;
    const Vec2 cell = Vec2{index % columns + missing / 2.f, row} * pitch;
    // Centres the child in its cell, whatever its own size.
    const Vec2 offset = cell + (options.cell - children[index]->Size()) / 2.f;
    Place(*children[index], first + Vec2{offset.x, -offset.y});
  }
}

}  // namespace tilva
