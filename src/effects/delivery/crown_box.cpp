/*
 * Brings in a box of prizes for a win streak and throws them onto the board. The icons in the box
 * are made before it slides in; once it is open, a flying copy leaves each slot half a second
 * after the one before, and its landing places the piece. `flying_` counts the copies that have
 * yet to land and holds the delivery open until it reaches zero, so the base class does not unlock
 * the board early.
 */
#include "effects/delivery/crown_box.h"

#include <algorithm>

#include "board/grid/cell.h"
#include "board/pieces/block.h"
#include "effects/delivery/fly_skill.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"

namespace tilva {
namespace {

constexpr int kFirstLevelWithCrowns = 22;
constexpr BlockType kPrizes[] = {BlockType::rocket, BlockType::bomb, BlockType::colorball};
constexpr float kFirstPoll = .5f;
constexpr int kCountAtBeginning = 4;
/// From the opening of the box to the first throw, and between throws.
constexpr float SendTime = 1;
constexpr float cooling = .5f;

// In the world: where the box waits, opens and leaves to, and how high it throws.
constexpr Vec2 left{-8, -3};
constexpr Vec2 target{0, -3};
constexpr Vec2 right{8, -3};
constexpr float kThrowHeight = 10;
constexpr float enterSpeed = 30;
constexpr float kArrived = .02f;

Picture IconOf(BlockType type, bool vertical) {
  if (type == BlockType::rocket) return vertical ? "pieces/rocket_vertical" : "pieces/rocket";
  return type == BlockType::bomb ? "pieces/bomb" : "pieces/colour_ball";
}

}  // namespace

SendSkillUI::SendSkillUI() : DeliveryStage(kFirstPoll) {
  const auto box = kit::Box(object()).Group("box").Hidden();
  box_ = box;
  box.Rays(760).Named("rays").At(0, 120);
  box.Picture("home/chest_lid_open").Named("open lid").At(0, 200);
  box.Group("slots").At(0, 150);
  box.Picture("home/chest_body");
  box.Picture("home/chest_lid").Named("lid").At(0, 180);
  ani = box_->Add<Animator>("tutorial/crown_box");
}

std::vector<BlockType> SendSkillUI::Owed() {
  if (UserData::DB_PassLevel.Get() < kFirstLevelWithCrowns) return {};
  // A streak of 2 gives a rocket and a bomb; 3 or more give the whole list, and 0 an empty one,
  // which ends the stage without showing the box.
  const int crowns = std::clamp<int>(UserData::DB_QelCrownNumber.Get(), 0, std::ssize(kPrizes));
  return {kPrizes, kPrizes + crowns};
}

void SendSkillUI::Counted(std::size_t free_pieces) {
  for (std::size_t piece = 0; piece < free_pieces; ++piece) LogDebug("IsBasicBlock发 ");
}

void SendSkillUI::Began() {
  count = kCountAtBeginning;
  LogDebug("连胜技能可以发 {}", count);
}

void SendSkillUI::Dress(int crowns) {
  for (int crown = 0; crown < crowns; ++crown)
    kit::Box(*box_).Icon("icons/crown", 120).At(kit::Spread(crown, crowns, 116), -50);
}

Sequence SendSkillUI::Deliver(std::vector<Parcel> parcels) {
  GameManager::SetPlayCrown(false);
  const int count = flying_ = static_cast<int>(parcels.size());
  Dress(count);
  std::vector<Ref<Object>> slots;
  for (int index = 0; index < count; ++index) {
    const Picture icon = IconOf(parcels[index].type, parcels[index].vertical);
    slots.push_back(kit::Box(*box_->Find("slots")).Icon(icon, 140).At(kit::Spread(index, count, 130), 0));
  }
  co_await Enter();
  ani->Play("Box_Open");
  co_await Seconds(SendTime);
  for (int index = 0; index < count; ++index) Send(parcels[index], *slots[index], cooling * index);
  while (flying_ > 0) co_await NextFrame();
  // Started on its own instead of awaited, so the stage can end while the box is still sliding
  // out.
  StartSequence(Leave());
}

void SendSkillUI::Send(const Parcel& parcel, Object& slot, float delay) {
  // Only the sprite goes: the slot itself still gives the flight its starting point, and its goal
  // if the picked piece has gone.
  slot.Get<Sprite>()->SetEnabled(false);
  Object& icon = kit::Box(object()).Icon(IconOf(parcel.type, parcel.vertical), 140).object();
  Object& goal = parcel.pick ? parcel.pick->object() : slot;
  // The control point pulls the curve up without being reached: if the goal is level with the
  // slot, the path peaks 5 above it, half of `kThrowHeight`.
  icon.Add<FlySkill>(slot, Vec2{target.x, slot.WorldPosition().y + kThrowHeight}, goal, delay,
                     Callback<>(this, [this, parcel] {
                       --flying_;
                       Place(parcel);
                     }));
}

Sequence SendSkillUI::Enter() {
  box_->SetActive(true).SetWorldPosition(left);
  while (glm::distance(box_->WorldPosition(), target) > kArrived) {
    co_await NextFrame();
    // Each frame covers a share of what is left, .15 at 60 frames a second, so the box slows down
    // and would not quite arrive; hence `kArrived` and the snap after the loop. The cap of 1 keeps
    // a long frame from overshooting.
    box_->SetWorldPosition(
        Lerp(box_->WorldPosition(), target, std::min(.3f * enterSpeed * DeltaTime(), 1.f)));
  }
  box_->SetWorldPosition(target);
}

Sequence SendSkillUI::Leave() {
  for (Vec2 here = target; here != right; co_await NextFrame()) {
    // Dividing by the distance left makes the box speed up: at 60 frames a second the step is .19
    // with 8 units to go and .75 with 2. The move stops at `right`, so the loop ends before the
    // divisor can be 0.
    here = MoveTowards(here, right, 3 * enterSpeed * DeltaTime() / glm::distance(here, right));
    box_->SetWorldPosition(here);
  }
  box_->SetActive(false);
}

}  // namespace tilva
