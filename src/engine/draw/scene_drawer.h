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
  };

  /// Items next to each other in tree order that share a sorting. There are far fewer of these than items,
  /// and they are sorted in place of them.
  struct Run {
    Sorting sorting;
    std::size_t first;
    std::size_t count;
  };

  void Collect(const Object& object, Inherited inherited);
  void CollectComponents(const Object& object, const Inherited& inherited);
  void AddItem(Drawable& drawable, const Inherited& inherited);
  void DrawItem(const Item& item);
  /// Measures how far `drawable` went since the frame drawn before: `at` is its object's rectangle on the
  /// screen.
  void NoteMotion(Drawable& drawable, const Rect& at);
  Rect OnScreen(const Object& object) const { return world_to_screen_.Bounds(object.WorldRect()); }

  Transform world_to_screen_;
  std::vector<Item> items_;
  std::vector<Run> runs_;
  std::vector<Rect> mask_;
  DrawList list_;
};

}  // namespace tilva
