/*
 * Turns hits on a box into things sent to a goal, and closes the whole family of boxes once that
 * goal is met. Triggered takes one from the goal's count and calls the kind's Dispense just when
 * there was one to take. Boxes join their group through ApplyRecord, and the group's Completed
 * closes them together.
 */
#include "board_elements/dispensers/dispensers.h"

#include <cmath>
#include <utility>

#include "board/goals/collection_node.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "board_elements/dispensers/dispensed_items.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// Letters that follow one another within twice this time leave `kLetterStagger` apart.
constexpr double kCoolingTime = 0.02;
constexpr float kLetterStagger = 0.05f;

}  // namespace

void DispenserGroup::Completed() {
  // The list is emptied before a box is touched, so a repeated call finds none to close again.
  for (const Ref<Dispenser>& box : std::exchange(boxes_, {})) {
    if (!box) continue;
    Retire(*box);
    box->Completed();
  }
}

void Dispenser::Triggered() {
  if (triggered) return;
  CollectionNode& goals = *TheBoard().collectionNode;
  if (goals.Take(id) != nullptr) {
    // A UFO box has no flap to open.
    if (id != BlockType::ufo) Animate("MallBox_Trigger");
    Dispense();
    PlayAudio("mail_exit");
  }
  // A goal that is listed but not open has been met. One that is not listed at all leaves the
  // boxes as they are.
  if (goals.Find(id) != nullptr && goals.FindOpen(id) == nullptr) Group().Completed();
}

void Dispenser::Completed() {
  ShowBreaking(position(), id == BlockType::jar ? material::kWood : material::kLilac);
  Destroy();
}

float PostsBoxBlock::GetWaitTime() {
  const double now = UnscaledTime();
  // Letters of one frame are exactly the cooling time apart, which has to count as within it.
  addTime = HasCome(std::abs(now - beforeTime), kCoolingTime) ? addTime + kLetterStagger : 0;
  // The stored time lies ahead of the letter. Calls at 1.00, 1.00, 1.03 and 1.10 seconds wait 0,
  // 0.05, 0.10 and 0, as the last falls outside the window.
  beforeTime = now + kCoolingTime;
  return addTime;
}

DispenserGroup& PostBoxBlock::Group() const { return BoardWide<PostsBoxBlock>(); }

// GetWaitTime moves the shared stagger on, so it is called just once for a letter.
void PostBoxBlock::Dispense() { SendLetter(position(), PostsBoxBlock::self->GetWaitTime()); }

void PostBoxBlock::Completed() {
  PlayAudio("mailbox_close");
  ShowVariant(*this, "closed");
  Animate("Change");
}

DispenserGroup& BoneBoxBlock::Group() const { return BoardWide<BonesBoxBlock>(); }

void BoneBoxBlock::Dispense() { SendBone(position()); }

Block_UFO_Block::Block_UFO_Block(const PieceKind& kind) : Dispenser(kind) { SetOnlySkillTrigger(true); }

DispenserGroup& Block_UFO_Block::Group() const { return BoardWide<UFOsBlock>(); }

void Block_UFO_Block::Dispense() { SendUfo(position()); }

}  // namespace tilva
