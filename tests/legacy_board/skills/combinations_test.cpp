/*
 * Checks what happens when two special pieces are combined: which cells are hit, at what times,
 * and that the board is refilled and free again. Some tests swap the pair through the drive,
 * others call the SkillManager directly, which leaves out the frames of the drag. A BlastTimeline
 * made before the combination notes the time and place of each hit while Follow runs the game. The
 * flags and the whole board are checked only after a settle, since the refill has to end first.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/object.h"

#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/special_pairs.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = BlastTimeline::kFrame;

using Timeline = BlastTimeline;

TEST(LegacyCombinations, TwoLinesClearTheRowAndTheColumnOfTheCellMovedTo) {
  auto level = LevelOf(kStillRows);
  // Entry 2 is the middle of five rows, so it is board row 2 whether counted from the top or the
  // bottom.
  level["board"]["obj"][2][3] = "A#@#1#@";
  level["board"]["obj"][2][4] = "B#@#2#@";
  LegacyGame game(level);
  game.Do("settle");
  Timeline timeline(game);
  game.Do("swap 2 3 2 4");
  timeline.Follow(1);
  // The moved piece now stands at (2, 4): its whole row and whole column go.
  for (int col = 0; col < 7; ++col) EXPECT_TRUE(timeline.Reached(2, col)) << "column " << col;
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(timeline.Reached(row, 4)) << "row " << row;
  // The corner lies in neither line, so the blast is shown to stop at the row and the column.
  EXPECT_FALSE(timeline.Reached(0, 0));
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacyCombinations, TwoBombsHitNothingBeforeTheirSwellHasEnded) {
  auto level = LevelOf(kStillRows);
  level["board"]["obj"][2][3] = "A#@#3#@";
  level["board"]["obj"][2][4] = "B#@#3#@";
  LegacyGame game(level);
  game.Do("settle");
  Timeline timeline(game);
  game.Do("swap 2 3 2 4");
  timeline.Follow(2.2);
  // Later than any time in the 2.2 seconds followed. If nothing but the pair is hit it stays 10,
  // and the check of the gap below fails.
  double first = 10;
  for (const auto& [cell, t] : timeline.reached) {
    if (cell != std::pair{2, 3} && cell != std::pair{2, 4}) first = std::min(first, t);
  }
  // The swap itself takes a few frames of the drive's drag before the combination begins.
  const double bombs = std::min(timeline.At(2, 3), timeline.At(2, 4));
  EXPECT_GT(bombs, 1.35) << "the two bombs swell for a second and a half first";
  EXPECT_NEAR(first - bombs, 0.1, 2 * kFrame);
  EXPECT_TRUE(timeline.Reached(0, 0)) << "the large square reaches the corners";
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
}

TEST(LegacyCombinations, TwoColourBombsClearTheBoardRingByRingFromTheFirst) {
  std::vector<std::string> rows;
  // Each row starts one letter further on, so row 0 is ABCDEABCD and row 1 is BCDEABCDE.
  // Neighbours differ both ways, and no match stands on the board at the start.
  for (int row = 0; row < 9; ++row) rows.push_back(std::string("ABCDEABCDEABCDE").substr(row % 5, 9));
  rows[4][4] = 'G';
  rows[4][5] = 'G';
  LegacyGame game(LevelOf(rows));
  game.Do("settle");
  // Looked up once before the swap, so that a piece is timed by the cell it started in, wherever
  // it has gone since.
  std::map<std::pair<int, int>, Obj*> pieces;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) pieces[{row, col}] = game.At(row, col);
  }
  game.Do("swap 4 5 4 4");
  // The piece moved to (4, 4) is the first: the rings go out from there.
  EXPECT_TRUE(legacy::TheLevel().skillManager->isCCSillIng);
  std::map<int, double> ring_times;
  for (double t = 0; t < 5; t += kFrame) {
    for (const auto& [cell, piece] : pieces) {
      // A ring is a square around (4, 4): the cell (6, 3) is max(2, 1) = 2, so it belongs to ring
      // 2.
      const int ring = std::max(std::abs(cell.first - 4), std::abs(cell.second - 4));
      // The two bombs leave the board at once.
      if (ring == 0 || cell == std::pair{4, 5} || ring_times.contains(ring)) continue;
      // The first piece of a ring seen leaving sets the ring's time; later ones are passed over by
      // the contains check above.
      if (!piece->IsOnBoard() || piece->data.objState == ObjState::ReMoveIng) ring_times[ring] = t;
    }
    if (!legacy::TheLevel().skillManager->isCCSillIng) {
      // Key 10 lies beyond the four rings and holds the time at which the board was freed.
      ring_times[10] = t;
      break;
    }
    game.Step();
  }
  // Four rings and the entry for the freed board. A ring that never went, or a board still held
  // after 5 seconds, leaves fewer.
  ASSERT_EQ(ring_times.size(), 5u);
  for (int ring = 1; ring <= 4; ++ring) {
    EXPECT_NEAR(ring_times[ring] - ring_times[1], 0.1 * (ring - 1), 2 * kFrame) << "ring " << ring;
  }
  EXPECT_GT(ring_times[1], 2.7) << "the rings wait for the bombs' play";
  EXPECT_NEAR(ring_times[10] - ring_times[4], 1, 3 * kFrame)
      << "the board is free a second after the last ring";
  game.Do("settle");
  game.ExpectWholeBoard();
}

// Expects that no flag of a running play is still up; meant to be called after a settle.
void ExpectIdle() {
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillIng);
  EXPECT_FALSE(legacy::TheLevel().skillManager->skillXFlying);
  EXPECT_FALSE(legacy::TheLevel().skillManager->isCCSillIng);
}

// Fits boards nine columns wide only; on a narrower one the missing cells would make it false.
bool WholeRow(const Timeline& timeline, int row) {
  for (int col = 0; col < 9; ++col) {
    if (!timeline.Reached(row, col)) return false;
  }
  return true;
}

bool WholeColumn(const Timeline& timeline, int col) {
  for (int row = 0; row < 9; ++row) {
    if (!timeline.Reached(row, col)) return false;
  }
  return true;
}

int Count(const Timeline& timeline) { return static_cast<int>(timeline.reached.size()); }

/// The carried blast's hits: at least `least` pieces besides the pair and the neighbours of obj1 at (4, 4),
/// all where they stood when hit within one box `rows` by `columns`, as the landing's blast.
void ExpectCarried(const Timeline& t, int least, int rows, int columns, const char* what) {
  // The pair's cells and the neighbours of (4, 5), where obj1 stands after the swap. Its fourth
  // neighbour, (4, 4), is already one of the pair.
  const std::set<std::pair<int, int>> start = {{4, 4}, {4, 5}, {3, 5}, {5, 5}, {4, 6}};
  // The bounds start outside the board so that the first hit sets all four. With no hit the height
  // would be -1 - 99 + 1 = -99 and pass as small enough, which is why the number of hits is
  // checked too.
  int low_row = 99, high_row = -1, low_col = 99, high_col = -1, hits = 0;
  for (const auto& [cell, in] : t.reachedIn) {
    if (start.contains(cell)) continue;
    ++hits;
    low_row = std::min(low_row, in.first);
    high_row = std::max(high_row, in.first);
    low_col = std::min(low_col, in.second);
    high_col = std::max(high_col, in.second);
  }
  EXPECT_GE(hits, least) << what;
  // An upper bound only: a blast cut off by the board's edge covers less.
  EXPECT_LE(high_row - low_row + 1, rows) << what;
  EXPECT_LE(high_col - low_col + 1, columns) << what;
}

/// The pair of each fixture stands at (4, 4), the piece moved, and (4, 5); the swap takes the first onto the
/// second's cell. A plane's pairs are not played from a swap yet: the pair is exchanged and handed to the
/// engine as the swap rules will hand it.
struct Combination {
  // The value PD_IsCSkill gives for the pair, which also names the fixture file.
  int code;
  std::function<void(const Timeline&)> expect;
};

TEST(LegacyCombinations, EachCodeClearsItsAreaAndLeavesARefilledBoardThatTakesInput) {
  const Combination cases[] = {
      {2, [](const Timeline& t) { EXPECT_EQ(Count(t), 81) << "the rings clear the board"; }},
      {3,
       [](const Timeline& t) {
         // The partner's colour, "D", turned into row specials that went off: whole rows go.
         int rows = 0;
         // A whole row adds 1, so this counts the rows that went completely.
         for (int row = 0; row < 9; ++row) rows += WholeRow(t, row);
         EXPECT_GE(rows, 5);
       }},
      {4,
       [](const Timeline& t) {
         EXPECT_TRUE(WholeRow(t, 4));
         EXPECT_TRUE(WholeColumn(t, 5));
         // Nine in row 4 and nine in column 5, less the cell (4, 5) that they share.
         EXPECT_EQ(Count(t), 17);
       }},
      {5,
       [](const Timeline& t) {
         for (int line : {3, 4, 5}) EXPECT_TRUE(WholeRow(t, line)) << "row " << line;
         for (int line : {4, 5, 6}) EXPECT_TRUE(WholeColumn(t, line)) << "column " << line;
         EXPECT_FALSE(t.Reached(0, 0));
       }},
      {6,
       [](const Timeline& t) {
         // The nine columns around the moved piece, now at column 5: the square is cut at the right edge.
         EXPECT_EQ(Count(t), 72);
         // Nine columns centred on column 5 would be 1 to 9, but the board ends at 8: eight
         // columns of nine are the 72 above, and column 0 is left out.
         for (int row = 0; row < 9; ++row) EXPECT_FALSE(t.Reached(row, 0)) << "row " << row;
       }},
      {7,
       [](const Timeline& t) {
         // The neighbours of the moved piece's new cell; the pair itself stood at the fourth.
         for (const auto& [row, col] : {std::pair{3, 5}, {5, 5}, {4, 6}}) EXPECT_TRUE(t.Reached(row, col));
         EXPECT_GE(Count(t), 2 + 3 + 3) << "the pair, obj1's neighbours and three strikes";
       }},
      {8, [](const Timeline& t) { ExpectCarried(t, 9, 5, 5, "a bomb's square where it lands"); }},
      {9, [](const Timeline& t) { ExpectCarried(t, 4, 1, 9, "a row where it lands"); }},
      {10, [](const Timeline& t) { ExpectCarried(t, 4, 9, 1, "a column where it lands"); }},
  };
  for (const Combination& each : cases) {
    SCOPED_TRACE(fmt::format("code {}", each.code));
    LegacyGame game(LegacyFixture(fmt::format("combination_{}.txt", each.code)));
    game.Do("settle");
    // Held as Refs because the pieces may be destroyed during the play; the checks below accept a
    // piece that is destroyed as well as one off the board.
    const Ref<Obj> obj1 = game.At(4, 4);
    const Ref<Obj> obj2 = game.At(4, 5);
    // Makes sure that the fixture holds the pair the case is about before anything is played.
    ASSERT_EQ(static_cast<int>(Ulti::PD_IsCSkill(*obj1, *obj2)), each.code);
    Timeline timeline(game);
    game.Do("swap 4 4 4 5");
    // Long enough for the slowest play timed here, two colour bombs, which free the board after
    // about 4.2 seconds.
    timeline.Follow(6);
    game.Do("settle");
    each.expect(timeline);
    EXPECT_TRUE(!obj1 || !obj1->IsOnBoard()) << "the pair is gone";
    EXPECT_TRUE(!obj2 || !obj2->IsOnBoard());
    ExpectIdle();
    game.ExpectWholeBoard();
  }
}

TEST(LegacyCombinations, TwoColourBombsRingAtTheirTimesAndFreeTheBoardAfter) {
  LegacyGame game(LegacyFixture("combination_2.txt"));
  game.Do("settle");
  Timeline timeline(game);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  // Called without a swap, so the times below count from the start of the combination itself.
  skills.AddBigC_Skill(*game.At(4, 4), *game.At(4, 5));
  double free_at = 0;
  // Zero stands for not yet freed and ends the loop once replaced. If the flag never drops, it
  // stays zero and the last check fails.
  for (double t = 0; t < 6 && free_at == 0; t += kFrame) {
    timeline.Follow(0);
    if (!skills.isCCSillIng) free_at = timeline.now;
  }
  std::map<int, double> rings;
  for (const auto& [cell, t] : timeline.reached) {
    const int ring = std::max(std::abs(cell.first - 4), std::abs(cell.second - 4));
    if (ring == 0 || cell == std::pair{4, 5}) continue;
    // Keeps the earliest hit of each ring. The contains check has to come first: rings[ring] would
    // insert a zero for a new ring, and no time is below that.
    if (!rings.contains(ring) || t < rings[ring]) rings[ring] = t;
  }
  const double expected[] = {2.9, 3.0, 3.1, 3.2};
  for (int ring = 1; ring <= 4; ++ring) EXPECT_NEAR(rings[ring], expected[ring - 1], 2 * kFrame) << ring;
  // The last ring at 3.2 and one second more.
  EXPECT_NEAR(free_at, 4.2, 3 * kFrame);
}

TEST(LegacyCombinations, ALineAndABombOnAnEdgeRunTheirFiveWavesThatLieOnTheBoard) {
  struct Edge {
    std::pair<int, int> obj1, obj2;
    std::vector<int> rows, columns;
    std::pair<int, int> spared;
  };
  // Three rows and three columns centred on obj1 are due, less the one off the board. At (0, 3)
  // row -1 drops out, which leaves rows 0 and 1 and columns 2 to 4; at (5, 0) it is column -1.
  const Edge edges[] = {
      {{0, 3}, {0, 4}, {0, 1}, {2, 3, 4}, {2, 0}},
      {{5, 0}, {6, 0}, {4, 5, 6}, {0, 1}, {2, 3}},
  };
  for (const Edge& edge : edges) {
    SCOPED_TRACE(fmt::format("at {}, {}", edge.obj1.first, edge.obj1.second));
    LegacyGame game(LegacyFixture("line_and_bomb_edges.txt"));
    game.Do("settle");
    Timeline timeline(game);
    // Nothing is swapped first, so the lines are centred on the cell where obj1 already stands.
    legacy::TheLevel().skillManager->TriggerSkill_5(*game.At(edge.obj1.first, edge.obj1.second),
                                                    *game.At(edge.obj2.first, edge.obj2.second));
    timeline.Follow(2);
    for (int row : edge.rows) EXPECT_TRUE(WholeRow(timeline, row)) << "row " << row;
    for (int col : edge.columns) EXPECT_TRUE(WholeColumn(timeline, col)) << "column " << col;
    EXPECT_FALSE(timeline.Reached(edge.spared.first, edge.spared.second));
    game.Do("settle");
    ExpectIdle();
    game.ExpectWholeBoard();
  }
}

TEST(LegacyCombinations, TwoLinesCountTheMovedSpecialOnce) {
  std::vector<std::string> rows = {"BCDEBCD", "CDEBCDE", "DEBCDEB", "EBCDEBC", "BCDEBCD"};
  auto level = LevelOf(rows);
  // A is left out here and in the rows above, so the two specials are the only As and no refill
  // can add to the goal's count.
  level["gemSpawnChance"] = {{"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
  level["board"]["obj"][2][3] = "A#@#1#@";
  level["board"]["obj"][2][4] = "A#@#2#@";
  LegacyGame game(level);
  game.Do("settle");
  const auto goal = [] {
    for (const Ref<TargetItem>& item : legacy::TheLevel().gameUI->newtargetObjList) {
      if (item && item->key == "A") return item->numberint;
    }
    // Without a goal for A both readings are -1, their difference is 0 and the test fails.
    return -1;
  };
  const int before = goal();
  game.Do("swap 2 3 2 4");
  game.Do("settle");
  EXPECT_EQ(before - goal(), 2) << "each of the two specials counts once";
  ExpectIdle();
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
