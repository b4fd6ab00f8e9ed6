// Two specials swapped together: lines and bombs.
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/combination_steps.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

constexpr float kCell = DataManager::gridSize;
/// A line and a bomb: the blast shows, its neighbours recoil, and then its six lines go.
constexpr float kBlastLead = 0.3f;
// Together with the lead this puts the six lines half a second after the blast.
constexpr float kBlastSettle = 0.2f;

Vec2i CellOf(const Obj& piece) { return {piece.data.row(), piece.data.col()}; }

using combination::Direction;
using combination::Lift;
using combination::RemoveAs;

/// Where a line of the line and bomb combination shows its blast: its floor cell, or beside the centre.
std::pair<Vec2, Vec2i> LineStart(LegacyLevel& level, Vec2 centre, Vec2i cell, Vec2 step) {
  // The cell is returned even when it lies off the board or has no floor; only the position is
  // then worked out from the centre. For a bomb in row 0, the line of row -1 starts one cell below
  // the centre.
  if (Ulti::OnBoard(level, cell.x, cell.y)) {
    if (const auto* floor = level.gridGeneration->floorObjArray.Find(cell.x, cell.y); floor && *floor) {
      return {(*floor)->object().WorldPosition(), cell};
    }
  }
  return {centre + step, cell};
}

}  // namespace

void SkillManager::TriggerSkill_4(Obj& obj1, Obj& obj2) {
  Combine(obj1, obj2, &SkillManager::Skill_LittleHV);
}
void SkillManager::TriggerSkill_5(Obj& obj1, Obj& obj2) { Combine(obj1, obj2, &SkillManager::Skill_BigHV); }
void SkillManager::TriggerSkill_6(Obj& obj1, Obj& obj2) {
  Combine(obj1, obj2, &SkillManager::Skill_Big_Tian);
}
void SkillManager::Combine(Obj& obj1, Obj& obj2, Sequence (SkillManager::*routine)(Ref<Obj>, Ref<Obj>)) {
  // Both are marked before the routine starts, so they already count as waiting for removal during
  // its waits. The routine receives references it can test later, as either piece may go
  // meanwhile.
  obj1.data.objState = ObjState::WaitRemove;
  obj2.data.objState = ObjState::WaitRemove;
  StartSequence((this->*routine)(obj1, obj2));
}

Sequence SkillManager::Skill_LittleHV(Ref<Obj> obj1, Ref<Obj> obj2) {
  if (!obj1 || !obj2) co_return;
  Lift(*obj1);
  Lift(*obj2);
  // The waves run on where obj1 was: it is gone before they begin, and must not be ended twice.
  const Vec2i cell = CellOf(*obj1);
  const Vec2 world = obj1->object().WorldPosition();
  // An id that already names a skill is kept; otherwise a new one is made. The row wave and the
  // column wave share it.
  const std::string id = !NamesSkill(obj1->data.skillid) ? NewSkillId("HV") : obj1->data.skillid;
  co_await Seconds(0.1f);
  // Tested again after the wait, since either piece may have gone on its own.
  if (obj2) RemoveAs(ownLevel(), *obj2, SkillType::H_SKILL);
  if (obj1) RemoveAs(ownLevel(), *obj1, SkillType::H_SKILL);
  AudioManage::Play3DME("hvhit");
  // Row and column cross at the cell noted from obj1, not at obj2's.
  StartSequence(SkillRemoveIE_THVBIG(world, cell, Ulti::GetObjLittleH_Skill_Pos(ownLevel(), cell.x, cell.y),
                                     SkillType::H_SKILL, id));
  StartSequence(SkillRemoveIE_THVBIG(world, cell, Ulti::GetObjLittleV_Skill_Pos(ownLevel(), cell.x, cell.y),
                                     SkillType::V_SKILL, id));
}

