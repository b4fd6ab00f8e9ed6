#pragma once

#include "board/specials/skills.h"

namespace tilva {

class Cell;

/// The hammer booster, which strikes one square. The board is locked while it swings.
class HammerSkill final : public Skills {
 public:
  void Initialize(Cell& square);

 private:
  Sequence Swing(Ref<Cell> who);
};

}  // namespace tilva
