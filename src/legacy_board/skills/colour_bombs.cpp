// Colour bombs wait in a queue and go off one every half second.
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

constexpr float kJobPace = 0.5f;
constexpr float kEffectDelay = 0.1f;
/// How long after the last job the offer of more moves still waits.
constexpr float kLoseWaitFirst = 2;
constexpr float kLoseWaitThen = 3;

}  // namespace

void SkillManager::AddC_SkillQueue(SkillQueueData job) {
  // A bomb joins the queue once: the mark set below turns away a second request for it.
  if (!job.obj || job.obj->data.isAddQueueC) return;
  job.obj->data.objState = ObjState::WaitRemove;
  job.obj->data.isAddQueueC = true;
  c_Skill_Queue.push_back(std::move(job));
  // A loop already under way will pick up the new job, so another is started only when none is
  // held.
  if (!cSkillCor) cSkillCor = StartSequence(C_SkillLoopIE());
}

Sequence SkillManager::C_SkillLoopIE() {
  if (c_Skill_Queue.empty()) co_return;
  isCCSillIng = true;
  loseCSkill = true;
  SkillQueueData job = std::move(c_Skill_Queue.front());
  c_Skill_Queue.pop_front();
  // The blast runs beside the loop, which does not wait for it to finish. Three queued bombs start
  // at 0, 0.5 and 1 second, and the end is triggered a frame after 1.5 seconds.
  StartSequence(C_SkillIE(std::move(job)));
  co_await Seconds(kJobPace);
  if (!c_Skill_Queue.empty()) {
    cSkillCor = StartSequence(C_SkillLoopIE());
    co_return;
  }
  // Cleared before the waits below, so that a bomb added during them starts a loop of its own.
  cSkillCor = nullptr;
  co_await EndOfFrame();
  TriggerSkillEnd();
  isCCSillIng = false;
  co_await Seconds(kLoseWaitFirst);
  co_await Seconds(kLoseWaitThen);
  loseCSkill = false;
}

Sequence SkillManager::C_SkillIE(SkillQueueData job) {
  if (!job.obj || !job.obj->IsOnBoard()) co_return;
  Obj& bomb = *job.obj;
  if (job.obj2 && job.obj2->IsOnBoard()) {
    const Ref<DownObj>* down =
        ownLevel().downGeneration->downArray.Find(job.obj2->data.row(), job.obj2->data.col());
    if (down != nullptr && *down) {
      const std::string key = (*down)->down.Key;
      // When the floor piece under the partner carries this flag, its key is applied to the bomb's
      // cell too.
      if (DataGameDown::Instance().Flag(key, DataGameDownType::b_AffectByObj)) {
        ownLevel().downGeneration->Affect(bomb.data.row(), bomb.data.col(), key, true);
      }
    }
  }
  bomb.data.objState = ObjState::WaitRemove;
  std::vector<Ref<Obj>> targets;
  for (Obj* piece : FindSkillRemoveTarget(SkillType::C_SKILL, &bomb, job.type)) {
    // Marked before the delay, so the targets already count as waiting for removal while the
    // effect is still to come.
    piece->data.objState = ObjState::WaitRemove;
    targets.emplace_back(piece);
  }
  co_await Seconds(kEffectDelay);
  // The bomb may have left the board during the delay; then no effect is started.
  if (!job.obj || !job.obj->IsOnBoard()) co_return;
  ownLevel().fxGeneration->Fx_C_Skill(job.obj, std::move(targets), job.skillType, job.obj2);
}

}  // namespace tilva::legacy
