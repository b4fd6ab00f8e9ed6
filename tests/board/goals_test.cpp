/*
 * Checks how listed goals become icons, how taken pieces are shared among them and when a goal is
 * ticked. The count that decides the game drops at once, while the number on an icon waits for the
 * pieces flying to it, so the tests read both.
 */
#include <gmock/gmock.h>

#include "board/goals/collection_node.h"
#include "board/records/level_data.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

using testing::ElementsAre;

std::vector<int> Shown() {
  std::vector<int> counts;
  for (const CollectedTarget* goal : TheBoard().collectionNode->cts) counts.push_back(goal->targetCount);
  return counts;
}

// Kinds 36 and 41 count as 15: 4 + 3 + 2 gives 9. When 36 comes first, the later 15 stays a goal
// of its own. Linked goals are added at the end with a count of 0, unless they are listed already.
TEST(Goals, AreMergedAndLinked) {
  using Goals = std::vector<CollectData>;
  const std::pair<Goals, Goals> cases[] = {
      {{{15, 4}, {36, 3}, {41, 2}}, {{15, 9}}},
      {{{36, 3}, {15, 4}}, {{15, 3}, {15, 4}}},
      {{{27, 1}, {1, 5}, {29, 2}}, {{25, 3}, {1, 5}}},
      {{{47, 1}, {22, 5}}, {{47, 1}, {22, 5}, {7, 0}, {24, 0}}},
      {{{22, 5}, {7, 3}}, {{22, 5}, {7, 3}}},
  };
  for (const auto& [listed, shown] : cases) EXPECT_EQ(MergeGoals(listed), shown);

  Board board({"R"}, {.goals = "red=1 green=1 blue=1 flowerbed=1"});
  EXPECT_THAT(Shown(), testing::IsEmpty()) << "with its grass that makes five";
}

TEST(Goals, CountAtOnceAndEachIconFollowsItsOwnFlyers) {
  Board board({"RRGR"}, {.goals = "red=1 red=5"});
  board.Drag({3, 0}, {2, 0});
  ASSERT_TRUE(board.RunUntil([&] { return board.Goal(BlockType::red) == 0; }));
  // The three reds are already shared out, one to the first goal and two to the second, but no
  // flyer has arrived.
  EXPECT_THAT(Shown(), ElementsAre(1, 5));

  board.Settle();
  EXPECT_THAT(Shown(), ElementsAre(0, 3));
  EXPECT_EQ(board.Heard("star_collect"), 1);
  EXPECT_FALSE(board.developer().completed);
}

TEST(Goals, ALinkedGoalIsTickedOnlyAfterItsSource) {
  Board board({"R"}, {.goals = "flowerbed=1 grass=1"});
  CollectionNode& goals = *board.developer().collectionNode;
  CollectedTarget& grass = *goals.Find(IdOf(BlockType::grass));
  // The grass count is now used up, but its flowerbed is not, so there is no tick yet.
  goals.TakeAndShow(grass.id);
  EXPECT_FALSE(grass.hook);

  grass.SetCount(1);
  grass.DisplayTargetCount();
  goals.TakeAndShow(IdOf(BlockType::flowerbed));
  goals.TakeAndShow(grass.id);
  EXPECT_TRUE(grass.hook);
  EXPECT_TRUE(board.developer().completed);
}

TEST(Goals, AFlyerGoesWhenItsIconDoes) {
  Board board({"R"}, {.goals = "red=2"});
  board.Piece({0, 0}).Triggered();
  board.Run(0.2f);
  // The new goal replaces the icon in mid-flight. Its count of -10 is shown as 10.
  board.developer().collectionNode->SetTarget({{CollectData{0, -10}}});
  board.Settle();
  EXPECT_THAT(Shown(), ElementsAre(10));
  EXPECT_EQ(board.Heard("match_item_collect"), 0);
}

}  // namespace
}  // namespace tilva
