// The waves that carry a line's or a bomb's blast over its cells.
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

constexpr float kLineStart = 0.05f;
constexpr float kLineStep = 0.03f;
constexpr float kLineEnd = 0.5f;
constexpr float kCarriedLineEnd = 0.2f;
constexpr float kBombDelay = 0.2f;
constexpr float kBombEnd = 0.5f;

bool OnTheBoard(const LegacyLevel& level, Vec2 cell) {
  return Ulti::OnBoard(level, static_cast<int>(cell.x), static_cast<int>(cell.y));
}

Vec2i Cell(Vec2 cell) { return {static_cast<int>(cell.x), static_cast<int>(cell.y)}; }

}  // namespace

// A hit takes one thing per cell: the piece if there is one, otherwise the down object. A down
// object that shares its cell with a piece is therefore left alone by this hit. Cells outside the
// board are skipped, so callers may pass lists that run over the edge.
void SkillManager::HitCell(Vec2 cell, Obj* source, SkillType kind, const std::string& skillid) {
  if (!OnTheBoard(ownLevel(), cell)) return;
  const Vec2i at = Cell(cell);
  const Ref<Obj>* piece = ownLevel().objGeneration->objArray.Find(at.x, at.y);
  if (piece != nullptr && *piece) {
    RemoveObj(piece->get(), source, kind, skillid);
  } else {
    const Ref<DownObj>* down = ownLevel().downGeneration->downArray.Find(at.x, at.y);
    if (down != nullptr && *down) ownLevel().downGeneration->DesDownObj(at.x, at.y);
  }
}

// Does nothing while `affect()` is off. Cells off the board are dropped before the lookup, but
// `heads` goes through as given; the carried waves pass it empty because they have no special of
// their own on the board.
void SkillManager::StampCells(const Ulti::Positions& cells, const std::vector<Vec2i>& heads) {
  if (!LevelManager::affect()) return;
  Ulti::Positions inside;
  for (const Vec2& cell : cells) {
    if (OnTheBoard(ownLevel(), cell)) inside.push_back(cell);
  }
  SetDownAffect(Ulti::getObjforList(ownLevel(), inside), heads);
}

Sequence SkillManager::SkillRemoveIE_HV(Ref<Obj> obj, Ulti::Positions targetObjs, SkillType skillType) {
  if (!obj || !obj->IsOnBoard()) {
    // The wave was counted as busy when the special fired.
    TriggerSkillEnd();
    return Ended();
  }
  std::string id = obj->data.skillid;
  // An id that already names a skill is kept, so the hits of this wave carry the same id as the
  // piece that fired it.
  if (!NamesSkill(id)) id = NewSkillId("HV");
  const Vec2i cell{obj->data.row(), obj->data.col()};
  return LineWave(obj->object().WorldPosition(), cell, std::move(targetObjs), skillType, std::move(id), obj);
}

// The caller supplies the id and there is no source piece, so LineWave removes nothing at the head
// and its hits get a null source.
Sequence SkillManager::SkillRemoveIE_THVBIG(Vec2 pos3, Vec2i pos, Ulti::Positions targetObjs,
                                            SkillType skillType, std::string skillid) {
  if (targetObjs.empty()) return Ended();
  return LineWave(pos3, pos, std::move(targetObjs), skillType, std::move(skillid), nullptr);
}

// A coroutine with nothing to wait for. The two plain functions above choose between LineWave and
// no wave, and need a Sequence to return in both cases.
Sequence SkillManager::Ended() { co_return; }

// The list, the id and the source are taken by value because the coroutine outlives the call that
// starts it; references to a caller's locals would dangle after the first wait. `skillType`
// reaches only the effect: the removals all go out as H_SKILL.
Sequence SkillManager::LineWave(Vec2 worldPos, Vec2i cell, Ulti::Positions targetObjs, SkillType skillType,
                                std::string skillid, Ref<Obj> source) {
  BuildSkillFx(worldPos, cell, skillType, 1, 1);
  co_await Seconds(kLineStart);
  // The piece is checked again, since it may have left the board during the wait.
  if (source && source->IsOnBoard()) RemoveSource(*source, SkillType::H_SKILL, skillid);
  if (ownLevel().levelManager->isNQW) {
    for (const Vec2& each : targetObjs) {
      if (OnTheBoard(ownLevel(), each))
        ownLevel().removeManager->ClearQW(static_cast<int>(each.x), static_cast<int>(each.y));
    }
  }
  // Stamped before the first hit, so the objects are looked up before this wave starts removing
  // them. The carried line stamps after its hits.
  StampCells(targetObjs, {cell, cell});
  SteadyPace pace(kLineStep);
  for (const Vec2& each : targetObjs) {
    co_await pace.Next();
    HitCell(each, source.get(), SkillType::H_SKILL, skillid);
  }
  co_await Seconds(kLineEnd);
  co_await EndOfFrame();
  // Comes last, so the wave stays counted as busy through its hits and the closing wait.
  TriggerSkillEnd();
}

Sequence SkillManager::SkillRemoveIE_HVFly(Vec2 worldPos, Vec2i pos, Ulti::Positions targetObjs,
                                           SkillType skillType) {
  const std::string id = NewSkillId("FHV");
  BuildSkillFx(worldPos, pos, skillType, 1, 1);
  co_await Seconds(kLineStart);
  SteadyPace pace(kLineStep);
  for (const Vec2& each : targetObjs) {
    co_await pace.Next();
    HitCell(each, nullptr, SkillType::H_SKILL, id);
  }
  StampCells(targetObjs, {});
  co_await Seconds(kCarriedLineEnd);
  co_await EndOfFrame();
  TriggerSkillEnd();
}

Sequence SkillManager::SkillRemoveIE_LT(Ref<Obj> obj, Ulti::Positions targetObjs, SkillType skillType) {
  if (!obj || !obj->IsOnBoard()) {
    TriggerSkillEnd();
    co_return;
  }
  const std::string id = NewSkillId("LT");
  const Vec2i cell{obj->data.row(), obj->data.col()};
  const Vec2 world = obj->object().WorldPosition();
  const int type = obj->data.type;
  // The cell, position and type are read above, before the piece is removed. `obj` is held by
  // value, so it can still be handed to the hits after the delay.
  RemoveSource(*obj, SkillType::T_SKILL, id);
  BuildSkillFx(world, cell, skillType, type, 1);
  co_await Seconds(kBombDelay);
  // There is no pace here: a bomb strikes all its cells in one go, 0.2 s after the effect starts,
  // and ends at least 0.5 s later.
  for (const Vec2& each : targetObjs) HitCell(each, obj.get(), SkillType::T_SKILL, id);
  StampCells(targetObjs, {cell, cell});
  co_await EndOfFrame();
  co_await Seconds(kBombEnd);
  TriggerSkillEnd();
}

Sequence SkillManager::FlaySkillRemoveIE_LT(Vec2 worldPos, Vec2i pos, Ulti::Positions targetObjs,
                                            SkillType skillType) {
  const std::string id = NewSkillId("LT");
  BuildSkillFx(worldPos, pos, skillType, 1, 1);
  co_await Seconds(kBombDelay);
  for (const Vec2& each : targetObjs) HitCell(each, nullptr, SkillType::T_SKILL, id);
  StampCells(targetObjs, {});
  co_await EndOfFrame();
  co_await Seconds(kBombEnd);
  TriggerSkillEnd();
}

}  // namespace tilva::legacy
