/*
 * Pins down the reach and the timing of rockets, bombs, waves, colour balls and mystery boxes,
 * alone and in pairs. A table covers the squares each one hits: it swaps or taps on a probe board
 * and compares the picture of hits. The remaining tests step the board by frames or fractions of a
 * second and look at holds, locks, waiting times and sounds in between. Many of those checks sit
 * just before and just after an event, so a change of pace in an effect moves them.
 */
#include <gmock/gmock.h>

#include "board/seams.h"
#include "board/specials/particle_control.h"
#include "board/specials/skill_blocks.h"
#include "effects/base/object_pools.h"
#include "engine/time/game_time.h"
#include "tests/effects/probe_board.h"

namespace tilva {
namespace {

using testing::ElementsAre;

struct Reach {
  std::string_view name;
  Rows board;
  /// A tap when they are the same.
  Vec2i from;
  Vec2i to;
  // Digits add up where effects overlap. In the case of the rocket that sets off a bomb, the
  // rocket crosses the whole top row and the bomb at column 5 reaches two squares each way, so
  // columns 3, 4 and 6 show 2 and column 2 shows 1. The ball at column 1 is no probe and shows a
  // dot.
  Rows hits;
};

// clang-format off
const Reach kReaches[] = {
    {"a lying rocket at the edge, across a hole",
     {".....",
      "-.#..",
      "....."}, {0, 1}, {0, 1},
     {".....",
      ".1.11",
      "....."}},
    {"a standing rocket",
     {"...",
      ".|.",
      "...",
      "..."}, {1, 2}, {1, 2},
     {".1.",
      "...",
      ".1.",
      ".1."}},
    {"a bomb near a corner",
     {".....",
      ".....",
      ".....",
      ".*..."}, {1, 0}, {1, 0},
     {".....",
      "1111.",
      "1111.",
      "1.11."}},
    {"a rocket that sets off a bomb but not a ball",
     {"-@...*.",
      ".......",
      ".......",
      "......."}, {0, 3}, {0, 3},
     {"..122.2",
      "...1111",
      "...1111",
      "......."}},
    {"a propeller: its neighbours, then the goal",
     {"....!",
      ".x...",
      "....."}, {1, 1}, {1, 1},
     {".1..1",
      "1.1..",
      ".1..."}},
    {"rocket + rocket",
     {".....",
      ".--..",
      "....."}, {1, 1}, {2, 1},
     {"..1..",
      "1..11",
      "..1.."}},
    {"rocket + bomb, which hits its diagonals twice",
     {".......",
      ".......",
      "..-*...",
      ".......",
      "......."}, {2, 2}, {3, 2},
     {"..111..",
      "1121211",
      "11..111",
      "1121211",
      "..111.."}},
    {"rocket + bomb on the top row",
     {"..*|..",
      "......",
      "......"}, {2, 2}, {3, 2},
     {"11..11",
      "112121",
      "..111."}},
    {"bomb + bomb",
     {".......",
      ".......",
      ".......",
      ".......",
      ".......",
      "**....."}, {0, 0}, {1, 0},
     {".......",
      "111111.",
      "111111.",
      "111111.",
      "111111.",
      "..1111."}},
    {"ball + ball",
     {"......#..",
      ".........",
      "@@......."}, {1, 0}, {0, 0},
     {"111111.11",
      "111111111",
      "..1111111"}},
    {"propeller + propeller: three flights",
     {".....!",
      "......",
      "xx...."}, {0, 0}, {1, 0},
     {".....3",
      ".1....",
      "..1..."}},
    {"propeller + lying rocket: the higher of the best rows",
     {"...!..",
      "....!.",
      "......",
      "x-...."}, {0, 0}, {1, 0},
     {"111111",
      "......",
      ".1....",
      "..1..."}},
    {"propeller + standing rocket: the left of the best columns",
     {"....!.",
      ".....!",
      "|x...."}, {0, 0}, {1, 0},
     {"....1.",
      ".1..1.",
      "..1.1."}},
    {"propeller + bomb: the first square that reaches the most",
     {".....!..!",
      ".........",
      ".........",
      "!........",
      "x*......."}, {0, 0}, {1, 0},
     {"....11111",
      "....11111",
      "....11111",
      ".1..11111",
      "..1.11111"}},
    {"ball + bomb: one blast, however many bombs reach a square",
     {".R......R",
      ".........",
      ".........",
      "...@*...."}, {3, 0}, {4, 0},
     {"1.11..11.",
      "111111111",
      "111111111",
      "..1..11.."}},
    {"ball + propeller: flights, but no blasts",
     {"R.R..!",
      "......",
      "..@x.."}, {2, 0}, {3, 0},
     {".....3",
      "......",
      "......"}},
};
// clang-format on

TEST(Specials, EachOneAndEachPairHitsItsOwnSquares) {
  for (const Reach& test : kReaches) {
    SCOPED_TRACE(test.name);
    // Makes the `!` probes the goal, which steers the propellers in the table; boards without one
    // are unaffected by it.
    ProbeBoard board(test.board, {.goals = "owl=9"});
    board.Swap(test.from, test.to);
    EXPECT_EQ(board.Hits(), test.hits);
  }
}

/// Runs the board and tells at which frames `count` rose.
std::vector<int> FramesOfRises(Board& board, int frames, const std::function<int()>& count) {
  std::vector<int> rises;
  // `seen` starts at the present count, so what has already happened is not reported. A jump lists
  // its frame once for each unit: from 0 to 3 in frame 87 gives 87, 87, 87. A fall is ignored, and
  // later rises count only above the highest value seen.
  for (int frame = 1, seen = count(); frame <= frames; ++frame) {
    board.Step();
    for (; seen < count(); ++seen) rises.push_back(frame);
  }
  return rises;
}

// Allows one frame either way, for times that do not fall exactly on a frame.
auto Near(int frame) { return testing::AllOf(testing::Ge(frame - 1), testing::Le(frame + 1)); }

TEST(Rockets, HitFifteenSquaresASecondAndHoldThemForSixTenths) {
  ProbeBoard board({"...."});
  TheBoard().effects->Rocket(board.cell({0, 0}).position(), {0, 0}, RocketDirection::right);
  const auto held = [&] {
    return static_cast<int>(std::ranges::count_if(TheBoard().cellMatrix->cells(), &Cell::IsOccupied));
  };
  // Four frames to a square is the pace of fifteen squares a second at sixty frames a second.
  // Three steps later, at frame 37, just past six tenths of a second, no square may be held any
  // more.
  EXPECT_THAT(FramesOfRises(board, 34, held), ElementsAre(1, Near(4), Near(8)));
  board.Step(3);
  EXPECT_EQ(held(), 0);
  // The running count outlasts the holds: the rocket is still in flight after it has released its
  // squares.
  EXPECT_EQ(TheBoard().rocketHAndBombSkill, 1);
  board.Run(1);
  EXPECT_EQ(TheBoard().rocketHAndBombSkill, 0);
}

TEST(Rockets, ReserveNothingAfterTheirHoldWhenFramesAreSlow) {
  ProbeBoard board({"-........"});
  // Time runs tenfold, so the rocket passes two or three squares in a frame instead of needing
  // four frames for one. Each square must still be hit exactly once.
  SetTimeScale(10);
  board.Tap({0, 0});
  EXPECT_EQ(board.Hits(), Rows{".11111111"});
}

TEST(Bombs, SetCaughtSpecialsOffInTurnWithRocketsAndBallsTakingASlot) {
  ProbeBoard board({"*@.|*"});
  TheBoard().effects->Bomb(board.cell({2, 0}).position(), {2, 0});
  // The caught pieces take turns a tenth of a second apart. The left bomb has the first turn; the
  // ball, which is not set off, and the rocket, which does not wait, use up the second and third.
  // The right bomb therefore goes at .4 seconds, which is why the explosions are heard near frames
  // 6 and 24.
  EXPECT_FLOAT_EQ(board.Piece<SkillBlock>({0, 0}).waitingTime, .1f);
  EXPECT_FALSE(board.Piece({1, 0}).triggered);
  EXPECT_FLOAT_EQ(board.Piece<SkillBlock>({3, 0}).waitingTime, 0);
  EXPECT_THAT(FramesOfRises(board, 40, [&] { return board.Heard("tnt_explode"); }),
              ElementsAre(Near(6), Near(24)));
  board.Settle();
}

TEST(Bombs, WorkWhenEveryPooledWaveIsBusy) {
  ProbeBoard board({"."});
  const auto busy = [] {
    return std::ranges::count_if(ObjectPools::self->bombWavve,
                                 [](auto wave) { return wave->object().IsActive(); });
  };
  for (int round = 0; round < 2; ++round) {
    // One bomb more than the twenty waves that can be busy at once. The second round shows that
    // the waves come back to the pool and can be used again.
    for (int bomb = 0; bomb < 21; ++bomb) TheBoard().effects->Bomb({}, {0, 0});
    board.Run(.9f);
    EXPECT_EQ(busy(), 20);
    board.Run(.2f);
    EXPECT_EQ(busy(), 0);
  }
  // Two rounds of 21 bombs make 42, so every bomb hit, with or without a pooled wave. The field is
  // read directly because `Hits` has one character per square.
  EXPECT_EQ(board.Piece<Probe>({0, 0}).hits, 42);
}

TEST(Waves, HitACoverTwiceAndTheRestAsTheRingPassesOrOnceItIsFree) {
  ProbeBoard board({"........."});
  // Lies over the obstacle at column 7, whose own count stays a dot in `Hits` as long as the cover
  // shields it.
  const Probe& cover = PutProbe(PieceFamily::kCover, {{7, 0}});
  board.Piece({1, 0}).Protect(true);
  TheBoard().effects->Dynamite(board.cell({0, 0}).position());
  board.Run(1.45f);
  EXPECT_EQ(cover.hits, 0);
  EXPECT_EQ(TheBoard().rocketHAndBombSkill, 0);
  board.Run(.33f);
  // The ring has only come as far as column 4, yet the cover at column 7 already has its first
  // hit; the second comes by the time the board settles. Column 1 was passed over because it is
  // protected, and it gets its hit after it is freed.
  EXPECT_EQ(cover.hits, 1);
  EXPECT_EQ(board.Hits(), Rows{"1.111...."});
  board.Piece({1, 0}).Protect(false);
  board.Settle();
  EXPECT_EQ(cover.hits, 2);
  EXPECT_EQ(board.Hits(), Rows{"1111111.1"});
}

TEST(Waves, TwoBallsLockAndDimTheBoardUntilTheRingSetsOut) {
  ProbeBoard board({"..."});
  TheBoard().effects->DoubleBall(board.cell({0, 0}));
  // The lock and the dimming end between 2.4 and 2.6 seconds. The effect itself still counts as
  // running after that, so the end of the lock does not mean that the board is at rest.
  board.Run(2.4f);
  EXPECT_EQ(TheBoard().protect, 1);
  EXPECT_TRUE(TheBoard().skillMask->IsActive());
  board.Run(.2f);
  EXPECT_EQ(TheBoard().protect, 0);
  EXPECT_FALSE(TheBoard().skillMask->IsActive());
  EXPECT_EQ(TheBoard().performSkillNumber, 1);
}

TEST(ColourBall, TakesItsPartnersColourInOneFrameAndStrikesTheNeighbours) {
  ProbeBoard board({"R.RB@RGBR"}, {.goals = "red=9"});
  // Covers the last red piece, which must survive; that leaves three to take, the ball's swap
  // partner included.
  PutProbe(PieceFamily::kCover, {{8, 0}});
  const Probe& under = PutProbe(PieceFamily::kUnderLayer, {{0, 0}});
  board.Drag({4, 0}, {5, 0});
  ASSERT_TRUE(board.RunUntil([] { return TheBoard().protect > 0; }));
  const auto taken = [&] { return 9 - board.Goal(BlockType::red); };
  // This is frame 87. All three pieces must go in the same frame, not one by one as their rays
  // arrive.
  const auto after_three_rays_and_the_pause = Near(6 + 3 * 7 + 60);
  EXPECT_THAT(FramesOfRises(board, 100, taken),
              testing::AllOf(testing::SizeIs(3), testing::Each(after_three_rays_and_the_pause)));
  board.Settle();
  EXPECT_EQ(board.Picture(), Rows{".b.B..GBR"});
  // The probe stands between two of the taken pieces and is still struck only once.
  EXPECT_EQ(board.Piece<Probe>({1, 0}).colour_hits, 1);
  EXPECT_EQ(under.hits, 1);
}

TEST(ColourBall, TurnsTheColourIntoRocketsThatGoOffFromTheLastToItsOwn) {
  ProbeBoard board({"@-RGRBR"}, {.goals = "red=9"});
  board.Drag({0, 0}, {1, 0});
  // Waits for the moment when the ball's own square has become a rocket, the lock is off and the
  // three red pieces are counted, which takes the goal from 9 to 6.
  ASSERT_TRUE(board.RunUntil([&] {
    return board.At({1, 0}) == BlockType::rocket && TheBoard().protect == 0 &&
           board.Goal(BlockType::red) == 6;
  }));
  // The rocket at column 6 goes first, so it has no entry. Then come columns 4, 2 and 1 after .05,
  // .1 and .15 seconds, the ball's own square last.
  for (const auto& [column, turn] : {std::pair{4, 1}, {2, 2}, {1, 3}}) {
    EXPECT_NEAR(board.Piece<RocketBlock>({column, 0}).waitingTime, .05f * turn, kFrameSeconds) << column;
  }
  board.Settle();
  EXPECT_EQ(board.Count(BlockType::rocket), 0);
}

TEST(ColourBall, WithNoColourOnTheBoardStillFiresItsPartner) {
  ProbeBoard board({"@*..."});
  board.Swap({0, 0}, {1, 0});
  // Columns 2 and 3 are within two squares of column 1, so the bomb goes off where the ball ended
  // up, not at column 0.
  EXPECT_EQ(board.Hits(), Rows{"..11."});
}

TEST(ColourBall, PassesOverATargetThatHasGone) {
  ProbeBoard board({"@*..R...R"});
  board.Drag({0, 0}, {1, 0});
  // A protected piece is one that the ball has already marked, so it is removed between being
  // chosen and being turned into a bomb.
  ASSERT_TRUE(board.RunUntil([&] { return board.Piece({8, 0}).protect; }));
  board.Piece({8, 0}).Destroy();
  board.Settle();
  // A bomb at column 8 would have reached column 7, whose dot shows that none went off there.
  EXPECT_EQ(board.Hits(), Rows{"..11.11.."});
}

TEST(MysteryBox, TakesPiecesThatABallSparesAndStrikesNoNeighbour) {
  for (const bool mystery : {true, false}) {
    ProbeBoard board({"G.BB"});
    // Marks the last blue piece as one that a colour ball leaves alone; the mystery box must take
    // it all the same.
    board.Piece({3, 0}).SetSkillProtect(true);
    board.Piece({3, 0}).SetSkillH(-100);
    EffectFactory& effects = *TheBoard().effects;
    mystery ? effects.Mystery({}, {0, 0}, 3) : effects.ColourBall({}, {0, 0}, std::nullopt, 3);
    EXPECT_EQ(TheBoard().protect, 1);
    board.Run(2);
    EXPECT_EQ(board.Picture(), Rows{mystery ? "Gb.." : "Gb.B"});
    EXPECT_EQ(board.Piece<Probe>({1, 0}).colour_hits, mystery ? 0 : 1);
    EXPECT_EQ(TheBoard().protect, 0);
    // The square that the effect started from must be released in both cases.
    EXPECT_EQ(board.cell({0, 0}).occupyed, 0);
  }
}

}  // namespace
}  // namespace tilva
