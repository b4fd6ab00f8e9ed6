#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_static.h"

namespace tilva::legacy {

class Obj;

/// What the board asks of a level's tutorial, while it shows: which touches and swaps go through, and the
/// moves that take it on. `GuideUI` is the tutorial.
class BoardGuide : public Component {
 public:
  static inline bool& isGuideIng = GameStatic(false);

  /// The step shown, from 1, and its type.
  int stepNumber = 1;
  std::string GuideType;
  /// The pieces of the step's guided swap, while it shows one.
  Ref<Obj> game1, game2;

  /// The text of a step's cell, "0" where the step has no grid or the cell is off it.
  virtual std::string CellMark(int row, int col) const = 0;
  /// Whether a touch on the cell goes through while a step shows: only on a cell marked for the swap, or
  /// on one marked for the booster in a booster step. A step without a grid takes no touch on the board.
  virtual bool TakesTouch(int row, int col) const = 0;
  /// Whether a guided swap may end on the cell: with a grid, only on one marked for the swap.
  virtual bool TakesSwapTo(int row, int col) const = 0;

  virtual void ClickNextStep() = 0;
  /// Hides the hand, and shows the next step a moment later.
  virtual Sequence Wait() = 0;
  virtual void ClearGridHightLayer() = 0;
};

}  // namespace tilva::legacy
