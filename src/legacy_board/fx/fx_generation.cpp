/*
 * Shows the board's effects by running a template on a new child of `fxParent`, most of them with
 * a fixed time to live. Removal particles are borrowed from the pool and handed back instead, and
 * the plane icon flies under the flights' parent and destroys itself. Timed effects run as
 * sequences that hold a `Ref` and test it after waiting, since the object may have gone meanwhile.
 * The board reads its idle state from the active children of `fxParent`, so an effect left there
 * keeps it busy.
 */
#include "legacy_board/fx/fx_generation.h"

#include "effects/specials/rockets.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_pool.h"
#include "legacy_board/fx/props_effects.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

FxGeneration::FxGeneration(Object& parent, FxTemplates templates)
    : BoardEffects(parent), templates(templates) {}

void FxGeneration::OnCreate() {
  ownLevel().fxGeneration = *this;
  ownLevel().boardEffects = *this;
}

// The position is set before `make` runs, so a template already finds the copy in place. No
// lifetime is given: the caller must see that the copy ends.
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

// The rotation is cleared after the template has run, so it overrides a turn the template gave the
// root, while children keep theirs.
Object& FxGeneration::Upright(const Template& make, Vec2 pos, float lifetime) {
  Object& copy = Plain(make, pos, lifetime);
  copy.SetRotation(0);
  return copy;
}

void FxGeneration::Fx_Swop(Vec2 pos, float degrees) {
  Plain(templates.fx_Swop, pos, 0.7f).SetRotation(degrees);
}

// No lifetime is set, so the blast has to end itself. The lists are moved in because the effect
// outlives this call.
void FxGeneration::Fx_C_Skill(Ref<Obj> obj, std::vector<Ref<Obj>> objs, SkillType skillType,
                              Ref<Obj> targetObj) {
  if (!fxParent) return;
  Object& blast = fxParent->AddChild("c_skill");
  templates.c_Skill(blast, std::move(obj), std::move(objs), skillType, std::move(targetObj));
}

void FxGeneration::Fx_H_Skill(Vec2 pos, int /*skillColor*/) { Upright(templates.hv_Skill_Prefab, pos, 2); }

void FxGeneration::Fx_V_Skill(Vec2 pos, int /*skillColor*/) {
  // The row's blast is reused: a quarter turn of the root sends its left and right rockets down
  // and up.
  Upright(templates.hv_Skill_Prefab, pos, 2).SetRotation(90);
}

void FxGeneration::Fx_TH_Skill(Vec2 pos, int dir) {
  Object& copy = Upright(templates.THV_Skill_Prefab, pos, 3);
  if (auto* blast = copy.Get<THVSKILL>()) blast->initSetDir(dir);
}

void FxGeneration::Fx_TT_Skill(Vec2 pos, int /*skillColor*/) { Upright(templates.tt_Skill_Prefab, pos, 2); }

void FxGeneration::Fx_T_Skill(Vec2 pos, int /*skillColor*/) { Upright(templates.t_Skill_Prefab, pos, 2); }

// Both arms get `pos_h`, since they leave one point in opposite directions.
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

// `posUp` is taken by value because the sequence resumes after the caller has returned. The exit
// flash runs from 0.3 s to 1.3 s, overlapping the entry flash for 0.7 s.
Sequence FxGeneration::PortalExit(Vec2 posUp) {
  co_await Seconds(kPortalExitDelay);
  Plain(templates.fx_chuangsongDown, posUp, kPortalSeconds);
}

// A colour outside 0 to 4 does nothing at all, not even the sound.
void FxGeneration::Fx_ObjRemove(Vec2 pos, int skillColor) {
  if (skillColor < 0 || skillColor >= kParticleColours) return;
  ownLevel().removeManager->removesound();
  // The pool places objects in world space while `pos` is local to `fxParent`, hence the
  // conversion.
  Object& particle =
      ownLevel().fxPool->GetObjFromPool(fxParent->WorldTransform().Point(pos), "Obj_RemoveObj");
  if (auto* colours = particle.Get<objparticle>()) colours->InitColor(skillColor);
  StartSequence(GiveBack(particle));
}

Sequence FxGeneration::GiveBack(Ref<Object> particle) {
  co_await Seconds(kParticleSeconds);
  if (particle) ownLevel().fxPool->Recycle(*particle);
}

