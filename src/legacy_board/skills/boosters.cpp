// The boosters that act on the board: the two brushes and the hammer.
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

constexpr float kBrushStart = 0.1f;
constexpr float kRowBrushLead = 0.05f;
constexpr float kBrushStep = 0.075f;
constexpr float kHammerDelay = 0.8f;

void SetBoosterRunning(LegacyLevel& level, bool running) { level.gameManager->propsSkillIng = running; }

}  // namespace

// Clears a row (isL) or a column through the tapped piece. The pieces are chosen before the effect
// starts and then removed one at a time. The running flag is raised first and lowered on both ways
// out; an exit that left it raised would keep the booster marked as in use.
Sequence SkillManager::Skill_LittleHV_PropsSkillUse(Ref<Obj> obj1, bool isL) {
  SetBoosterRunning(ownLevel(), true);
  if (!obj1) {
    SetBoosterRunning(ownLevel(), false);
    co_return;
  }
  obj1->data.objState = ObjState::WaitRemove;
  AudioManage::PlayME("skill_combo");
  // Noted before the wait, because the effect and the recoil need the cell even if the piece has
  // gone by then.
  const Vec2i p{obj1->data.row(), obj1->data.col()};
  co_await Seconds(kBrushStart);
  std::vector<Ref<Obj>> hits;
  if (obj1) {
    const Ulti::Pieces line = isL ? Ulti::GetObjLittleH_PropsSkill(ownLevel(), *obj1)
                                  : Ulti::GetObjLittleV_PropsSkill(ownLevel(), *obj1);
    Ulti::Pieces chosen = Ulti::RemoveState(line);
    // The tapped piece is hit with the others; appended, a tapped obstacle is hit twice, as the game always
    // had it.
    chosen.push_back(obj1.get());
    SetDownAffect(chosen, {p});
    hits.assign(chosen.begin(), chosen.end());
  }
  const Size size = ownLevel().levelManager->GribVisibleSize;
  // The effect's two points: a lies in the tapped row and b in the tapped column.
  const Vec2 a = DataManager::GetPositionByRowCol(ownLevel(), p.x, isL ? 0 : size.width);
  const Vec2 b = DataManager::GetPositionByRowCol(ownLevel(), size.height, p.y);
  ObjDeviationAnim_Hv(p, isL);
  FxGeneration& fx = *ownLevel().fxGeneration;
  isL ? fx.Fx_PropsH_Skill(a, b) : fx.Fx_PropsV_Skill(a, b);
  AudioManage::Play3DME("prop_brush");
  if (isL) {
    co_await Seconds(kRowBrushLead);
    // The tapped piece was appended last, so turning the list round makes it the first to go in a
    // row; in a column it stays last.
    std::reverse(hits.begin(), hits.end());
  }
  SteadyPace pace(kBrushStep);
  for (const Ref<Obj>& piece : hits) {
    co_await pace.Next();
    // What has gone since it was chosen, or come out of the pool elsewhere, is passed over.
    if (piece && piece->IsOnBoard()) RemoveObj(piece.get(), nullptr, SkillType::X_SKILL, "0");
  }
  AudioManage::Play3DME("prop_brush");
  co_await EndOfFrame();
  TriggerSkillEnd();
  SetBoosterRunning(ownLevel(), false);
}

Sequence SkillManager::Skill_PointRemove(Ref<Obj> obj) {
  AudioManage::Play3DME("prop_hammer");
  SetBoosterRunning(ownLevel(), true);
  if (obj) ownLevel().fxGeneration->Fx_PropsPointRemove_Skill(obj->object().LocalPosition());
  co_await Seconds(kHammerDelay);
  // The piece may have gone during the 0.8 seconds of the hammer's effect, so it is tested again.
  // The drop check below is asked for either way, and the flag is lowered.
  if (obj && obj->IsOnBoard()) RemoveObj(obj.get(), nullptr, SkillType::X_SKILL, "0");
  co_await EndOfFrame();
  ownLevel().dropManager->StartDetectDrop(false);
  SetBoosterRunning(ownLevel(), false);
}

}  // namespace tilva::legacy
