#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/draw/draw_list.h"

namespace tilva {

class Drawable;

/// Turns the tree of objects into a draw list. It keeps its buffers from frame to frame.
class SceneDrawer {
 public:
  const DrawList& Draw(const Object& root);

 private:
  /// What an object hands down to its children.
  struct Inherited {
    Sorting sorting;
    float alpha;
    Rect clip;
  };

  struct Item {
    Drawable* drawable;
    Inherited inherited;
    std::size_t tree_order;
  };

  void Collect(const Object& object, Inherited inherited);
  void CollectComponents(const Object& object, const Inherited& inherited);
  Rect OnScreen(const Object& object) const { return world_to_screen_.Bounds(object.WorldRect()); }

  Transform world_to_screen_;
  std::vector<Item> items_;
  std::vector<Rect> mask_;
  DrawList list_;
};

}  // namespace tilva
