#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace tilva {

class CollectionNode;
struct CollectData;

/// One goal. Its object is what flyers aim at; whoever draws it follows its two signals.
class CollectedTarget final : public Component {
 public:
  CollectedTarget(CollectionNode& panel, int goal_id, int goal_count);

  bool IsCoinGoal() const { return id == 0; }
  std::string_view picture() const;

  void SetCount(int value) { count = value; }
  void DisplayTargetCount();
  /// An item has arrived: the shown count drops, and at 0 the goal is ticked.
  void Trigger();
  /// The coin goal shows the coins collected, with or without a bump.
  void CoinTrigger();
  void DisplayCoin();
  void DebugTrigger();

  const int id;
  /// What is still needed; it drops as soon as a piece is taken. For the coin goal, minus the coins
  /// collected.
  int count;
  /// The number shown, which waits for the flyers.
  int targetCount = 0;
  /// The tick is shown instead of the number.
  bool hook = false;
  /// `targetCount` or `hook` has changed.
  Signal<> changed;
  Signal<> bumped;

 private:
  void Show(int number);
  void Tick();

  Ref<CollectionNode> panel_;
};

/// The goals of the level.
class CollectionNode final : public Component {
 public:
  static constexpr int kMaxGoals = 4;

  /// How many more pieces of a goal's kind may drop.
  struct Budget {
    int id;
    int remaining;
  };

  /// Replaces the goals. Potions and colour woods are merged, and goals that feed on others are added.
  void SetTarget(std::span<const CollectData> goals);
  /// Takes the pieces that are on the board already off the budgets.
  void RealGenerateCount();
  /// One piece of the goal at `index` has been taken.
  void SubCount(int index);
  void DebugWin();

  /// The first goal with that id, or the first that is not met yet; or null.
  CollectedTarget* Find(int id) const;
  CollectedTarget* FindOpen(int id) const;
  /// Counts one for the first open goal with that id and returns it, for a flyer to arrive at; or null.
  CollectedTarget* Take(int id);
  /// The same, and the icon shows it at once.
  void TakeAndShow(int id);
  Budget* BudgetOf(int id);

  /// In display order.
  std::vector<Ref<CollectedTarget>> cts;
  std::vector<Budget> generateCount;
  bool completed = false;
  /// Raised on every count while all goals are met.
  Signal<> radioCompleted;

  /// Where the goals' objects are made; its own object unless set.
  Ref<Object> iconParent;
  /// There are new `cts` to be placed and drawn.
  Signal<> rebuilt;

 private:
  void UpdateGenerateCount();
};

/// The goals as the panel shows them: merged and linked. More than `kMaxGoals` cannot be shown.
std::vector<CollectData> MergeGoals(std::span<const CollectData> goals);

}  // namespace tilva
