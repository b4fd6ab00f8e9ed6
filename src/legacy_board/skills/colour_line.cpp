/*
 * Plays a colour special's blast and removes what it hits. ColourBombBlast attaches the effect to
 * an object and starts it; the effect keeps the bomb and its targets, sends out a line at a time,
 * and then hands over to End, which removes the targets, the bomb last, and destroys the effect
 * object. Pieces can fall, vanish or be reused between these steps, so the shared references are
 * tested again before they are used.
 */
#include "legacy_board/skills/colour_line.h"

#include <algorithm>

#include "effects/looks/views.h"
#include "engine/animation/rig.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/fx/colour_beam.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

constexpr float kEndDelay = 0.5f;
constexpr float kTurnedPace = 0.05f;
constexpr float kBurstSeconds = 2;
/// After a partner's kind has reached the last target, the pause before the bomb itself goes.
constexpr float kTurnedSettle = 0.2f;

// A live reference is not enough, as a piece can exist without being on the board.
bool Present(const Ref<Obj>& piece) { return piece && piece->IsOnBoard(); }

void Burst(LegacyLevel& level, Vec2 at) {
  if (!level.fxGeneration->fxParent) return;
  // Hung on the level's effects parent, not on the blast, so that it outlives the blast object
  // that End destroys.
  Object& burst = level.fxGeneration->fxParent->AddChild("c_removep");
  burst.SetWorldPosition(at);
  AddView(burst, "colour_ball", "LightballUseAnimation");
  burst.Destroy(kBurstSeconds);
}

}  // namespace

void ColourBombBlast(Object& blast, Ref<Obj> obj, std::vector<Ref<Obj>> objs, SkillType skillType,
                     Ref<Obj> targetObj) {
  blast.Add<FX_C_Skill>().Fx_C_Skill(std::move(obj), std::move(objs), skillType, std::move(targetObj));
}

FX_C_Skill::FX_C_Skill() {
  mainQImg = object().AddChild("ball");
  mainQImg->AddChild("glow").Add<Rig>("effects/ray_tip").Set(0, "appear", false);
}

void FX_C_Skill::Fx_C_Skill(Ref<Obj> bomb, std::vector<Ref<Obj>> targets, SkillType skillType,
                            Ref<Obj> targetObj) {
  if (!Present(bomb)) {
    // Nothing to blast: the effect must not keep the board busy.
    object().Destroy();
    return;
  }
  obj = bomb;
  objs = std::move(targets);
  // The swap partner goes in last and so gets the last line. It may be empty; the loops over the
  // targets pass over empty entries.
  objs.push_back(targetObj);
  mainQImg->SetWorldPosition(bomb->object().WorldPosition());
  if (object().IsActiveInScene()) StartSequence(enumerator(skillType));
}

Sequence FX_C_Skill::enumerator(SkillType skillType) {
  SteadyPace pace(kLinePace);
  for (size_t i = 0;; ++i) {
    // Both ways out lead to End, so a bomb that goes midway stops the lines but the clean-up still
    // runs.
    if (i >= objs.size() || !Present(obj)) {
      StartSequence(End(skillType));
      AudioManage::Play3DME("tnt3");
      co_return;
    }
    // A missing target costs no time: five targets with one gone give four lines and four pauses
    // of 0.1 seconds.
    if (!Present(objs[i])) continue;
    Object& made = object().AddChild("line");
    made.SetWorldPosition(obj->object().WorldPosition());
    made.Add<FX_C_Skill_Line>().Init(objs[i], skillType);
    co_await pace.Next();
  }
}

void FX_C_Skill::SetDownAffect(const std::vector<Ref<Obj>>& desObjs, const std::vector<Vec2i>& vector2s) {
  if (desObjs.empty()) return;
  // One number is taken for the whole blast, so all its pieces carry the same removal mark.
  const std::string id = std::to_string(ownLevel().removeManager->GetRemoveNumber());
  std::vector<Vec2i> cells;
  for (const Ref<Obj>& piece : desObjs) {
    if (!Present(piece)) continue;
    piece->SetRemoveStr(id);
    cells.push_back({piece->data.row(), piece->data.col()});
  }
  for (const Vec2i& cell : vector2s) {
    // Extra cells are added without repeats; a cell where a marked piece lies is already in the
    // list.
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
  }
  ownLevel().removeManager->SetDownAffect(cells, vector2s);
}

void FX_C_Skill::RemoveBomb() {
  if (!Present(obj)) return;
  // Marked again: the bomb may have fallen meanwhile, and a piece that lands is at rest once more.
  obj->data.objState = ObjState::ReMoveIng;
  ownLevel().removeManager->Remove(obj.get(), true, SkillType::C_SKILL, true, "0", -1, -1, 0);
}

Sequence FX_C_Skill::End(SkillType skillType) {
  co_await Seconds(kEndDelay);
  // A copy, because the bomb is added to it for the marking. It is not added to objs, so the loops
  // below do not hit it along with its targets on that account.
  std::vector<Ref<Obj>> desObjs = objs;
  if (std::ranges::find(desObjs, obj) == desObjs.end()) desObjs.push_back(obj);
  std::vector<Vec2i> cells;
  if (Present(obj)) cells.push_back({obj->data.row(), obj->data.col()});
  SetDownAffect(desObjs, cells);
  SkillManager* skills = ownLevel().skillManager;
  skills->SkillUse_FX();
  const auto hit = [this, skills](const Ref<Obj>& target) {
    // A target that has gone, or been handed out again elsewhere, is passed over.
    if (Present(target)) skills->RemoveObj(target.get(), obj.get(), SkillType::None, "0");
  };
  if (skillType == SkillType::None) {
    // Without a partner all the targets go in the same frame, and the bomb one frame later.
    for (const Ref<Obj>& target : objs) hit(target);
    if (Present(obj)) obj->data.objState = ObjState::ReMoveIng;
    co_await EndOfFrame();
    RemoveBomb();
    ownLevel().fxGeneration->FxEndRemoveObj();
  } else {
    SteadyPace pace(kTurnedPace);
    for (const Ref<Obj>& target : objs) {
      // Other partner kinds are hit one by one, 0.05 seconds apart, so ten targets take about half
      // a second; with X_SKILL they go together.
      if (skillType != SkillType::X_SKILL) co_await pace.Next();
      hit(target);
    }
    if (Present(obj)) obj->data.objState = ObjState::ReMoveIng;
    co_await Seconds(kTurnedSettle);
    co_await EndOfFrame();
    RemoveBomb();
    // The sweep is still asked for, so that nothing waits on a bomb that has gone.
    if (!Present(obj)) ownLevel().fxGeneration->FxEndRemoveObj();
  }
  // Read before the effect is destroyed, since the burst is placed where the ball was.
  const Vec2 at = mainQImg->WorldPosition();
  object().Destroy();
  Burst(ownLevel(), at);
}

}  // namespace tilva::legacy
