/*
 * Sets off special pieces and decides what happens to each piece that a blast reaches.
 * TriggerSkill marks the board busy and Skill_Trigger starts the sequence for the special's type;
 * a colour bomb is queued instead. Sequences pass the pieces they hit to RemoveObj, which removes
 * a plain piece but sends a special back through TriggerSkill or the queue, and so blasts chain.
 * The busy mark is one flag shared by all blasts, so a sequence started this way has to reach
 * TriggerSkillEnd, which clears it and asks for a drop.
 */
#include "legacy_board/skills/skill_manager.h"

#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_picks.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "meta/cat/cat_tasks.h"

namespace tilva::legacy {
namespace {

/// The shift of the directed blast of a line and a bomb, by the side that it goes to.
constexpr float kDirectedShift = 0.38f;

// True for less than ms milliseconds after the piece's SkillTime.
bool IsFresh(const Obj& piece, double ms) { return Ulti::gethaomiao() - piece.SkillTime < ms; }

bool Covered(const LegacyLevel& level, int row, int col) {
  const Ref<TopObj>* cover = level.topGeneration->TopObjArray.Find(row, col);
  return cover != nullptr && *cover;
}

Vec2i CellOf(const Obj& piece) { return {piece.data.row(), piece.data.col()}; }

}  // namespace

// Both grids are indexed by row and then column, so height comes first. They are sized from the
// level's visible size, which must be known by now.
void SkillManager::OnStart() {
  const Size size = ownLevel().levelManager->GribVisibleSize;
  xArray = Grid<char>(size.height, size.width, false);
  XNArray = Grid<char>(size.height, size.width, false);
}

// Mail and hat pieces are never set off. The refusals come before the busy mark is set, because
// nothing would clear it after them.
void SkillManager::TriggerSkill(Obj& obj) {
  if (obj.data.kind() == kinds::kMail || obj.data.kind() == kinds::kHat) return;
  // A colour bomb whose job waits already would lock the board with nothing to end it.
  if (obj.data.skillType == SkillType::C_SKILL && obj.data.isAddQueueC) return;
  TriggerStateStart();
  Skill_Trigger(obj);
}

void SkillManager::TriggerStateStart() { ownLevel().gameManager->skillPlayIng = true; }

// Clears the mark whichever blast set it; blasts are not counted.
void SkillManager::TriggerSkillEnd() {
  ownLevel().gameManager->skillPlayIng = false;
  ownLevel().dropManager->StartDetectDrop(false);
}

// For lines and bombs the cells are worked out here, before the sequence starts, from where the
// piece stands now.
void SkillManager::Skill_Trigger(Obj& obj) {
  if (CatTaskManager::instance) CatTaskManager::instance->TriggerSkill();
  const int row = obj.data.row();
  const int col = obj.data.col();
  switch (obj.data.skillType) {
    case SkillType::X_SKILL:
      StartPlane(obj);
      break;
    case SkillType::C_SKILL:
      // The -1 leaves the colour open, unlike the call in RemoveObj, which passes the bomb's own
      // type.
      AddC_SkillQueue({obj, -1, SkillType::None, nullptr});
      break;
    case SkillType::H_SKILL:
      AudioManage::Play3DME("hvhit");
      StartSequence(
          SkillRemoveIE_HV(obj, Ulti::GetObjLittleH_Skill_Pos(ownLevel(), row, col), SkillType::H_SKILL));
      break;
    case SkillType::V_SKILL:
      AudioManage::Play3DME("hvhit");
      StartSequence(
          SkillRemoveIE_HV(obj, Ulti::GetObjLittleV_Skill_Pos(ownLevel(), row, col), SkillType::V_SKILL));
      break;
    case SkillType::L_SKILL:
    case SkillType::T_SKILL:
      AudioManage::Play3DME("tnt3");
      StartSequence(
          SkillRemoveIE_LT(obj, Ulti::GetObjGround_L_Skill_Pos(ownLevel(), row, col), obj.data.skillType));
      break;
    // Other types have no area in FindSkillRemoveTarget, so what this branch chiefly does is
    // remove the source itself at the end of Skill_TriggerIE2.
    default: {
      std::vector<Ref<Obj>> targets;
      for (Obj* piece : FindSkillRemoveTarget(obj.data.skillType, &obj, -1)) targets.emplace_back(piece);
      StartSequence(Skill_TriggerIE2(std::move(targets), obj));
      break;
    }
  }
}

// Handles one piece reached by a blast, in this order: a fresh special survives, another uncovered
// special is set off, and the rest is removed. obj is the source of the blast and may be null.
void SkillManager::RemoveObj(Obj* desObj, Obj* obj, SkillType isSkill, const std::string& skillid) {
  if (desObj == nullptr || !desObj->IsOnBoard()) return;
  Obj::Data& data = desObj->data;
  const bool special = data.skillType != SkillType::None;
  // A special made moments ago is spared, so that the blast that was running when it appeared does
  // not use it up. Its state goes back to None in case the blast had already marked it.
  if (special && IsFresh(*desObj, kFreshSpecialMs)) {
    data.objState = ObjState::None;
    return;
  }
  // The source itself, a special already on its way out and a special under a cover all fall
  // through to plain removal. With a null obj no piece counts as the source, so a special can
  // still go off.
  if (obj != desObj && special && data.objState != ObjState::ReMoveIng &&
      !Covered(ownLevel(), data.row(), data.col())) {
    if (data.skillType != SkillType::C_SKILL) {
      TriggerSkill(*desObj);
    } else if (!data.isAddQueueC) {
      AddC_SkillQueue({desObj, data.type, SkillType::None, nullptr});
    }
    return;
  }
  data.objState = ObjState::ReMoveIng;
  ownLevel().removeManager->Remove(desObj, isSkill != SkillType::None, isSkill, true, skillid, -1, -1, 0);
}

// Lists the pieces a special would hit, and also stamps them through SetDownAffect, so a call is
// not a mere query. c_type matters only to the colour bomb.
std::vector<Obj*> SkillManager::FindSkillRemoveTarget(SkillType skillType, Obj* obj, int c_type) {
  if (obj == nullptr) return {};
  Ulti::Pieces area;
  switch (skillType) {
    case SkillType::H_SKILL:
      area = Ulti::GetObjLittleH_Skill(ownLevel(), *obj);
      break;
    case SkillType::V_SKILL:
      area = Ulti::GetObjLittleV_Skill(ownLevel(), *obj);
      break;
    case SkillType::L_SKILL:
    case SkillType::T_SKILL:
      area = Ulti::GetObjGround_L_Skill(ownLevel(), *obj);
      break;
    case SkillType::C_SKILL:
      area = Ulti::GetObj_C_Skill(ownLevel(), c_type);
      break;
    default:
      break;
  }
  Ulti::Pieces copy;
  for (Obj* piece : area) {
    // Specials newer than kNewSpecialMs are left out, except for the colour bomb, which takes them
    // too.
    if (skillType != SkillType::C_SKILL && piece->data.skillType != SkillType::None &&
        IsFresh(*piece, kNewSpecialMs)) {
      continue;
    }
    copy.push_back(piece);
  }
  // The source is stamped with the others even if the area leaves it out.
  Ulti::Pieces stamped = copy;
  if (std::ranges::find(stamped, obj) == stamped.end()) stamped.push_back(obj);
  SetDownAffect(stamped, {CellOf(*obj)});
  Ulti::Pieces result = Ulti::RemoveState(copy);
  // The source is taken out because the sequence removes it last, on its own. A colour bomb keeps
  // it in the list.
  if (skillType != SkillType::C_SKILL) std::erase(result, obj);
  return result;
}

// Finds the down layer objects that the blast hits directly, which are those on cells with no
// piece above. Colour bombs and planes have no area here and give an empty list.
std::vector<DownObj*> SkillManager::FindSkillRemoveTargetDown(SkillType skillType, Obj* obj, int /*c_type*/) {
  if (obj == nullptr) return {};
  const int row = obj->data.row();
  const int col = obj->data.col();
  Ulti::Positions cells;
  switch (skillType) {
    case SkillType::L_SKILL:
    case SkillType::T_SKILL:
      cells = Ulti::GetObjGround_L_Skill_Pos(ownLevel(), row, col);
      break;
    case SkillType::V_SKILL:
      cells = Ulti::GetObjLittleV_Skill_Pos(ownLevel(), row, col);
      break;
    case SkillType::H_SKILL:
      cells = Ulti::GetObjLittleH_Skill_Pos(ownLevel(), row, col);
      break;
    default:
      return {};
  }
  std::vector<DownObj*> found;
  for (const Vec2& cell : cells) {
    const int r = static_cast<int>(cell.x);
    const int c = static_cast<int>(cell.y);
    const Ref<Obj>* piece = ownLevel().objGeneration->objArray.Find(r, c);
    if (piece != nullptr && *piece) continue;
    const Ref<DownObj>* down = ownLevel().downGeneration->downArray.Find(r, c);
    if (down != nullptr && *down) found.push_back(down->get());
  }
  return found;
}

// Gives the pieces of one blast a common removal number, then reports their cells. The heads, the
// cells the blast starts from, are added if no piece stands for them; with pieces on (2,3) and
// (2,4) and head (2,4), two cells are reported, not three.
void SkillManager::SetDownAffect(const std::vector<Obj*>& desObjs, const std::vector<Vec2i>& vector2s) {
  if (desObjs.empty()) return;
  const std::string id = std::to_string(ownLevel().removeManager->GetRemoveNumber());
  std::vector<Vec2i> cells;
  for (Obj* piece : desObjs) {
    piece->SetRemoveStr(id);
    cells.push_back(CellOf(*piece));
  }
  for (const Vec2i& head : vector2s) {
    if (std::ranges::find(cells, head) == cells.end()) cells.push_back(head);
  }
  ownLevel().removeManager->SetDownAffect(cells, vector2s);
}

void SkillManager::BuildSkillFx(Vec2 worldPos, Vec2i pos, SkillType skillType, int type, int path) {
  FxGeneration* fx = ownLevel().fxGeneration;
  switch (skillType) {
    case SkillType::X_SKILL:
      fx->Fx_Up_X_Skill(worldPos);
      break;
    case SkillType::H_SKILL:
      ObjDeviationAnim_Hv(pos, true);
      fx->Fx_H_Skill(worldPos, type);
      break;
    case SkillType::V_SKILL:
      ObjDeviationAnim_Hv(pos, false);
      fx->Fx_V_Skill(worldPos, type);
      break;
    case SkillType::L_SKILL:
    case SkillType::T_SKILL:
      ObjDeviationAnim_T(pos, worldPos);
      fx->Fx_T_Skill(worldPos, type);
      SkillUse_FX();
      break;
    case SkillType::TT_Skill:
      ObjDeviationAnim(worldPos);
      fx->Fx_TT_Skill(worldPos, type);
      SkillUse_FX();
      break;
    case SkillType::TH_Skill:
    case SkillType::TV_Skill: {
      static constexpr Vec2 kShifts[] = {
          {0, 0}, {-kDirectedShift, 0}, {kDirectedShift, 0}, {0, -kDirectedShift}, {0, kDirectedShift}};
      // Paths 1 to 4 pick a shift, so path 3 moves the effect down by 0.38. The range test keeps
      // other values from reading past the table; they get no shift.
      fx->Fx_TH_Skill(worldPos + (path >= 1 && path <= 4 ? kShifts[path] : Vec2()), path);
      break;
    }
    default:
      break;
  }
}

void SkillManager::ObjDeviationAnim_Hv(Vec2i pos, bool isH) {
  ownLevel().objGeneration->ObjDeviationAnim_HV(Vec2(pos.x, pos.y), isH);
}

void SkillManager::ObjDeviationAnim(Vec2 worldPos) { ownLevel().objGeneration->ObjDeviationAnim(worldPos); }

void SkillManager::ObjDeviationAnim_T(Vec2i pos, Vec2 worldPos) {
  ownLevel().objGeneration->ObjDeviationAnim_T(Vec2(pos.x, pos.y), worldPos);
}

void SkillManager::SkillUse_FX() { ownLevel().gameManager->ShakeCamera(); }

// With no source and no skill, a plain piece is simply removed and a special goes off.
void SkillManager::Skill_ClickPoint(Obj& obj) { RemoveObj(&obj, nullptr, SkillType::None, "0"); }

// Removes the targets and then the source, which goes a frame later. The id is read before the
// first wait, while the source is known to be there; afterwards both it and the targets are tested
// again.
Sequence SkillManager::Skill_TriggerIE2(std::vector<Ref<Obj>> targetObjs, Ref<Obj> obj) {
  const std::string id = obj ? obj->data.skillid : std::string();
  co_await Seconds(0.1f);
  for (const Ref<Obj>& piece : targetObjs) {
    if (piece) RemoveObj(piece.get(), obj.get(), SkillType::T_SKILL, id);
  }
  co_await EndOfFrame();
  if (obj && obj->IsOnBoard()) RemoveSource(*obj, SkillType::T_SKILL, id);
  co_await EndOfFrame();
  TriggerSkillEnd();
}

// Skips RemoveObj on purpose of order: the source's blast has already run, and here it is only
// taken off the board, whatever its skill type.
void SkillManager::RemoveSource(Obj& obj, SkillType kind, const std::string& skillid) {
  obj.data.objState = ObjState::ReMoveIng;
  ownLevel().removeManager->Remove(&obj, true, kind, true, skillid, -1, -1, 0);
}

}  // namespace tilva::legacy
