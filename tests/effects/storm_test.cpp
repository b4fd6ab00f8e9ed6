/*
 * Plays random boosters and moves on crowded random boards without waiting for effects to finish,
 * then requires the board to come to rest. Everything is drawn from one seed, so a run can be
 * repeated exactly. Each seed is played with drawing on and off, and the final pictures must
 * match, so drawing may not influence the outcome.
 */
#include <gtest/gtest.h>

#include "board/seams.h"
#include "effects/boosters/plane.h"
#include "effects/boosters/shuffle_booster.h"
#include "engine/draw/drawable.h"
#include "engine/time/random.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 8;

/// `rows` with one of `signs` on every square that is not a hole.
Rows Scatter(Random& random, Rows rows, std::string_view signs) {
  for (std::string& row : rows) {
    // A hole stays a hole and uses up no random draw. That lets the covers and under-layers be
    // scattered over the finished pieces and fit the same outline.
    for (char& sign : row) sign = sign == '#' ? sign : random.Pick(signs);
  }
  return rows;
}

/// A board thick with special pieces and elements.
Board CrowdedBoard(std::uint64_t seed) {
  Random random(seed);
  // Repeating a sign makes it more likely: 12 of the 24 are `?`, one is a hole.
  Rows pieces = Scatter(random, Rows(kRows, std::string(kColumns, '?')), "????????????xx-|**@wmeb#");
  // Keeps the top row free of holes and elements.
  pieces.front() = std::string(kColumns, '?');
  const std::string keys =
      "w wood form=2; m mystery; e shell; b bird; h honey; c chain form=1; g grass form=2";
  // Of the seeds 1 to 12, 4, 8 and 12 get buildings, and every third one gets the bird goal; seed
  // 12 has both.
  const bool buildings = seed % 4 == 0;
  return Board(pieces, {.keys = keys + (buildings ? "; building id=2 x=0 y=0; building id=1 x=4 y=0" : ""),
                        .goals = seed % 3 == 0 ? "bird=50" : "red=999 wood=50 grass=50",
                        .moves = 999,
                        .covers = Scatter(random, pieces, "......................hc"),
                        .unders = Scatter(random, pieces, "...g"),
                        .refill = true,
                        .seed = seed});
}

void DoSomething(Board& board, Random& random) {
  const Vec2i at{random.Int(0, kColumns), random.Int(0, kRows)};
  EffectFactory& effects = *TheBoard().effects;
  // clang-format off
  switch (random.Int(0, 40)) {
    case 0: effects.Hammer(board.cell(at)); break;
    case 1: effects.Arrow(at.y); break;
    case 2: effects.Cannon(at.x); break;
    case 3: effects.Dynamite(board.cell(at).position()); break;
    case 4: PlaneTool::Release(); break;
    case 5: ShuffleSkill::Release(); break;
    // With the upper bound excluded, 34 of 40 draws are moves, some of them taps. A drag may point
    // off the board or at a hole, which the board has to bear.
    default: board.Drag(at, random.Chance(.15f) ? at : at + random.Pick(step::kNeighbours));
  }
  // clang-format on
}

/// Plays without ever waiting for the board, so that effects run into each other; then it must come to rest.
Rows Storm(std::uint64_t seed, bool drawing) {
  Board board = CrowdedBoard(seed);
  SetDrawing(drawing);
  Random random(seed);
  for (int action = 0; action < 40; ++action) {
    // Waits only for the lock to open; effects that do not lock the board are still running when
    // the next action comes.
    board.RunUntil([] { return TheBoard().protect == 0; });
    DoSomething(board, random);
    board.Step(random.Int(0, 12));
  }
  board.Run(3);
  board.Settle();
  return board.Picture();
}

TEST(EffectsTogether, LeaveTheBoardAtRestAndTheSameWhetherDrawnOrNot) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Each call builds its own board and random source and returns just the picture, so the two
    // runs share neither.
    EXPECT_EQ(Storm(seed, true), Storm(seed, false));
  }
}

}  // namespace
}  // namespace tilva
