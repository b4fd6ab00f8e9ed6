#pragma once

#include <span>

#include "engine/ui/pointer_target.h"

namespace tilva {

/// Keeps the active children of its object arranged by their rectangles, in their order. Their scale is
/// ignored, so that one may bounce in its place.
class Layout : public Component {
 public:
  /// Happens by itself late in every frame; call it to read places or sizes at once.
  void Arrange();

 protected:
  /// Moves `child` so that the top left corner of its rectangle lies at `corner`.
  static void Place(Object& child, Vec2 corner);
  /// Sets its object's length on one axis.
  void Resize(int axis, float length);
  /// The top left corner of a block of `size` that is aligned inside the padding.
  Vec2 CornerOf(Vec2 size, Vec2 align, Vec2 padding) const;

 private:
  void OnLateUpdate() override { Arrange(); }
  virtual void PlaceAll(std::span<Object* const> children) = 0;
};

/// How a `StackLayout` lines its children up.
struct StackOptions {
  /// `kVertical` runs down, `kHorizontal` to the right.
  Axes direction = Axes::kVertical;
  float spacing = 0;
  Vec2 padding{};
  /// Where the children lie in the rectangle, as an anchor.
  Vec2 align = anchor::kCentre;
  /// Whether the object takes the length of its children, as the content of a scroll view does.
  bool fits = false;
};

/// A row or a column.
class StackLayout final : public Layout {
 public:
  explicit StackLayout(const StackOptions& options = {}) : options(options) {}

  StackOptions options;

 private:
  void PlaceAll(std::span<Object* const> children) override;
};

/// How a `GridLayout` sizes and fills its cells.
struct GridOptions {
  int columns = 1;
  Vec2 cell{};
  Vec2 spacing{};
  Vec2 padding{};
  Vec2 align = anchor::kTop;
  /// Whether a row that is not full is centred, instead of beginning at the left.
  bool centres_rows = false;
  /// Whether the object takes the height of its rows.
  bool fits = false;
};

/// Rows of equal cells, from the top left; each child lies in the middle of its cell.
class GridLayout final : public Layout {
 public:
  explicit GridLayout(const GridOptions& options) : options(options) {}

  GridOptions options;

 private:
  void PlaceAll(std::span<Object* const> children) override;
};

}  // namespace tilva
