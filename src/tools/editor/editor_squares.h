#pragma once

#include "engine/core/math.h"
#include "engine/ui/pointer_target.h"

namespace tilva {

class BaseBuild;
class Sprite;

/// The square over a board cell: it tells the editor that the pointer is over it, and marks the cell's type.
class EditorGrid final : public PointerTarget {
 public:
  EditorGrid();

  /// 0 normal, 1 generator, 2 hole, 3 pass-through.
  void SetType(int n);
  void SetCoordinate(int x, int y) { coordinate = {x, y}; }
  /// The cell has a generate list, which a generator square marks apart.
  void LocalGenerate(bool on) { local = on; }

  Vec2i coordinate{0, 0};
  int type = 0;
  bool local = false;
  Ref<Object> generator;
  Ref<Object> localGenerate;
  Ref<Object> mask;

 private:
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerLeave(const PointerEvent&) override;
};

/// A square of the building map above the board.
class EditorBuildMapGrid final : public PointerTarget {
 public:
  EditorBuildMapGrid();

  void SetCoordinate(int x, int y) { coordinate = {x, y}; }

  Vec2i coordinate{0, 0};
  /// The building that covers it.
  Ref<BaseBuild> build;
  Ref<Sprite> sr;

 private:
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerLeave(const PointerEvent&) override;
};

}  // namespace tilva
