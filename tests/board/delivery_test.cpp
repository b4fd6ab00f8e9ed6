/*
 * Asks DeliverySkill for special pieces by number on small drawn boards and counts what appears as
 * simulated time runs. Each test settles the board before its request, so that pieces at rest are
 * there to be replaced. The developer's protect count is read beside the pieces, because a
 * delivery holds that lock from its request until its last piece is out.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/specials/delivery_skill.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

using enum BlockType;

/// How many squares hold a special piece.
int Specials(const Board& board) {
  return board.Count(airplane) + board.Count(rocket) + board.Count(bomb) + board.Count(colorball);
}

DeliverySkill& DeliveryOn(Board& board) {
  board.Settle();
  return board.developer().object().Add<DeliverySkill>();
}

TEST(SpecialDelivery, PutsTheSortedPiecesHalfASecondApartAndUnlocksWithTheLast) {
  Board board({"RGBY", "GBYR", "RGBY"});
  DeliverySkill& delivery = DeliveryOn(board);
  delivery.Delivery({10, 8, 7});
  EXPECT_EQ(delivery.skills, (std::vector<int>{7, 8, 10}));
  EXPECT_EQ(board.developer().protect, 1);
  const std::pair<float, int> steps[] = {{0.45f, 0}, {0.1f, 1}, {0.5f, 2}, {0.5f, 3}};
  // The checks fall at 0.45, 0.55, 1.05 and 1.55 s, just before the first half-second mark and
  // just after each of the three, so a piece that came early or late would be miscounted.
  for (const auto& [seconds, delivered] : steps) {
    board.Run(seconds);
    EXPECT_EQ(Specials(board), delivered) << seconds;
  }
  EXPECT_EQ(board.Count(airplane) + board.Count(rocket) + board.Count(colorball), 3);
  EXPECT_EQ(board.developer().protect, 0);
  EXPECT_FALSE(delivery.IsEnabled());
}

TEST(SpecialDelivery, TakesOnlyPlainColoursUpToYellowAndIgnoresASecondRequest) {
  // The yellow is the one piece here that may be replaced, so the rocket must take its square.
  Board board({"PPPP", "PPYP"});
  DeliverySkill& delivery = DeliveryOn(board);
  delivery.Delivery({8});
  delivery.Delivery({7, 9});
  board.Run(1);
  EXPECT_EQ(board.Count(rocket), 1);
  EXPECT_EQ(board.Count(yellow), 0);
  EXPECT_EQ(Specials(board), 1);
  EXPECT_EQ(board.developer().protect, 0);
}

TEST(SpecialDelivery, WithTooFewColoursDeliversNothingAndUnlocksAtOnce) {
  // One red cannot serve two requested pieces, and the request is dropped whole instead of being
  // filled in part.
  Board board({"PPPP", "PRPP"});
  DeliverySkill& delivery = DeliveryOn(board);
  delivery.Delivery({7, 8});
  EXPECT_FALSE(delivery.IsEnabled());
  EXPECT_EQ(board.developer().protect, 0);
  board.Run(1);
  EXPECT_EQ(Specials(board), 0);
}

TEST(SpecialDelivery, TheBoardDrawsDistinctSpecialsAndWaitsForTheRunningOne) {
  Board board({"RGBY", "GBYR", "RGBY"});
  board.Settle();
  Developer& developer = board.developer();
  developer.GetLevelSkillBlock(3);
  ASSERT_TRUE(developer.deliverySkill);
  const std::vector<int> first = developer.deliverySkill->skills;
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u);
  for (const int index : first) EXPECT_THAT(index, testing::AllOf(testing::Ge(7), testing::Le(10)));
  // Asked again while the first delivery runs, the board must leave the drawn list as it is.
  developer.GetLevelSkillBlock(1);
  EXPECT_EQ(developer.deliverySkill->skills, first);
  board.Run(2);
  EXPECT_EQ(Specials(board), 3);
  EXPECT_EQ(developer.protect, 0);
}

}  // namespace
}  // namespace tilva
