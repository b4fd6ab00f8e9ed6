/*
 * Builds a row of the panel's task list with the parts of all its states at once, and then shows
 * those that fit. The constructor leaves that choice open, so UpdateState has to be called before
 * the row looks right. A tap on the card does two things: it tells the panel through ClickCard,
 * and it plays the lock's animation.
 */
#include "meta/treasure_hunt/task_row.h"

#include "engine/animation/animator.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_pictures.h"
#include "meta/treasure_hunt/hunt_panel.h"
#include "meta/treasure_hunt/task_progress.h"

namespace tilva {
namespace {

namespace hunt = zhenbao_TreasureHuntReward;

constexpr float kRopeX = -334;
constexpr Vec2 kCardSize{650, 162};
constexpr float kRewardX = 30;

}  // namespace

UI_Book_Item_Card::UI_Book_Item_Card(Animator& lockAni) : lockAni(lockAni) {}

// The two animations differ in name by the last underscore: this one plays at creation, the other
// on a tap.
void UI_Book_Item_Card::OnCreate() { lockAni->Play("UI_BockPanel_Iiem_Lock_"); }
void UI_Book_Item_Card::Click() { lockAni->Play("UI_BockPanel_Iiem_Lock"); }

UI_BookPanel_Item::UI_BookPanel_Item(int task, zhenbaouiPanel& master) {
  const hunt::TaskReward& reward = *hunt::GetTaskReward(task);
  const kit::Box row(object().SetSize(kSize));
  // The pieces stand at 44 and -44 in a row of 176. Task 1 has none below and the last task none
  // above, so the rope ends there.
  if (task < hunt::kLastTask) row.Picture("hunt/rope").At(kRopeX, kSize.y / 4).Named("up");
  if (task > 1) row.Picture("hunt/rope").At(kRopeX, -kSize.y / 4).Named("down");
  green = row.Icon("ui/round_green", 116).At(kRopeX, 0);
  blue = row.Icon("ui/round_blue", 116).At(kRopeX, 0);
  row.Label(std::to_string(task), 52, 90).At(kRopeX, 5);

  const auto card = row.Row(kCardSize).At(68, 0).Named("task" + std::to_string(task));
  high = card.Picture("ui/row_picked", kCardSize);
  card.Icon(newImagereward::GetBookCollectSpriteString(reward.Collection), 84).At(-256, 4);
  card.Heading(std::to_string(reward.TaskCount), 48, 130).At(-146, 4);
  const auto prize = card.Group("prize");
  prize.Icon(newImagereward::GetRewardSprite(reward.RewardId), 126).At(kRewardX, 4);
  prize.Label(TaskRewardText(reward, "x"), 48, 150).At(kRewardX + 140, 4);
  item = prize;
  // At 100, midway between the prize's picture at 30 and its text at 170, since it takes their
  // place.
  hook = card.Icon("ui/tick", 120).At(kRewardX + 70, 4);
  locks = card.Icon("ui/lock", 78).At(anchor::kRight, -44, 44);

  button = card.object().Add<Button>(Callback<>{&master, [this, &master] { master.ClickCard(*this); }});
  auto& rattle = card.object().Add<UI_Book_Item_Card>(locks->Add<Animator>("hunt/lock"));
  button->on_click.Connect(&rattle, &UI_Book_Item_Card::Click);
}

void UI_BookPanel_Item::UpdateState(State state) {
  const bool complete = state == State::kComplete;
  green->SetActive(complete);
  hook->SetActive(complete);
  blue->SetActive(!complete);
  item->SetActive(!complete);
  high->SetActive(state == State::kCurrent);
  locks->SetActive(state == State::kLocked);
  // Only a locked card can be tapped, so the rattle goes with a lock that is seen.
  button->SetInteractable(state == State::kLocked);
}

}  // namespace tilva
