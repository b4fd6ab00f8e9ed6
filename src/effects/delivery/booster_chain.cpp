/*
 * Hands out special pieces in three stages that run strictly one after another. The chain tries
 * the current stage at once and again whenever the board's `radioControled` fires, until that
 * stage reports that it is finished; then the next is tried straight away. A stage names what is
 * owed and delivers it, while the base class handles the lock, the waiting and the choice of
 * squares.
 */
#include "effects/delivery/booster_chain.h"

#include <utility>

#include "board/developer.h"
#include "effects/delivery/crown_box.h"
#include "effects/hint/prompt.h"
#include "engine/core/object.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_types.h"

namespace tilva {
namespace {

/// Between two pieces, and after the last.
constexpr float cooling = .3f;
/// By `PlayPropsSkillType`, and by timed booster from `kFirstTimedBooster`.
constexpr BlockType kBoosters[] = {BlockType::bomb, BlockType::rocket, BlockType::colorball};
// The three timed rewards must follow one another in `RewardType` in the order of the list above,
// as the index is simply added.
constexpr int kFirstTimedBooster = static_cast<int>(RewardType::TimeSkill10);

}  // namespace

std::vector<BlockType> SendSkillAD::Owed() {
  return std::vector(DataManager::adPlay ? 1 : 0, BlockType::colorball);
}

Sequence SendSkillAD::Deliver(std::vector<Parcel> parcels) {
  Place(parcels.front());
  DataManager::adPlay = false;
  co_await Seconds(cooling);
}

void SendSkillSelected::OnCreate() { picked_ = std::exchange(DataManager::playUsePropsList, {}); }

void SendSkillSelected::OnDestroy() {
  for (const PlayPropsSkillType picked : std::exchange(picked_, {}))
    UserData::DB_PlayPropsSkill(picked, true, 1);
}

std::vector<BlockType> SendSkillSelected::Owed() {
  std::vector<BlockType> owed;
  for (int index = 0; index < std::ssize(kBoosters); ++index) {
    if (UserData::GetSkillTime(kFirstTimedBooster + index) > 1) owed.push_back(kBoosters[index]);
  }
  for (const PlayPropsSkillType picked : picked_) owed.push_back(kBoosters[static_cast<int>(picked)]);
  return owed;
}

Sequence SendSkillSelected::Deliver(std::vector<Parcel> parcels) {
  // Cleared before the first wait: from here on the picks count as used, and destroying the stage
  // gives none of them back.
  picked_.clear();
  for (; !parcels.empty(); parcels.pop_back()) {
    co_await Seconds(cooling);
    Place(parcels.back());
  }
  co_await Seconds(cooling);
}

SendSkill::SendSkill(Object& screen)
    : stages_{object().Add<SendSkillAD>(), object().Add<SendSkillSelected>(),
              screen.AddChild("crown box").Add<SendSkillUI>()} {
  for (DeliveryStage* stage : stages_) stage->finished = {this, &SendSkill::CompleteStage};
}

void SendSkill::Enabled() {
  TheBoard().radioControled.Connect(this, &SendSkill::Run);
  Prompt::prompt->on = false;
  Prompt::prompt->CellEvent();
  Run();
}

void SendSkill::Run() {
  // `completed` is tested first because the index is one past the array once the last stage is
  // done.
  if (!completed && !stages_[stages_done_]->over) stages_[stages_done_]->Run();
}

void SendSkill::CompleteStage() {
  if (++stages_done_ < stages_.size()) return Run();
  completed = true;
  TheBoard().radioControled.Disconnect(this);
  Prompt::prompt->on = true;
}

}  // namespace tilva
