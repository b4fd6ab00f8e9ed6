/*
 * Wears the block down whatever the colour, and on its last hit fires an effect at the commonest
 * colour.
 */
#include "board_elements/colour_boxes/mystery_block.h"

#include <optional>

#include "board/developer.h"
#include "board/seams.h"
#include "board/specials/skill_blocks.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"

namespace tilva {

void MysteryBlock::ColorTrigger(int) {
  --hp;
  CountForGoal(*this);
  ShowSparkles(position());
  if (hp > 0) return Animate("Hit");
  // With no colour to be found the effect is left out, but the block still breaks.
  if (const std::optional<int> colour = CommonestColour(*masterCellMatrix)) {
    TheBoard().effects->Mystery(position(), coordinate, *colour);
  }
  ShowBreaking(position(), material::kLilac);
  Retire(*this);
  Destroy();
}

}  // namespace tilva
