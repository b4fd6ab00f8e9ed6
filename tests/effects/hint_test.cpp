/*
 * Covers the search for moves, the hint that shows them, and the reshuffle that deals the pieces
 * anew. MoveSearch reads the current board's matrix and grades each move, and Prompt frames the
 * best ones once the board has been quiet. The same quiet is needed before Prompt::Shuffle()
 * accepts a call. Timing is checked by running frames, so the order of Run, Step and changes to
 * the board matters.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "effects/hint/move_search.h"
#include "effects/hint/prompt.h"
#include "engine/animation/animator.h"
#include "foundation/player/user_data.h"
#include "tests/effects/probe_board.h"

namespace tilva {
namespace {

using Level = Report::Level;
using testing::ElementsAre;

// Writes a move as text, so that a failure shows it in full. "20 right three: 30 40 50" is the
// piece at {2, 0} moving right and completing a line on columns 3 to 5 of row 0, where its new
// square is part of the list.
std::string Describe(const PromptArray& move) {
  // Indexed by the value of the enum, so these names must stay in its order; the same goes for the
  // ways below.
  constexpr std::array kGrades{"none", "three", "window", "four", "cross", "five"};
  constexpr std::array kWays{"up", "down", "left", "right"};
  std::string text =
      fmt::format("{}{} {} {}:", move.center.x, move.center.y, kWays[static_cast<int>(move.direction)],
                  kGrades[static_cast<int>(move.leve)]);
  for (const Vec2i& at : move.cells) text += fmt::format(" {}{}", at.x, at.y);
  return text;
}

struct Search {
  std::string_view name;
  Rows board;
  // Compared in the order in which the search finds them, so a change in the order of the scan
  // fails the test as well.
  std::vector<std::string> moves;
};

// clang-format off
const Search kSearches[] = {
    {"no swap with a special, an obstacle or across a hole",
     {"RR*R",
      "GG.G",
      "BB#B"}, {}},
    {"both sides of one swap",
     {"RRGRGG"}, {"20 right three: 30 40 50", "30 left three: 00 10 20"}},
    {"a four, and the threes that use the same gap",
     {"..R.",
      "RRBR"}, {"30 left three: 00 10 20", "21 down four: 00 10 20 30"}},
    {"a five",
     {"R.",
      "R.",
      "BR",
      "R.",
      "R."}, {"01 up three: 02 03 04", "12 left five: 00 01 02 03 04", "03 down three: 00 01 02"}},
    {"a cross lists its corner twice",
     {"RRBR",
      "..R.",
      "..R."}, {"21 up four: 02 12 22 32", "12 right three: 20 21 22", "32 left cross: 02 12 22 20 21 22"}},
    {"a cross whose corner lies along the line",
     {"...R",
      "...R",
      "RBRR"}, {"00 right cross: 10 20 30 30 31 32"}},
    {"a window",
     {"RBR",
      "RR."}, {"10 up three: 01 11 21", "21 left window: 10 01 00 11"}},
    {"a window keeps the line of three through it, which the board takes too",
     {"RBR",
      "RR.",
      ".R."}, {"11 up three: 02 12 22", "02 right three: 10 11 12", "22 left window: 11 02 01 12 10 11 12"}},
};
// clang-format on

TEST(MoveSearch, FindsAndGradesEveryMove) {
  for (const Search& test : kSearches) {
    // Has to stay alive during the search, which works on the matrix of TheBoard().
    const ProbeBoard board(test.board);
    std::vector<std::string> moves;
    for (const PromptArray& move : MoveSearch(*TheBoard().cellMatrix).Detection())
      moves.push_back(Describe(move));
    EXPECT_EQ(moves, test.moves) << test.name;
  }
}

TEST(MoveSearch, WeighsEachPieceByItsBestMoveAndSkipsCoveredOnes) {
  const ProbeBoard board({"..R..", "RRBRR"});
  PutProbe(PieceFamily::kCover, {{4, 0}});
  using enum Level;
  // Weights run from the bottom left, row by row. The R at {2, 1} moves down to make a four, so
  // the Rs in columns 0, 1 and 3 weigh four, though column 3 could also make a three of its own.
  // The covered R in column 4 and the B that is swapped away weigh none.
  EXPECT_THAT(MoveSearch(*TheBoard().cellMatrix).Weights(),
              ElementsAre(four, four, none, four, none, none, none, four, none, none));
}

TEST(MoveSearch, WeighsTheLineThroughAWindowAsPartOfTheWindow) {
  const ProbeBoard board({"RBR", "RR.", ".R."});
  using enum Level;
  // The piece at {1, 0} belongs just to the upright line through the window, not to its four
  // squares, and still weighs as much.
  EXPECT_THAT(MoveSearch(*TheBoard().cellMatrix).Weights(),
              ElementsAre(none, window, none, window, window, none, window, none, window));
}

/// The framed squares of the bottom row.
std::string Framed(const Board& board) {
  std::string row;
  for (int x = 0; x < TheBoard().cellMatrix->size.x; ++x)
    row += board.cell({x, 0}).IsPromptShown() ? 'o' : '.';
  return row;
}

// Tells whether the piece is playing one of the hint's animations at this moment.
bool IsNudging(const Block& piece) {
  return piece.animator->IsEnabled() && piece.animator->state().starts_with("Prompt_");
}

TEST(Hint, ShowsOnlyTheBestMovesInTurnForFourSecondsEach) {
  // Each half holds a move that makes a four. Threes exist as well, but the hint must leave them
  // out, so the frames switch between the two fours alone.
  ProbeBoard board({"..R....G.", "RRBR.GGYG"}, {.hint = true});
  board.Run(.5f);
  EXPECT_EQ(Framed(board), "oooo.....");
  EXPECT_EQ(board.Piece({2, 1}).animator->state(), "Prompt_Down");
  // 4.1 s after the start the first move is still shown; half a second later the second has taken
  // over, and 4 s after that it is the first one's turn again.
  board.Run(3.6f);
  EXPECT_EQ(Framed(board), "oooo.....");
  board.Run(.5f);
  EXPECT_EQ(Framed(board), ".....oooo");
  EXPECT_FALSE(IsNudging(board.Piece({2, 1})));
  board.Run(4);
  EXPECT_EQ(Framed(board), "oooo.....");

  TheBoard().AddProtect();
  board.Step();
  EXPECT_EQ(Framed(board), ".........");
  // The lock hides the hint within a frame, but it is not a change to the squares and does not end
  // the quiet.
  EXPECT_TRUE(Prompt::prompt->IsQuiet());
}

TEST(Hint, StopsNudgingAPieceThatIsSwappedTheWrongWay) {
  ProbeBoard board({"RRBRY"}, {.hint = true});
  board.Run(.5f);
  const Block& hinted = board.Piece({3, 0});
  ASSERT_TRUE(IsNudging(hinted));
  // The hinted move goes left, to make RRR. This swap goes right and makes no line.
  board.Drag({3, 0}, {4, 0});
  board.Run(.5f);
  // The same address proves that the piece swung back to its square and is not another red one.
  EXPECT_EQ(&board.Piece({3, 0}), &hinted);
  EXPECT_FALSE(IsNudging(hinted));
}

TEST(Hint, WaitsLongerOnLaterLevels) {
  // The levels stand on both sides of each limit: no wait up to 10, one second up to 500, two up
  // to 1000, then five.
  for (const auto& [level, delay] : {std::pair{10, 0.f}, {11, 1}, {500, 1}, {501, 2}, {1000, 2}, {1001, 5}}) {
    ProbeBoard board({"RRBR"});
    UserData::DB_SelectLevel.Set(level);
    Prompt& hint = TheBoard().object().Add<Prompt>();
    hint.Init(*TheBoard().cellMatrix);
    hint.SetOn(true);
    int frames = 0;
    // The cap lies above the longest expected wait, 5 * 60 + 5 = 305 frames, and ends the loop if
    // no hint ever comes.
    for (; Framed(board) == "...." && frames < 400; ++frames) board.Step();
    EXPECT_NEAR(frames, delay * 60 + 5, 1) << level;
  }
}

TEST(Hint, TheBoardIsQuietASecondAfterItsLastChangeButNeverDuringATutorialStep) {
  ProbeBoard board({"RB"});
  Prompt& hint = *Prompt::prompt;
  int signals = 0;
  hint.radioQuiet.Connect([&] { ++signals; });
  board.Run(.7f);
  // By the next check 1.6 s have passed since the start but just 0.9 s since this removal, so the
  // wait must have begun again.
  board.Piece({0, 0}).Triggered();
  board.Run(.9f);
  EXPECT_FALSE(hint.IsQuiet());
  board.Run(3);
  EXPECT_TRUE(hint.IsQuiet());
  // The signal comes once for a quiet spell, not in each frame of it.
  EXPECT_EQ(signals, 1);

  // While the component set here is enabled, it holds the quiet back; three seconds would
  // otherwise be more than enough.
  hint.tutorial = board.Piece({1, 0});
  hint.CellEvent();
  board.Run(3);
  EXPECT_FALSE(hint.IsQuiet());
  hint.tutorial->SetEnabled(false);
  board.Run(1);
  EXPECT_TRUE(hint.IsQuiet());
}

TEST(Reshuffle, IsRefusedWhenItCannotHelp) {
  for (const auto& [row, accepted] :
       {std::pair{"RRGGB.RG", true}, {"RRGGB*RG", false}, {"RRGGB.RB", false}}) {
    ProbeBoard board({row});
    EXPECT_FALSE(Prompt::prompt->Shuffle()) << "before the board is quiet";
    // Just over the second of quiet that a shuffle asks for.
    board.Run(1.1f);
    EXPECT_EQ(Prompt::prompt->Shuffle(), accepted) << row;
    // An accepted shuffle holds one lock and a refused one holds none. The call after it fails in
    // both cases.
    EXPECT_EQ(TheBoard().protect, accepted);
    EXPECT_FALSE(Prompt::prompt->Shuffle());
    board.Settle();
  }
}

TEST(Reshuffle, DealsOnlyTheFreeColoursOverTheirOwnSquares) {
  const Rows before{"RR.GG#RG.", ".........", "BY.B....P"};
  ProbeBoard board(before);
  PutProbe(PieceFamily::kCover, {{8, 0}});
  // Taken from the board and not from the text above, so that it is compared with end in the same
  // form.
  const Rows start = board.Picture();
  board.Run(1.1f);
  ASSERT_TRUE(Prompt::prompt->Shuffle());
  board.Settle();

  const Rows end = board.Picture();
  EXPECT_NE(end, start);
  // The empty middle row must stay empty: pieces change places among themselves and do not move to
  // other squares.
  EXPECT_EQ(end[1], start[1]);
  EXPECT_EQ(board.At({8, 0}), BlockType::purple);
  // The same letters must remain in the two rows, so no piece was lost, added or recoloured.
  EXPECT_TRUE(std::ranges::is_permutation(end[0] + end[2], start[0] + start[2]));
}

TEST(Reshuffle, ComesByItselfUntilThereIsAMoveOrAMatch) {
  // The deal depends on the seed, so ten of them try different outcomes, including deals that
  // still offer no move.
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Board board({"RGBYRGB", "BYRGBYR"}, {.hint = true, .seed = seed});
    const auto has_move = [] { return !MoveSearch(*TheBoard().cellMatrix).Detection().empty(); };
    // With no move at the start, one that is found later cannot be left over from the drawn board.
    ASSERT_FALSE(has_move());
    // Waiting for the lock to go as well keeps a half-finished shuffle from passing as a result.
    EXPECT_TRUE(board.RunUntil([&] { return TheBoard().protect == 0 && has_move(); }, 60)) << seed;
    Prompt::prompt->SetOn(false);
    board.Settle();
  }
}

TEST(Reshuffle, SurvivesABlastThatWasPending) {
  Board board({"RGBYRGB", "BYRGBYR"});
  TheBoard().effects->DoubleBomb(board.cell({0, 0}));
  // Long enough for the quiet that Shuffle() needs, yet short enough that the blast has not
  // struck.
  board.Run(1.3f);
  ASSERT_TRUE(Prompt::prompt->Shuffle());
  board.Settle();
  // The blast still clears its squares after the pieces were dealt anew, which leaves the upper
  // row empty in columns 0 to 4.
  EXPECT_EQ(board.Picture()[0].substr(0, 5), ".....");
}

}  // namespace
}  // namespace tilva
