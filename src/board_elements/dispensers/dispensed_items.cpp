/*
 * Flies an item from its box to its goal. Each Send function makes a sprite of no size and starts
 * a coroutine, which first calls Rise. Letters and bones then pass through HandOver, which puts a
 * goal flyer in the sprite's place, while the saucer is steered frame by frame and triggers the
 * goal itself. The goal is looked up during the flight, not at the start, because it may have gone
 * by then.
 */
#include "board_elements/dispensers/dispensed_items.h"

#include <algorithm>

#include "board/goals/collection_in_game.h"
#include "board/goals/collection_node.h"
#include "board/pieces/piece_kind.h"
#include "board_elements/common/board_work.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr Vec2 kRise{0, 1.5f};
constexpr float kRiseTime = 0.2f;

constexpr float kLetterScale = 0.7f;
constexpr float kLetterHoverTime = 0.5f;
constexpr float kLetterSpeed = 1.5f;
constexpr Vec2 kLetterDip{-2, -5};

constexpr Vec2 kBoneDip{-1, -4};

constexpr float kUfoRiseTime = 0.5f;
/// Squares a second, and how many more with every second.
constexpr float kUfoSpeed = 2;
constexpr float kUfoAcceleration = 100;

std::string_view PictureOf(BlockType box) { return TheBoard().KindOf(IdOf(box))->goal_icon; }

/// Null once the win has replaced the goals.
CollectedTarget* GoalOf(BlockType box) { return TheBoard().collectionNode->Find(IdOf(box)); }

Object& MakeItem(BlockType box, Vec2 from) {
  return AddSprite(*TheBoard().collectionTransform, "dispensed", PictureOf(box))
      .object()
      .SetWorldPosition(from)
      .SetScale(0);
}

// Height and size follow one share of the time: halfway through, the item is 0.75 up and at half
// its final scale. The cap at 1 makes the last step end exactly at full height, however long the
// frame.
Sequence Rise(Ref<Object> item, float seconds, float scale) {
  const Vec2 origin = item->WorldPosition();
  for (float share = 0; share < 1;) {
    co_await NextFrame();
    share = std::min(share + DeltaTime() / seconds, 1.f);
    item->SetWorldPosition(origin + kRise * share).SetScale(scale * share);
  }
}

/// Turns the item into a goal flyer.
void HandOver(Object& item, BlockType box, Vec2 dip, float speed) {
  item.Destroy();
  CollectedTarget* goal = GoalOf(box);
  if (goal == nullptr) return;
  const Vec2 from = item.WorldPosition();
  // The control point is the start plus the dip, so a letter at (4, 6) gets (2, 1) and its path
  // bends down before it heads for the goal. The item's scale goes along, 0.7 for a letter, so
  // that its size does not jump.
  CollectionInGame::ToGoal({.picture = PictureOf(box),
                            .from = from,
                            .control = from + dip,
                            .top = 1,
                            .speedScale = speed,
                            .scale = item.scale().x},
                           *goal);
}

Sequence LetterFlight(Ref<Object> letter, float wait) {
  // A wait of zero skips the pause altogether, so a lone letter rises at once.
  if (wait > 0) co_await Seconds(wait);
  co_await Rise(letter, kRiseTime, kLetterScale);
  letter->Add<Animator>("elements/part").Play("LetterFlutter");
  co_await Seconds(kLetterHoverTime);
  HandOver(*letter, BlockType::mail, kLetterDip, kLetterSpeed);
}

Sequence BoneFlight(Ref<Object> bone) {
  co_await Rise(bone, kRiseTime, 1);
  HandOver(*bone, BlockType::jar, kBoneDip, 1);
}

Sequence UfoFlight(Ref<Object> ufo) {
  co_await Rise(ufo, kUfoRiseTime, 1);
  float speed = kUfoSpeed;
  // Goal and icon are read afresh in each frame, so the saucer follows an icon that moves and
  // stops when the goal has gone.
  while (CollectedTarget* goal = GoalOf(BlockType::ufo)) {
    // Speed grows before the step is measured. With frames of 0.02 seconds it goes from 2 to 4 and
    // then 6, for steps of 0.08 and 0.12 squares.
    speed += kUfoAcceleration * DeltaTime();
    const Vec2 icon = goal->object().WorldPosition();
    // Being within one step of the icon counts as arrival, at whatever speed it has by then.
    if (glm::distance(ufo->WorldPosition(), icon) <= speed * DeltaTime()) {
      goal->Trigger();
      break;
    }
    ufo->SetWorldPosition(MoveTowards(ufo->WorldPosition(), icon, speed * DeltaTime()));
    co_await NextFrame();
  }
  ufo->Destroy();
}

}  // namespace

void SendLetter(Vec2 from, float wait) {
  Object& letter = MakeItem(BlockType::mail, from);
  RunAsWork(letter, LetterFlight(letter, wait));
}

void SendBone(Vec2 from) {
  Object& bone = MakeItem(BlockType::jar, from);
  RunAsWork(bone, BoneFlight(bone));
}

void SendUfo(Vec2 from) {
  Object& ufo = MakeItem(BlockType::ufo, from);
  RunAsWork(ufo, UfoFlight(ufo));
}

}  // namespace tilva