Sequence SkillManager::Skill_BigHV(Ref<Obj> obj1, Ref<Obj> obj2) {
  if (!obj1 || !obj2) co_return;
  // Everything needed later is copied here, because both pieces are removed further down before
  // the first wait. The blast shows where obj2 was, while the lines start from obj1's cell.
  const Vec2 w = obj2->object().WorldPosition();
  const Vec2i cell2 = CellOf(*obj2);
  const Vec2i cell1 = CellOf(*obj1);
  const Vec2 world1 = obj1->object().WorldPosition();
  const int type = obj1->data.type;
  // One row line in the pair is enough to choose the row form of the blast, whichever of the two
  // it is.
  const bool row = obj1->data.skillType == SkillType::H_SKILL || obj2->data.skillType == SkillType::H_SKILL;
  const int direction = Direction(*obj1, *obj2);
  Lift(*obj1);
  Lift(*obj2);
  RemoveAs(ownLevel(), *obj2, SkillType::T_SKILL);
  RemoveAs(ownLevel(), *obj1, SkillType::T_SKILL);
  BuildSkillFx(w, cell2, row ? SkillType::TH_Skill : SkillType::TV_Skill, type, direction);
  AudioManage::Play3DME("tnt1");
  co_await Seconds(kBlastLead);
  ObjDeviationAnim(w);
  co_await Seconds(kBlastSettle);
  AudioManage::PlayME("tnt3");
  const std::string id = NewSkillId("THV");
  const int r = cell1.x;
  const int c = cell1.y;
  struct Line {
    SkillType kind;
    Ulti::Positions cells;
    std::pair<Vec2, Vec2i> start;
  };
  // Three rows and three columns around obj1's cell: for (4, 5) these are rows 3, 4 and 5 and
  // columns 4, 5 and 6. The outer lines take their start from LineStart, as their cells may lie
  // off the board.
  const Line lines[] = {
      {SkillType::H_SKILL, Ulti::GetObjLittleH_Skill_Pos(ownLevel(), r, c), {world1, cell1}},
      {SkillType::V_SKILL, Ulti::GetObjLittleV_Skill_Pos(ownLevel(), r, c), {world1, cell1}},
      {SkillType::H_SKILL, Ulti::GetObjLittleH_Skill_Pos(ownLevel(), r - 1, c),
       LineStart(ownLevel(), world1, {r - 1, c}, {0, -kCell})},
      {SkillType::H_SKILL, Ulti::GetObjLittleH_Skill_Pos(ownLevel(), r + 1, c),
       LineStart(ownLevel(), world1, {r + 1, c}, {0, kCell})},
      {SkillType::V_SKILL, Ulti::GetObjLittleV_Skill_Pos(ownLevel(), r, c - 1),
       LineStart(ownLevel(), world1, {r, c - 1}, {-kCell, 0})},
      {SkillType::V_SKILL, Ulti::GetObjLittleV_Skill_Pos(ownLevel(), r, c + 1),
       LineStart(ownLevel(), world1, {r, c + 1}, {kCell, 0})},
  };
  for (const Line& line : lines) {
    // All six start together under one id, so cells where they cross are hit under the same id.
    StartSequence(SkillRemoveIE_THVBIG(line.start.first, line.start.second, line.cells, line.kind, id));
  }
  AudioManage::Play3DME("hvhit");
  co_await EndOfFrame();
  co_await Seconds(1);
  // Comes a frame and a second after the lines start, without waiting for the line routines
  // themselves.
  TriggerSkillEnd();
}

Sequence SkillManager::Skill_Big_Tian(Ref<Obj> obj1, Ref<Obj> obj2) {
  if (!obj1 || !obj2) co_return;
  AudioManage::Play3DME("tnt_tnt_combo");
  const Vec2i p1 = CellOf(*obj1);
  const Vec2i p2 = CellOf(*obj2);
  const Vec2 w = obj2->object().WorldPosition();
  const int type = obj1->data.type;
  Lift(*obj1);
  Lift(*obj2);
  if (FxGeneration* fx = ownLevel().fxGeneration; fx->fxParent) {
    Object& swell = fx->fxParent->Spawn("TTMAxAni", [&](Object& it) -> Object& {
      if (fx->templates.TTMAxAni) fx->templates.TTMAxAni(it);
      return it;
    });
    // The swelling lives exactly as long as the wait below, so the pieces are ended as it
    // disappears.
    swell.SetLocalPosition(obj2->object().LocalPosition()).Destroy(FxGeneration::kTTMaxSeconds);
  }
  // Gathered while obj1 is known to exist; after the wait it may be gone, but the list of cells
  // still holds.
  const Ulti::Positions cells = Ulti::GetObjBigGround_Tian9_9(ownLevel(), *obj1);
  co_await Seconds(FxGeneration::kTTMaxSeconds);
  if (obj2) RemoveAs(ownLevel(), *obj2, SkillType::T_SKILL);
  if (obj1) RemoveAs(ownLevel(), *obj1, SkillType::T_SKILL);
  if (LevelManager::affect()) SetDownAffect(Ulti::getObjforList(ownLevel(), cells), {p1, p2});
  BuildSkillFx(w, p2, SkillType::TT_Skill, type, 1);
  // Built from the clock once, before the loop, so that all the cells of this blast are hit under
  // one id.
  const std::string id = fmt::format("TT{}", static_cast<long long>(Ulti::gethaomiao()));
  co_await Seconds(0.1f);
  // Works by cell, not by piece, so whatever lies there at this moment is what gets hit, with no
  // source piece given.
  for (const Vec2& cell : cells) HitCell(cell, nullptr, SkillType::L_SKILL, id);
  co_await Seconds(0.3f);
  co_await EndOfFrame();
  TriggerSkillEnd();
}

}  // namespace tilva::legacy
