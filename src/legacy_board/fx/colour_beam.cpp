/*
 * Draws a beam from its own place to a target piece and turns that piece into a special when the
 * tip arrives. Init sets the target and starts the movement, then OnUpdate moves the tip and
 * redraws the line on each frame. The first time the tip is near enough, ChangeToSkill changes the
 * piece and starts the fade. If the target leaves the board, the beam destroys itself.
 */
#include "legacy_board/fx/colour_beam.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/draw/line.h"
#include "engine/time/game_time.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"

namespace tilva::legacy {
namespace {

constexpr float kReach = 0.2f;
constexpr float kCloseRate = 10;
constexpr float kFadeDelay = 0.8f;
constexpr float kFadeStep = 0.1f;
/// How much of the line's opacity each fade step takes.
constexpr float kFadeShare = 0.2f;

BandStyle Beam() {
  return {.picture = "effects/beam",
          .start_width = 0.22f,
          .end_width = 0.12f,
          .start_color = Color::Hex(0xf6e6ff),
          .end_color = Color::Hex(0xd8f6ff)};
}

bool Present(const Ref<Obj>& piece) { return piece && piece->IsOnBoard(); }

}  // namespace

FX_C_Skill_Line::FX_C_Skill_Line() {
  line = object().Add<Line>(Beam());
  otherQImg = object().AddChild("tip");
  otherQImg->Add<Rig>("effects/ray_tip").Set(1, "idle", true);
  otherQImg->SetActive(false);
}

void FX_C_Skill_Line::Init(Ref<Obj> target, SkillType kind) {
  AudioManage::Play3DME("magic_blast");
  if (kind == SkillType::H_SKILL || kind == SkillType::V_SKILL) {
    // A horizontal or vertical special is drawn again at random, so either request can end as
    // either kind.
    kind = Ulti::RandomInt(0, 2) == 0 ? SkillType::H_SKILL : SkillType::V_SKILL;
  }
  targetGame = target;
  skillType = kind;
  otherQImg->SetWorldPosition(object().WorldPosition());
  object().SetActive(true);
  startMove = true;
}

void FX_C_Skill_Line::OnUpdate() {
  if (!startMove) return;
  if (!Present(targetGame)) {
    startMove = false;
    object().Destroy();
    return;
  }
  const Vec2 p = object().WorldPosition();
  const Vec2 q = otherQImg->WorldPosition();
  const Vec2 g = targetGame->object().WorldPosition();
  // The tip covers a share of the distance left: a sixth per frame at 60 frames a second. The
  // clamp keeps a frame longer than a tenth of a second from carrying it past the target.
  const float f = std::clamp(kCloseRate * DeltaTime(), 0.f, 1.f);
  const Vec2 n = q + (g - q) * f;
  otherQImg->SetWorldPosition(n);
  line->points = {p, (p + n) / 2.f, n};
  // chang lets the change happen once, though the tip goes on following the piece afterwards.
  if (!chang && glm::distance(n, g) < kReach) ChangeToSkill(true);
}

void FX_C_Skill_Line::ChangeToSkill(bool cline) {
  otherQImg->SetActive(true);
  if (Present(targetGame)) {
    targetGame->ChangeToSkill(skillType, true, 1, cline, false);
    targetGame->PlaySkillC_ShakcAnim();
  }
  chang = true;
  StartSequence(enumerator());
}

Sequence FX_C_Skill_Line::enumerator() {
  co_await Seconds(kFadeDelay);
  SteadyPace pace(kFadeStep);
  // Takes a fifth of the opacity every tenth of a second, so the fade lasts about half a second.
  // The line is tested on each round because it may go while the routine waits.
  for (float a = 1; line && a > 0;) {
    a -= kFadeShare;
    line->style.start_color.a = a;
    line->style.end_color.a = a;
    co_await pace.Next();
  }
}

}  // namespace tilva::legacy
