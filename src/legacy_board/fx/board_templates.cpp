#include "legacy_board/fx/board_templates.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "legacy_board/core/curtain.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/fx/cover_breaks.h"
#include "legacy_board/fx/removal_bursts.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

/// The water's sway to each side, in cells, and the time of one way.
constexpr float kSway = 0.12f;
constexpr float kSwaySeconds = 1.6f;

/// One copy of the water's cell for each column, centred on the board, that sways from side to side.
void BuildWave(const LegacyLevel& level, Object& made) {
  const int columns = level.levelManager->GribVisibleSize.width;
  Object& band = made.AddChild("band");
  const float first = DataManager::GetPositionByRowCol(level, 0, 0).x;
  for (int col = 0; col < columns; ++col) {
    AddSprite(band, "wave", Picture("legacy/wave"))
        .object()
        .SetScale(DataManager::gridSize)
        .SetLocalPosition({first + static_cast<float>(col) * DataManager::gridGap, 0});
  }
  band.SetLocalPosition({-kSway * DataManager::gridGap, 0});
  tween::MoveLocal(band, {kSway * DataManager::gridGap, 0}, kSwaySeconds)
      .WithEase(Ease::kInOutCubic)
      .Repeating(Tween::Repeat::kThereAndBack);
}

}  // namespace

void FillBoardTemplates(const LegacyLevel& level, MyResources& art) {
  art.h_Wave = [&level](Object& made) { BuildWave(level, made); };
  art.topChuangLianPrefab = [](Object& made) { made.Add<Fx_ChuangLian>(); };
  art.top_Anims = CoverBreakTemplates();
  art.obj_Anims = RemovalBurstTemplates(art);
}

}  // namespace tilva::legacy
