/*
 * Picks a level's backdrop by tens of the selected level and, when the game is drawing, adds the
 * far and near water to the same object.
 */
#include "legacy_board/core/game_bg.h"

#include "engine/core/object.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"
#include "foundation/player/user_data.h"
#include "foundation/scenery/water.h"

namespace tilva::legacy {
namespace {

constexpr int kLevelsPerBackdrop = 10;

}  // namespace

GameBg::GameBg()
    : bgs{"home/backdrops/coral_garden", "home/backdrops/kelp_village", "home/backdrops/sunken_temple",
          "home/backdrops/frozen_bay",   "home/backdrops/glowing_deep", "home/backdrops/pirate_cove"} {}

void GameBg::OnCreate() {
  const int level = std::max(0, UserData::DB_SelectLevel.Get());
  // Levels 0 to 9 give index 0 and 10 to 19 index 1; the remainder wraps level 60 back to 0.
  bg = AddSprite(object(), "backdrop", bgs[static_cast<size_t>(level / kLevelsPerBackdrop) % bgs.size()]);
  bg->object().SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom);
  if (!IsDrawing()) return;
  AddFarWater(object(), Sunlight::kShallow);
  AddNearWater(object());
}

}  // namespace tilva::legacy
