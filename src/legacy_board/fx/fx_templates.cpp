/*
 * Builds what each effect looks like: a function receives an empty copy, hangs views, blasts or
 * particles on it and starts their motion at once. `DefaultFxTemplates` binds these functions to
 * the slots that the effect and pool code draws from. None of them sets a lifetime, so ending the
 * copy is left to whoever made it. Where the maker must still steer the effect, the function adds
 * a component such as `PropsHV` or `objparticle`, which is fetched from the copy afterwards.
 */
#include "legacy_board/fx/fx_templates.h"

#include "board/pieces/basic_block.h"
#include "board/specials/particle_control.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "effects/specials/rockets.h"
#include "engine/animation/rig.h"
#include "engine/draw/particles.h"
#include "engine/time/tween.h"
#include "legacy_board/fx/fx_pool.h"
#include "legacy_board/fx/props_effects.h"

namespace tilva::legacy {
namespace {

/// The pitch of the older board's cells.
constexpr float kCell = 0.76f;
/// How far a line's rockets fly: off the widest board.
constexpr float kLineReach = 10 * kCell;
// Rockets cover 10 * 0.76 = 7.6 units in this time, well within the 2 s for which a line blast is
// kept.
constexpr float kLineSeconds = 0.45f;
// A booster's arms cover the same 7.6 units more slowly.
constexpr float kArmSeconds = 0.6f;

/// The colours of the older board, red, yellow, blue, green and purple, as the live pieces have them.
constexpr int kLiveColourOf[kParticleColours] = {1, 4, 3, 2, 5};

// The longest-lived shards last 0.6 s, so they are gone before the particle returns to the pool
// after 1 s.
constexpr ParticleStyle kPieceBurst{.picture = "effects/shard",
                                    .burst = 7,
                                    .area = {30, 30},
                                    .life = {.35f, .6f},
                                    .size = {22, 40},
                                    .growth = .4f,
                                    .speed = {180, 420},
                                    .gravity = {0, -700},
                                    .drag = 2,
                                    .angle = {0, 360},
                                    .spin = {-400, 400}};

/// What an effect draws, at the size of the older board's cells.
Object& Look(Object& copy) { return copy.AddChild("look").SetScale(kCell); }

// Each call adds a `look` child of its own, so a copy can carry a blast beside another view
// without sharing its scale.
void PlayBlast(Object& copy, Blast blast) { AddBlast(Look(copy), blast).Play(); }

Rig& AddLook(Object& copy, std::string_view rig, std::string_view clip) {
  return AddView(Look(copy), rig, clip);
}

/// A rocket that flies from the copy along `direction`, nose first.
void AddRocket(Object& copy, Vec2 direction) {
  Object& rocket = copy.AddChild("rocket").SetScale(kCell);
  // The picture points up, so a quarter turn is taken off: direction {1, 0} has angle 0 and gives
  // -90, nose to the right, while {-1, 0} gives 180 - 90 = 90.
  rocket.SetRotation(AngleOf(direction) - 90);
  AddView(rocket, "rocket", "launch");
  // The move is local to the copy, so a copy turned afterwards carries the flight's direction
  // round with it.
  tween::MoveLocal(rocket, direction * kLineReach, kLineSeconds).WithEase(Ease::kInQuad);
}

void LineBlast(Object& copy) {
  PlayBlast(copy, Blast::kRocketLaunch);
  AddRocket(copy, {1, 0});
  AddRocket(copy, {-1, 0});
}

// Nothing is chosen here, because the direction is known only after the copy is made and is passed
// to the component then.
void DirectedLineBlast(Object& copy) { copy.Add<THVSKILL>(); }

void BombBlast(Object& copy) { PlayBlast(copy, Blast::kBomb); }

void DoubleBombBlast(Object& copy) { PlayBlast(copy, Blast::kDoubleBomb); }

void DoubleBombSwell(Object& copy) { AddLook(copy, "double_bomb", "swell"); }

void SpecialMade(Object& copy) { PlayBlast(copy, Blast::kTransformation); }

void PlaneLanding(Object& copy) { PlayBlast(copy, Blast::kRocketLaunch); }

// The tweens act on the copy itself, on top of the cell scale of its look. Growth ends at 0.5 s
// and the fade runs from 0.3 s to 0.8 s, so the plane is invisible well before its copy is
// destroyed at 2 s.
void PlaneTakeOff(Object& copy) {
  AddLook(copy, "propeller", "PropellerFlyAnimation");
  tween::Scale(copy, 1.6f, 0.5f);
  tween::Fade(copy, 0, 0.5f).WithDelay(0.3f);
}

void ColourPairSwap(Object& copy) { PlayBlast(copy, Blast::kTransformation); }

void ColourPairCompose(Object& copy) { AddLook(copy, "double_ball", "circle"); }

void ColourPairPlay(Object& copy) {
  // The enlargement applies to the circle alone; the blast below gets a separate look at cell
  // scale.
  AddLook(copy, "double_ball", "circle").object().SetScale(1.6f);
  PlayBlast(copy, Blast::kColourBall);
}

void ColourPairEnd(Object& copy) { PlayBlast(copy, Blast::kRainbowWave); }

void PortalEntry(Object& copy) { Look(copy).Add<Rig>("legacy/portal").Set(0, "enter", false); }

void PortalExit(Object& copy) { Look(copy).Add<Rig>("legacy/portal").Set(0, "leave", false); }

void SwapStreak(Object& copy) { Look(copy).Add<Rig>("legacy/swap_streak").Set(0, "play", false); }

/// One arm of a line booster, flying from where it is along `direction`.
Object& AddArm(Object& parent, std::string_view name, std::string_view rig, Vec2 direction) {
  // The arm itself stays still and only its body flies, so the arm can be placed after creation
  // without disturbing the running tween.
  Object& arm = parent.AddChild(name);
  Object& body = arm.AddChild("body").SetScale(kCell);
  body.SetRotation(AngleOf(direction) - 90);
  AddView(body, rig, "launch");
  tween::MoveLocal(body, direction * kLineReach, kArmSeconds).WithEase(Ease::kInOutSine);
  return arm;
}

// The arms fly right and left. `PropsHV` is handed the second one, which lets its `Init` place the
// two separately.
void RowBrush(Object& copy) {
  AddArm(copy, "h", "arrow", {1, 0});
  Object& second = AddArm(copy, "v", "arrow", {-1, 0});
  copy.Add<PropsHV>(second);
}

// Here the arms fly left and down, along different lines, so each is given its own starting point.
void ColumnBrush(Object& copy) {
  AddArm(copy, "h", "cannonball", {-1, 0});
  Object& second = AddArm(copy, "v", "cannonball", {0, -1});
  copy.Add<PropsHV>(second);
}

// Swing and hit start together, and the copy is kept for just 0.9 s.
void Hammer(Object& copy) {
  AddLook(copy, "hammer", "swing");
  PlayBlast(copy, Blast::kHammerHit);
}

void SpecialTurned(Object& copy) { PlayBlast(copy, Blast::kTransformation); }

void Pot(Object& copy) { PlayBlast(copy, Blast::kPropellerHit); }

void Jelly(Object& copy) { PlayBlast(copy, Blast::kHammerHit); }

void FlownSpecialHit(Object& copy) { PlayBlast(copy, Blast::kPropellerHit); }

// The hands are made before `PropsSwop` is added, so they exist by the time it starts. They have
// no picture yet.
void SwapHands(Object& copy) {
  copy.AddChild("swap_hand_1").SetScale(kCell);
  copy.AddChild("swap_hand_2").SetScale(kCell);
  copy.Add<PropsSwop>();
}

// A burst's place in the list is the older board's colour number, by which `InitColor` picks it,
// so the order must hold. Number 1, yellow, takes the tint of live colour 4.
void RemovalParticle(Object& copy) {
  std::vector<Ref<Object>> bursts;
  for (int colour = 0; colour < kParticleColours; ++colour) {
    Object& burst = copy.AddChild(fmt::format("colour{}", colour)).SetScale(kCell);
    // Hidden from the start, so that a particle made ahead for the pool shows nothing until a
    // colour is chosen.
    burst.SetActive(false);
    for (const ParticleStyle* style : {&kPieceBurst, &kPieceBubbles}) {
      burst.Add<Particles>(*style).SetColor(TintOfColour(kLiveColourOf[colour]));
    }
    bursts.emplace_back(burst);
  }
  copy.Add<objparticle>(std::move(bursts));
}

}  // namespace

// Designated initialisers must follow the order in which `FxTemplates` declares its members, so a
// new slot has to be inserted at its matching place.
FxTemplates DefaultFxTemplates() {
  return {.cc_play2_Prefab = ColourPairPlay,
          .cc_compose_Skill_Prefab = ColourPairCompose,
          .cc_end_Skill_Prefab = ColourPairEnd,
          .cc_swop_Skill_Prefab = ColourPairSwap,
          .hv_Skill_Prefab = LineBlast,
          .THV_Skill_Prefab = DirectedLineBlast,
          .t_Skill_Prefab = BombBlast,
          .createskill_Prefab = SpecialMade,
          .XDown_Prefab = PlaneLanding,
          .tt_Skill_Prefab = DoubleBombBlast,
          .fxSkill_X_Prefab = PlaneTakeOff,
          .fx_chuangsongUp = PortalEntry,
          .fx_chuangsongDown = PortalExit,
          .fx_Swop = SwapStreak,
          .TTMAxAni = DoubleBombSwell,
          .hv_PropsSkill_Prefab = ColumnBrush,
          .h_PropsSkill_Prefab = RowBrush,
          .rangeChangeSkillFx_Prefab = SpecialTurned,
          .potting_Prefab = Pot,
          .fx_jelly_Prefab = Jelly,
          .winMoveHite_Prefab = FlownSpecialHit,
          .props_1 = Hammer,
          .props_3 = SwapHands,
          .fxobj1 = RemovalParticle};
}

}  // namespace tilva::legacy
