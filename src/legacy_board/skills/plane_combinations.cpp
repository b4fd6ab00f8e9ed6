// Two specials swapped together where one is a plane: three planes, or one plane carrying the other's blast.
#include "effects/propellers/carrier.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/combination_steps.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/target_choice.h"

namespace tilva::legacy {
namespace {

constexpr int kPlanesOfAPair = 3;
/// Each of the three planes waits until no plane has gone up for this long.
constexpr int kPairPlaneWaitMs = 300;
constexpr float kPairPlanesEnd = 0.5f;
constexpr float kCarrierLaunch = 0.5f;
constexpr float kCarrierEnd = 1;

/// Where the swap left the second piece: the piece standing on that cell, or the cell itself.
Vec2 WorldOfCell(LegacyLevel& level, const Obj& obj2) {
  if (const Obj* there = level.objGeneration->At(obj2.data.row(), obj2.data.col())) {
    return there->object().WorldPosition();
  }
  return obj2.object().WorldPosition();
}

Vec2i WholeCell(Vec2 cell) { return {static_cast<int>(cell.x), static_cast<int>(cell.y)}; }

}  // namespace

void SkillManager::TriggerSkill_XX(Obj& obj1, Obj& obj2) { Combine(obj1, obj2, &SkillManager::Skill_XX); }
void SkillManager::TriggerSkill_LX(Obj& obj1, Obj& obj2) { Combine(obj1, obj2, &SkillManager::Skill_LX); }
void SkillManager::TriggerSkill_XH(Obj& obj1, Obj& obj2) { Combine(obj1, obj2, &SkillManager::Skill_XH); }
void SkillManager::TriggerSkill_XV(Obj& obj1, Obj& obj2) { Combine(obj1, obj2, &SkillManager::Skill_XV); }

Sequence SkillManager::Skill_XX(Ref<Obj> obj1, Ref<Obj> obj2) {
  if (!obj1 || !obj2) co_return;
  combination::Lift(*obj1);
  combination::Lift(*obj2);
  const Vec2 w = WorldOfCell(ownLevel(), *obj2);
  const combination::Noted take_off(*obj2);
  const Vec2i centre{obj1->data.row(), obj1->data.col()};
  combination::RemoveAs(ownLevel(), *obj2, SkillType::X_SKILL);
  combination::RemoveAs(ownLevel(), *obj1, SkillType::X_SKILL);
  // The take-off shows where obj2 stood; the neighbours that go are obj1's.
  SkillXplayNoFlay(take_off.world, take_off.cell, take_off.type, centre.x, centre.y);
  // The board waits for planes in the air, as for the plane special's own: a refill under them would move
  // the pieces that they are bound for.
  skillXFlying = true;
  for (int index = 0; index < kPlanesOfAPair; ++index) {
    AudioManage::PlayME("flyfly");
    movetoRemoveX(w, SkillType::X_SKILL, index, kPairPlaneWaitMs);
  }
  co_await Seconds(kPairPlanesEnd);
  co_await EndOfFrame();
  TriggerSkillEnd();
}

Sequence SkillManager::Skill_LX(Ref<Obj> obj1, Ref<Obj> obj2) {
  return CarryBlast(std::move(obj1), std::move(obj2), SkillType::L_SKILL);
}
Sequence SkillManager::Skill_XH(Ref<Obj> obj1, Ref<Obj> obj2) {
  return CarryBlast(std::move(obj1), std::move(obj2), SkillType::H_SKILL);
}
Sequence SkillManager::Skill_XV(Ref<Obj> obj1, Ref<Obj> obj2) {
  return CarryBlast(std::move(obj1), std::move(obj2), SkillType::V_SKILL);
}

Sequence SkillManager::CarryBlast(Ref<Obj> obj1, Ref<Obj> obj2, SkillType carried) {
  if (!obj1 || !obj2) co_return;
  const Vec2 w = WorldOfCell(ownLevel(), *obj2);
  const combination::Noted take_off(*obj2);
  const Vec2i centre{obj1->data.row(), obj1->data.col()};
  const int direction = combination::Direction(*obj1, *obj2);
  const SkillType removed_as = carried == SkillType::L_SKILL ? SkillType::L_SKILL : SkillType::X_SKILL;
  combination::RemoveAs(ownLevel(), *obj2, removed_as);
  combination::RemoveAs(ownLevel(), *obj1, removed_as);
  FlyGeneration* flights = ownLevel().flyGeneration;
  Object* plane = nullptr;
  if (flights->flyParent) {
    plane = &flights->flyParent->Spawn(kCarrierName, [&](Object& it) -> Object& {
      if (flights->flyfeiji2Prefab) flights->flyfeiji2Prefab(it);
      return it;
    });
  }
  SkillXplayNoFlay(take_off.world, take_off.cell, take_off.type, centre.x, centre.y);
  if (plane != nullptr) {
    for (Flyfeijiobj2obj* look : plane->GetAllInTree<Flyfeijiobj2obj>()) {
      look->setPrite(static_cast<int>(carried), direction);
    }
    // The engine draws by layers, not depth: the carried row needs no depth of its own to show.
    plane->SetWorldPosition(w);
    const Vec2 best = carried == SkillType::L_SKILL   ? Ulti::GetObjGround_TANDL_SkillMax(ownLevel())
                      : carried == SkillType::H_SKILL ? Ulti::GetObjGround_H_SkillMax(ownLevel())
                                                      : Ulti::GetObjGround_V_SkillMax(ownLevel());
    skillXFlying = true;
    FJFlyx(*plane, WholeCell(best), carried, 0, 0);
  }
  co_await Seconds(kCarrierLaunch);
  co_await EndOfFrame();
  co_await Seconds(kCarrierEnd);
  TriggerSkillEnd();
}

}  // namespace tilva::legacy
