/*
 * Counts the pieces of one kind that a level removes, and marks each with a rising sprite. The
 * kind is chosen from the current task at creation; colourRemoved then drives the counting, and
 * goalsMet stops it and stores the count. Markers that have faded are switched off and taken up
 * again, so there are only as many as were ever active at once.
 */
#include "meta/treasure_hunt/level_collector.h"

#include <algorithm>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/grid/cell.h"
#include "board/pieces/basic_block.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/player/configuration.h"
#include "foundation/rewards/reward_pictures.h"
#include "meta/treasure_hunt/hunt_rules.h"

namespace tilva {
namespace {

namespace hunt = zhenbao_TreasureHuntReward;

constexpr float kMarkerTime = 1;
constexpr float kMarkerFadeTime = .4f;
// In cells.
constexpr float kMarkerSide = .6f;
constexpr float kMarkerSpeed = 1;
constexpr Vec2 kReusedMarkerOffset{0, .5f};

}  // namespace

Book_Red::Book_Red() {
  object().SetSorting(Layer::kEffect).SetSize({kMarkerSide, kMarkerSide});
  object().Add<Sprite>(newImagereward::GetBookCollectSprite(0));
}

// A marker that is used again was left at alpha 0 with no time, so both are set anew.
void Book_Red::OnEnable() {
  duration = kMarkerTime;
  object().SetAlpha(1);
}

void Book_Red::OnUpdate() {
  duration -= DeltaTime();
  object().SetWorldPosition(object().WorldPosition() + Vec2(0, kMarkerSpeed * DeltaTime()));
  // Solid for the first .6 seconds, then fading: with .2 seconds left the alpha is .5.
  object().SetAlpha(std::clamp(duration / kMarkerFadeTime, 0.f, 1.f));
  if (duration <= 0) object().SetActive(false);
}

void TreasuresCollect::OnCreate() {
  self = this;
  const int task = hunt::GetDbIndex();
  if (hunt::GetTaskReward(task)->Collection == "red") collectID = static_cast<int>(BlockType::red);
  // With the last task full there is nothing left to collect, and CanCollect ignores what is
  // found.
  if (task == hunt::kLastTask && hunt::IsFull(task)) on = false;
}

void TreasuresCollect::OnStart() {
  TheBoard().colourRemoved.Connect(this, &TreasuresCollect::CountPiece);
  // A level that could not be loaded has no arbiter.
  if (CompleteOrFailure::self) CompleteOrFailure::self->goalsMet.Connect(this, &TreasuresCollect::Off);
}

void TreasuresCollect::CountPiece(const BasicBlock& piece) {
  if (piece.id == collectID) CanCollect(piece.cell() ? piece.cell()->position() : piece.position());
}

void TreasuresCollect::CanCollect(Vec2 position) {
  if (!on) return;
  ++count;
  for (const Ref<Object>& marker : reds) {
    if (marker->IsActive()) continue;
    marker->SetActive(true).SetWorldPosition(position + kReusedMarkerOffset);
    return;
  }
  reds.push_back(object().AddChild("marker").SetWorldPosition(position).Add<Book_Red>().object());
}

void TreasuresCollect::Off() {
  // Doubled once, at the hand-over: 12 items become 24, though 12 were marked during the level.
  if (Configuration::Doubleing()) count *= 2;
  on = false;
  Upload(count);
}

void TreasuresCollect::Upload(int count) {
  Static_Book_Collect_Count::AddCount(count);
  hunt::SetCollectionCount(hunt::GetDbIndex(), count);
}

}  // namespace tilva
