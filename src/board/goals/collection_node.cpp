/*
 * Keeps the level's goals and tells when they are met. Each goal has two numbers: `count` drops as
 * soon as a piece is taken and decides completion, while `targetCount` is what the icon shows and
 * catches up when the flyer lands. SetTarget builds the goals from the merged list and derives
 * from them the budgets in `generateCount`. Coin goals run the other way, counting down from zero
 * without holding up the win.
 */
#include "board/goals/collection_node.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/records/level_data.h"
#include "board/seams.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

/// Breaking a `source` leaves things of the kind `product`, which become a goal too.
struct Link {
  BlockType source;
  BlockType product;
};
constexpr Link kLinks[] = {{BlockType::flowerbed, BlockType::grass},
                           {BlockType::flowerpotI, BlockType::purplegrass},
                           {BlockType::birdhouse, BlockType::bird}};

/// The goal that `id` is merged into, if it is.
std::optional<int> SharedGoalOf(int id) {
  // Both ends are included, so this relies on the order of the ids: a type inserted between them
  // would join the shared goal.
  const auto within = [id](BlockType first, BlockType last) { return id >= IdOf(first) && id <= IdOf(last); };
  if (id == BlockType::soloredpotion || within(BlockType::sologreenpotion, BlockType::solopurplepotion)) {
    return IdOf(BlockType::paintbox);
  }
  if (within(BlockType::greenwood, BlockType::purplewood)) return IdOf(BlockType::redwood);
  return std::nullopt;
}

}  // namespace

// Goals that share an id are summed at the place of the first: 3 of greenwood and 4 of purplewood
// become 7 of redwood. Other goals are copied as they are.
std::vector<CollectData> MergeGoals(std::span<const CollectData> goals) {
  std::vector<CollectData> merged;
  for (const CollectData& goal : goals) {
    const std::optional<int> shared = SharedGoalOf(goal.id);
    const auto existing = shared ? std::ranges::find(merged, *shared, &CollectData::id) : merged.end();
    if (existing != merged.end()) {
      existing->count += goal.count;
    } else {
      merged.push_back({shared.value_or(goal.id), goal.count});
    }
  }
  const auto listed = [&](BlockType type) {
    return std::ranges::count(goals, IdOf(type), &CollectData::id) > 0;
  };
  for (const Link& link : kLinks) {
    // A product starts at 0, so it does not hold up completion unless its count is raised.
    if (listed(link.source) && !listed(link.product)) merged.push_back({IdOf(link.product), 0});
  }
  return merged;
}

CollectedTarget::CollectedTarget(CollectionNode& panel, int goal_id, int goal_count)
    : id(goal_id), count(goal_count), panel_(panel) {
  // A coin goal's count is never positive: it starts at 0 or below, and after three coins from 0
  // it is -3, shown as 3.
  if (IsCoinGoal()) count = std::min(count, 0);
  targetCount = IsCoinGoal() ? -count : count;
}

std::string_view CollectedTarget::picture() const {
  const PieceKind* kind = TheBoard().KindOf(id);
  return (kind && !kind->goal_icon.empty() ? kind : TheBoard().KindOf(IdOf(BlockType::red)))->goal_icon;
}

void CollectedTarget::Show(int number) {
  targetCount = number;
  changed();
}

void CollectedTarget::Tick() {
  hook = true;
  changed();
  AudioManager::PlayAudio("star_collect");
}

void CollectedTarget::DisplayTargetCount() { Show(count); }

void CollectedTarget::Trigger() {
  bumped();
  if (targetCount < 0) return;
  Show(targetCount - 1);
  const auto more_to_come = [this](const Link& link) {
    return id == link.product && panel_->FindOpen(IdOf(link.source));
  };
  // A product at zero gets no tick while its source is still open, since breaking that can bring
  // more: grass waits for the flowerbed goal.
  if (targetCount <= 0 && std::ranges::none_of(kLinks, more_to_come)) Tick();
}

