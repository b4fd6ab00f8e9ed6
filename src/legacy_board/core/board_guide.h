#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_static.h"

namespace tilva::legacy {

class Obj;

/// What a tutorial step shows, read from the number that the tutorial gives the step.
enum class GuideStep : uint8_t {
  /// A step of text alone, and any number that the tutorial does not use.
  Text,
  /// A swap to make, shown by the hand.
  Swap,
  /// Cells to tap, lit.
  TapCells,
  /// The level's goals.
  Goals,
  /// One of the boosters below the board.
  Booster,
  /// The cells on which to use a booster, lit.
  BoosterOnBoard,
};

/// The mark of a cell in a step's grid. Any mark but `None` lights its cell.
enum class GuideMark : int {
  None = 0,
  /// The cell to tap, or to use the booster on.
  Tap = 1,
  /// A piece of the guided swap.
  Swap = 2,
};

/// What the board asks of a level's tutorial, while it shows: which touches and swaps go through, and the
/// moves that take it on. `GuideUI` is the tutorial.
class BoardGuide : public Component {
 public:
  static inline bool& isGuideIng = GameStatic(false);

  /// The step shown, from 1, and what it shows.
  int stepNumber = 1;
  GuideStep GuideType = GuideStep::Text;
  /// The booster that a booster step shows, from 0.
  int guideBooster = -1;
  /// The pieces of the step's guided swap, while it shows one.
  Ref<Obj> game1, game2;

  /// The mark of a step's cell, `None` where the step has no grid or the cell is off it.
  virtual GuideMark CellMark(int row, int col) const = 0;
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
