/*
 * Swaps pieces on drawn boards and compares the whole picture once everything has settled, so
 * matching, the making of special pieces and the falls afterwards are checked together. The moves
 * left, out of 20, tell whether a swap counted. The last test looks at what a match does to its
 * surroundings instead: neighbours, covers and the layer beneath.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "tests/support/board.h"

namespace tilva {
namespace {

// Rows are drawn from the top down, while the squares of a swap count from the bottom left. The
// second picture is taken after all falls.
struct SwapCase {
  const char* name;
  Rows before;
  Vec2i from;
  Vec2i to;
  Rows after;
};

// In "a lying four" the red moved down to {2, 0} completes RRRR. The rocket is left on that
// square, the yellow stays above it and the other columns drop by one. In "a window takes its line
// along" a fifth red below the window goes too, so the propeller falls one square into its place.
// In "a five takes only its line" the two reds above the line stay, although they stand in a
// column with its middle piece.
TEST(Matching, EachShapeLeavesItsPieceWhereTheSwapEnded) {
  // clang-format off
  const SwapCase cases[] = {
      {"three", {"GBR",
                 "RRY"}, {2, 1}, {2, 0}, {"...",
                                          "GBY"}},
      {"a lying four", {"GBRB",
                        "RRYR"}, {2, 1}, {2, 0}, {"..Y.",
                                                  "GB|B"}},
      {"a standing four", {"RB",
                           "RY",
                           "GR",
                           "RB"}, {1, 1}, {0, 1}, {".B",
                                                   ".Y",
                                                   ".G",
                                                   "-B"}},
      {"a window", {"RRB",
                    "RGR"}, {2, 0}, {1, 0}, {"..B",
                                             ".xG"}},
      {"a window takes its line along", {"RRGB",
                                         "RGRY",
                                         "BRYG"}, {2, 1}, {1, 1}, {"..GB",
                                                                   "..GY",
                                                                   "BxYG"}},
      {"a corner", {"BRGB",
                    "YRBG",
                    "RGRR"}, {0, 0}, {1, 0}, {"B...",
                                              "Y.GB",
                                              "G*BG"}},
      {"a five takes only its line", {"BGRGB",
                                      "GBRYG",
                                      "RRYRR",
                                      "BGRGB"}, {2, 0}, {2, 1}, {"..R..",
                                                                 "BGRGB",
                                                                 "GB@YG",
                                                                 "BGYGB"}},
      {"both pieces match", {"GGR",
                             "RRG"}, {2, 1}, {2, 0}, {"...",
                                                      "..."}},
      {"into an empty square", {"RR.R"}, {3, 0}, {2, 0}, {"...."}},
      {"a fall matches again", {"B...",
                                "R...",
                                "GR..",
                                "RBBY"}, {1, 1}, {0, 1}, {"....",
                                                          "....",
                                                          "....",
                                                          ".G.Y"}},
  };
  // clang-format on
  for (const SwapCase& swap : cases) {
    SCOPED_TRACE(swap.name);
    Board board(swap.before);
    board.Swap(swap.from, swap.to);
    EXPECT_EQ(board.Picture(), swap.after);
    // A swap costs one move, even when both pieces match or the fall brings a second match.
    EXPECT_EQ(board.moves(), 19);
  }
}

TEST(Matching, ALineIsBrokenByWhatIsNotAFreePieceOfItsColour) {
  for (const char* middle : {"#", "~", "*"}) {
    Board board({fmt::format("R{}RGR", middle)});
    // The swap gives "R", the middle, then "RR". With a hole, a gap or a bomb between them the
    // reds do not make three, so the swap is undone and costs nothing.
    board.Swap({4, 0}, {3, 0});
    EXPECT_EQ(board.moves(), 20) << middle;
  }
  Board board({"RRGR"}, {.keys = "t tiles", .covers = {"t..."}});
  // Three reds do stand in line here, but the first is under tiles and does not count.
  board.Swap({3, 0}, {2, 0});
  EXPECT_EQ(board.moves(), 20);
}

TEST(Matching, StrikesEachNeighbourOnceAndCoversBeforeWhatTheyCover) {
  Board board({"..ww", "a+ww", "RRGR"}, {.keys = "w wood form=3; a flowerbed; h honey; g grass form=2",
                                         .covers = {"....", "..h.", "...."},
                                         .unders = {"....", "...g", "g..g"}});
  // The drawing gives the flowerbed no form, so its strength is read first and the loss is
  // measured against it.
  const int bed_before = board.Piece({0, 1}).hp;
  board.Swap({3, 0}, {2, 0});

  // A line of three reds goes in the row below, yet the bed loses one point for the whole match,
  // not one for each red beside it.
  EXPECT_EQ(board.Piece({0, 1}).hp, bed_before - 1);
  EXPECT_EQ(board.Count(BlockType::honey), 0);
  // The honey on this crate took the strike, so the crate keeps its 3.
  EXPECT_EQ(board.Piece({2, 1}).hp, 3);
  EXPECT_EQ(board.Piece({3, 1}).hp, 3) << "it only touches a corner";
  // This grass lay under a matched red and falls from 2 to 1. The grass at {3, 0} is under the
  // green that was swapped there, which is not part of the match, and keeps its 2.
  EXPECT_EQ(board.Piece({0, 0}, LayerType::Bottom).hp, 1);
  EXPECT_EQ(board.Piece({3, 0}, LayerType::Bottom).hp, 2);
}

}  // namespace
}  // namespace tilva