void CollectedTarget::CoinTrigger() {
  bumped();
  DisplayCoin();
}

void CollectedTarget::DisplayCoin() { Show(-count); }

void CollectedTarget::DebugTrigger() {
  bumped();
  if (targetCount <= 0) Tick();
}

void CollectionNode::SetTarget(std::span<const CollectData> goals) {
  for (CollectedTarget* goal : std::exchange(cts, {})) {
    if (goal) goal->object().DestroyNow();
  }
  const std::vector<CollectData> merged = MergeGoals(goals);
  // The old goals are gone by now, so a list that is too long leaves the panel empty; `rebuilt` is
  // raised even then.
  if (merged.size() > kMaxGoals) {
    if (BoardEditor* editor = TheBoard().editor) editor->LogFailure("收集目标种类超出范围");
  } else {
    Object& parent = iconParent ? *iconParent : object();
    for (const CollectData& goal : merged) {
      cts.emplace_back(parent.AddChild("goal").Add<CollectedTarget>(*this, goal.id, goal.count));
    }
    completed = false;
    UpdateGenerateCount();
  }
  rebuilt();
}

void CollectionNode::UpdateGenerateCount() {
  generateCount.clear();
  for (const CollectedTarget* goal : cts) {
    const PieceKind* kind = TheBoard().KindOf(goal->id);
    if (goal->id > kColourCount && kind && kind->Falls()) generateCount.push_back({goal->id, goal->count});
  }
}

// Takes off what already lies on the board: a goal of 5 with 2 such pieces present leaves 3. It
// must run once after UpdateGenerateCount, as a second run would subtract the same pieces again.
void CollectionNode::RealGenerateCount() {
  if (generateCount.empty()) return;
  for (const Cell* square : TheBoard().cellMatrix->cells()) {
    if (Budget* budget = square->block ? BudgetOf(square->block->id) : nullptr) --budget->remaining;
  }
}

void CollectionNode::SubCount(int index) {
  CollectedTarget& goal = *cts.at(index);
  --goal.count;
  if (goal.IsCoinGoal()) return;
  // Worked out anew on each call, so further calls after the last goal is met raise
  // `radioCompleted` again, and its listeners must bear that.
  completed = std::ranges::all_of(cts, [](const CollectedTarget* other) { return other->count <= 0; });
  if (completed) radioCompleted();
}

void CollectionNode::DebugWin() {
  for (CollectedTarget* goal : cts) {
    goal->SetCount(0);
    // The shown number must be zero before DebugTrigger, which ticks the goal only then.
    goal->DisplayTargetCount();
    goal->DebugTrigger();
  }
  completed = true;
  radioCompleted();
}

CollectedTarget* CollectionNode::Find(int id) const {
  const auto found = std::ranges::find_if(cts, [id](const CollectedTarget* goal) { return goal->id == id; });
  return found != cts.end() ? found->get() : nullptr;
}

CollectedTarget* CollectionNode::FindOpen(int id) const {
  const auto found = std::ranges::find_if(
      cts, [id](const CollectedTarget* goal) { return goal->id == id && goal->count > 0; });
  return found != cts.end() ? found->get() : nullptr;
}

// The count drops here and not on landing, so a goal with 1 left accepts one piece and the next
// gets null, even while the first is flying.
CollectedTarget* CollectionNode::Take(int id) {
  CollectedTarget* goal = FindOpen(id);
  if (goal)
    SubCount(static_cast<int>(std::ranges::find(cts, goal, &Ref<CollectedTarget>::get) - cts.begin()));
  return goal;
}

void CollectionNode::TakeAndShow(int id) {
  if (CollectedTarget* goal = Take(id)) goal->Trigger();
}

// The pointer goes into `generateCount` and holds only until that list is rebuilt.
CollectionNode::Budget* CollectionNode::BudgetOf(int id) {
  const auto found = std::ranges::find(generateCount, id, &Budget::id);
  return found != generateCount.end() ? &*found : nullptr;
}

}  // namespace tilva
