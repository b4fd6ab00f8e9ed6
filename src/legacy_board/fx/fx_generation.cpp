#include "legacy_board/fx/fx_generation.h"

#include "effects/specials/rockets.h"
#include "legacy_board/fx/props_effects.h"

namespace tilva::legacy {

FxGeneration::FxGeneration(Object& parent, FxTemplates templates) : fxParent(parent), templates(templates) {}

void FxGeneration::OnCreate() { instance = *this; }

Object& FxGeneration::Copy(const Template& make, Vec2 pos) {
  Object& copy = fxParent->Spawn("fx", [&](Object& it) -> Object& {
    it.SetLocalPosition(pos);
    make(it);
    return it;
  });
  return copy;
}

Object& FxGeneration::Plain(const Template& make, Vec2 pos, float lifetime) {
  Object& copy = Copy(make, pos);
  copy.Destroy(lifetime);
  return copy;
}

Object& FxGeneration::Upright(const Template& make, Vec2 pos, float lifetime) {
  Object& copy = Plain(make, pos, lifetime);
  copy.SetRotation(0);
  return copy;
}

void FxGeneration::Fx_Swop(Vec2 pos, float degrees) {
  Plain(templates.fx_Swop, pos, 0.7f).SetRotation(degrees);
}

void FxGeneration::Fx_H_Skill(Vec2 pos, int /*skillColor*/) { Upright(templates.hv_Skill_Prefab, pos, 2); }

void FxGeneration::Fx_V_Skill(Vec2 pos, int /*skillColor*/) {
  Upright(templates.hv_Skill_Prefab, pos, 2).SetRotation(90);
}

void FxGeneration::Fx_TH_Skill(Vec2 pos, int dir) {
  Object& copy = Upright(templates.THV_Skill_Prefab, pos, 3);
  if (auto* blast = copy.Get<THVSKILL>()) blast->initSetDir(dir);
}

void FxGeneration::Fx_TT_Skill(Vec2 pos, int /*skillColor*/) { Upright(templates.tt_Skill_Prefab, pos, 2); }

void FxGeneration::Fx_T_Skill(Vec2 pos, int /*skillColor*/) { Upright(templates.t_Skill_Prefab, pos, 2); }

void FxGeneration::Fx_PropsH_Skill(Vec2 pos_h, Vec2 /*pos_v*/) {
  Object& copy = Upright(templates.h_PropsSkill_Prefab, pos_h, 2);
  if (auto* arms = copy.Get<PropsHV>()) arms->Init(pos_h, pos_h);
}

void FxGeneration::Fx_PropsV_Skill(Vec2 pos_h, Vec2 pos_v) {
  Object& copy = Upright(templates.hv_PropsSkill_Prefab, pos_h, 2);
  if (auto* arms = copy.Get<PropsHV>()) arms->Init(pos_h, pos_v);
}

void FxGeneration::Fx_ChuangsongUp(Vec2 posDown, Vec2 posUp) {
  Plain(templates.fx_chuangsongUp, posDown, kPortalSeconds);
  StartSequence(PortalExit(posUp));
}

Sequence FxGeneration::PortalExit(Vec2 posUp) {
  co_await Seconds(kPortalExitDelay);
  Plain(templates.fx_chuangsongDown, posUp, kPortalSeconds);
}

bool FxGeneration::checkFxingisNull() const {
  if (!fxParent) return true;
  for (const Object* child : fxParent->children()) {
    if (child->IsActive() && !child->IsBeingDestroyed()) return false;
  }
  return true;
}

}  // namespace tilva::legacy
