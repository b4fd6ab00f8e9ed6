#include "legacy_board/screen/shuffle_panel.h"

#include "foundation/kit/dialog.h"
#include "foundation/kit/kit.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "meta/cat/cat_tasks.h"

namespace tilva::legacy {
namespace {

constexpr PropsSkillType kShuffle = PropsSkillType::PropsSkill_3;

/// The panel opens over the level's scene, outside its tree, also from the debug panel, which has no level
/// to hand it: here it finds the level in play.
LegacyLevel& LevelInPlay() { return TheLevel(); }

}  // namespace

void Skill4Panel::BuildView() {
  const kit::Dialog dialog(*this, Text("Shuffle"), {860, 760});
  dialog.CloseButton();
  const MyResources* art = LevelInPlay().myResources;
  const Picture icon = art ? art->GetRewardPropsSkillSprite(kShuffle) : Picture();
  dialog.Icon(icon, 220).At(0, 130);
  dialog.Paragraph(Text("Mixes up the pieces on the board."), {720, 140}).At(0, -70);
  dialog.Button("ok", Text("Shuffle"), {this, &Skill4Panel::ClickOKUseSKill}).At(0, -250);
}

void Skill4Panel::ClickOKUseSKill() {
  LegacyLevel& level = LevelInPlay();
  if (!level.gameUI || !level.objGeneration) return;
  // While an effect or a colour-bomb job still runs the board refuses the shuffle, and the booster is kept.
  if (level.objGeneration->xipai()) {
    if (UserData::DB_SelectLevel.Get() != UserData::GetPropsOpenLevel(kShuffle))
      UserData::DB_PropsSkill(kShuffle, true, -1);
    if (CatTaskManager::instance) CatTaskManager::instance->UseProp();
  }
  level.gameUI->CloseLastPropsSkill();
  if (level.gameManager) level.gameManager->ClearSelect();
  Close();
}

}  // namespace tilva::legacy