// The icon starts at the picture of the piece in cell (1, 1), or at the origin when that cell is
// absent or empty. That world position can be set as a local one because the flights' parent
// stands unscaled at the origin.
void FxGeneration::Fx_X_Skill(Vec2 /*pos*/, Vec2 pos2, int /*skillColor*/) {
  FlyGeneration* flights = ownLevel().flyGeneration;
  if (!flights->flyParent) return;
  Vec2 start{};
  if (const Ref<Obj>* corner = ownLevel().objGeneration->objArray.Find(1, 1); corner && *corner) {
    start = (*corner)->GetImgPostion() + (*corner)->object().WorldPosition();
  }
  Object& copy = flights->flyParent->Spawn("plane_icon", [&](Object& it) -> Object& {
    if (flights->flyPrefab) flights->flyPrefab(it);
    if (Object* image = it.Find("Img")) {
      if (auto* sprite = image->Get<Sprite>()) sprite->SetPicture("pieces/propeller");
    }
    return it;
  });
  // With no height at first, the icon unfolds upwards when its scale is tweened.
  copy.SetLocalPosition(start).SetScale({1, 0});
  // Sway and flight run side by side, one turning the icon and the other scaling and moving it.
  // The sway takes 0.5 s and the flight leaves after 0.6 s, so the icon is level again by then.
  StartSequence(PlaneIconSway(copy));
  StartSequence(PlaneIconFlight(copy, pos2));
}

namespace {

// One leg of a tween: the value to reach and the time for it, starting from where the leg before
// ended.
struct Step {
  float to;
  float seconds;
};

/// The plane icon sways as it unfolds.
constexpr Step kPlaneSway[] = {{-30, 0.15f}, {30, 0.15f}, {-15, 0.1f}, {0, 0.1f}};
/// It stretches up, settles, and swells before it takes off.
constexpr Vec2 kPlaneStretch{1.2f, 1.8f};
constexpr Step kPlaneTakeOff[] = {{1, 0.2f}, {1.2f, 0.2f}};
constexpr float kPlaneUnfoldSeconds = 0.2f;
// Flight time grows with distance: 10 units take 0.35 s.
constexpr float kPlaneSecondsPerUnit = 0.035f;
constexpr float kPlaneFlightScale = 1.4f;
/// At its target it swells once more and shrinks away.
constexpr Step kPlaneLanding[] = {{1.6f, 0.3f}, {0, 0.2f}};

}  // namespace

Sequence FxGeneration::PlaneIconSway(Ref<Object> icon) {
  for (const Step step : kPlaneSway) {
    if (!icon) co_return;
    tween::Rotate(*icon, step.to, step.seconds);
    co_await Seconds(step.seconds);
  }
}

// The first tween uses `icon` untested, so it must be alive when passed in.
Sequence FxGeneration::PlaneIconFlight(Ref<Object> icon, Vec2 to) {
  tween::Scale(*icon, kPlaneStretch, kPlaneUnfoldSeconds).WithEase(Ease::kOutSine);
  co_await Seconds(kPlaneUnfoldSeconds);
  for (const Step step : kPlaneTakeOff) {
    if (!icon) co_return;
    tween::Scale(*icon, step.to, step.seconds);
    co_await Seconds(step.seconds);
  }
  if (!icon) co_return;
  AudioManage::Play3DME("target_fly");
  const float seconds = kPlaneSecondsPerUnit * glm::distance(icon->WorldPosition(), to);
  tween::Scale(*icon, kPlaneFlightScale, seconds);
  tween::MoveLocal(*icon, to, seconds).WithEase(Ease::kInQuad);
  co_await Seconds(seconds);
  for (const Step step : kPlaneLanding) {
    if (!icon) co_return;
    tween::Scale(*icon, step.to, step.seconds);
    co_await Seconds(step.seconds);
  }
  if (icon) icon->Destroy();
}

// The hands get no lifetime here and stay until they are ended through the returned component. The
// result is null if the template adds no `PropsSwop`.
PropsSwop* FxGeneration::Fx_PropsSwop_Skill(Obj* obj1, Obj* obj2) {
  Object& copy = Copy(templates.props_3, {});
  auto* hands = copy.Get<PropsSwop>();
  if (hands) hands->Init(obj1, obj2);
  return hands;
}

void FxGeneration::FxEndRemoveObj() { ownLevel().removeManager->AddRemobeDes(); }

// Inactive children and those already being destroyed do not count, and without a parent the board
// is idle.
bool FxGeneration::checkFxingisNull() const {
  if (!fxParent) return true;
  for (const Object* child : fxParent->children()) {
    if (child->IsActive() && !child->IsBeingDestroyed()) return false;
  }
  return true;
}

}  // namespace tilva::legacy
