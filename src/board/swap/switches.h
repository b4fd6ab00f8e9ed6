#pragma once

#include "engine/core/component.h"

namespace tilva {

class Cell;
class GravityBlock;

/// One swap: `a` moves from `ca` to `cb`, and `b`, if there is one, the other way. Two special pieces
/// combine; otherwise both run their landing test, and return when that does nothing.
class Switches final : public Component {
 public:
  Switches(Cell& from, Cell& onto);

 private:
  void OnUpdate() override;
  void Slide(float share);
  void Arrive();
  void TurnBack();
  void ArriveBack();
  void End();

  Ref<Cell> ca;
  Ref<Cell> cb;
  Ref<GravityBlock> a;
  Ref<GravityBlock> b;
  float t = 0;
  bool back = false;
  /// Both are special pieces, and only `a` moves.
  bool btoa = false;
};

}  // namespace tilva
