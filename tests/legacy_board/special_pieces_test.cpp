/*
 * Fires special pieces on five-row boards that start without a line, and checks when and where
 * their effects land. A test edits the level, starts a LegacyGame, lets the board settle and then
 * sets off a special, through the timeline or by a direct call. The timeline gives the time at
 * which a cell was reached, so most checks compare recorded times with a margin of a few frames.
 * SkillManager and GameManager are reached through shared instances, and every test settles the
 * board a second time before it checks that no skill is left playing.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/time/game_time.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = BlastTimeline::kFrame;

/// Rows of seven pieces that make no line.
const std::vector<std::string> kStill = {"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA"};

using Timeline = BlastTimeline;

TEST(LegacySpecials, ARowSpecialGoesAt5HundredthsAndHitsItsRowOutwardsEvery3) {
  auto level = LevelOf(kStill);
  // The letter repeats the A that kStill has in this cell, so the board still holds no line; the
  // digit 1 is what makes the piece the H_SKILL asserted below.
  level["board"]["obj"][2][3] = "A#@#1#@";
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(game.At(2, 3)->data.skillType, SkillType::H_SKILL);
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.6);
  const auto at = [&](int col) { return timeline.At(2, col); };
  EXPECT_NEAR(at(3), 0.05, 2 * kFrame) << "the special itself";
  // Its own cell is the first of the list; then the pairs at distances 1, 2 and 3, left before right.
  EXPECT_LE(at(2), at(4));
  // Between two pairs the order is strict, while the two cells of one pair may fall in the same
  // frame.
  EXPECT_LT(at(4), at(1));
  EXPECT_LE(at(1), at(5));
  EXPECT_LT(at(5), at(0));
  EXPECT_LE(at(0), at(6));
  // The special goes at 0.05 s and the seven cells of its list follow 0.03 s apart, its own cell
  // using the first step: 0.05 + 7 * 0.03 = 0.26.
  EXPECT_GE(at(6), 0.26);
  EXPECT_NEAR(at(6), 0.26, 3 * kFrame) << "the last cell";
  // Column 3 is the special's own column, so a blast that also ran vertically would show here.
  for (int row : {0, 1, 3, 4}) EXPECT_FALSE(timeline.Reached(row, 3)) << "row " << row;
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, ABombHitsAllItsCellsAtOnceAFifthOfASecondAfterItGoes) {
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][3] = "A#@#3#@";
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(game.At(2, 3)->data.skillType, SkillType::L_SKILL);
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.5);
  EXPECT_LT(timeline.At(2, 3), 2 * kFrame) << "the bomb goes at once";
  // The times are compared as exact doubles, so the set keeps a single entry only if all 24 cells
  // were recorded in the same frame.
  std::set<double> times;
  for (int row = 0; row < 5; ++row) {
    // The square around column 3 spans columns 1 to 5. It covers the full height of the board, so
    // only columns 0 and 6 can show that the blast stops.
    for (int col = 1; col <= 5; ++col) {
      if (row == 2 && col == 3) continue;
      times.insert(timeline.At(row, col));
    }
  }
  ASSERT_EQ(times.size(), 1u) << "every cell of the 5 x 5 square in the same frame";
  EXPECT_NEAR(*times.begin(), 0.2, 2 * kFrame);
  for (int row = 0; row < 5; ++row) {
    EXPECT_FALSE(timeline.Reached(row, 0));
    EXPECT_FALSE(timeline.Reached(row, 6));
  }
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
}

TEST(LegacySpecials, ABlastSetsOffTheSpecialsThatItReaches) {
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][3] = "A#@#1#@";
  // This special stands in row 2, in the path of the row blast. The other rows of column 0 lie
  // outside that blast, so they are reached only if this special goes off as well.
  level["board"]["obj"][2][0] = "C#@#2#@";
  LegacyGame game(level);
  game.Do("settle");
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.8);
  // The column special at the row's end goes off along its own column.
  for (int row : {0, 1, 3, 4}) EXPECT_TRUE(timeline.Reached(row, 0)) << "row " << row;
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

/// The cells that planes have claimed as their targets.
std::set<std::pair<int, int>> Claims(int rows, int cols) {
  // A set of cells counts a target once even if two planes claim it, so a size of six means six
  // different targets.
  std::set<std::pair<int, int>> claimed;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      if (SkillManager::insance->CheckFindX(row, col)) claimed.insert({row, col});
    }
  }
  return claimed;
}

TEST(LegacySpecials, APlaneClearsItsNeighboursAtAFifthOfASecondAndStrikesACellElsewhere) {
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][3] = "A#@#4#@";
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(game.At(2, 3)->data.skillType, SkillType::X_SKILL);
  Timeline timeline(game);
  timeline.Fire(2, 3, 2.5);
  EXPECT_LT(timeline.At(2, 3), 2 * kFrame) << "the plane special leaves at once";
  // The lookup with at() throws for a cell that was never reached, so a missed neighbour fails the
  // test as surely as a late one.
  for (const auto& cell : {std::pair{1, 3}, std::pair{3, 3}, std::pair{2, 2}, std::pair{2, 4}}) {
    EXPECT_NEAR(timeline.reached.at(cell), 0.2, 2 * kFrame) << cell.first << ", " << cell.second;
  }
  // The strike comes after the plane's scale-in and its half-second flight at least.
  double strike = 10;
  for (const auto& [cell, t] : timeline.reached) {
    // The sum of row and column distance is 0 for the plane and 1 for its four neighbours. Cell
    // (1, 2) gives 1 + 1 = 2 and counts as elsewhere. With no such hit, strike keeps its starting
    // value of 10 and fails the upper bound below.
    if (std::abs(cell.first - 2) + std::abs(cell.second - 3) > 1) strike = std::min(strike, t);
  }
  EXPECT_GE(strike, 0.6);
  EXPECT_LT(strike, 2);
  EXPECT_FALSE(SkillManager::insance->skillXFlying);
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, ATapSetsOffAPlaneAndAColourBomb) {
  std::vector<std::string> rows = kStill;
  // Level rows are written from the top and board rows count from the bottom, so this first
  // written cell is read back as At(4, 0).
  rows[0][0] = 'G';
  auto level = LevelOf(rows);
  level["board"]["obj"][2][3] = "A#@#4#@";
  LegacyGame game(level);
  game.Do("settle");
  Obj* plane = game.At(2, 3);
  Obj* bomb = game.At(4, 0);
  ASSERT_EQ(plane->data.skillType, SkillType::X_SKILL);
  ASSERT_EQ(bomb->data.skillType, SkillType::C_SKILL);
  // The plane leaves the board within the call itself, before any frame has run.
  EXPECT_TRUE(ObjGeneration::FireSpecial(*plane));
  EXPECT_FALSE(plane->IsOnBoard());
  // The plane's flight ends before the bomb is fired, so the bomb's flags are checked on their
  // own.
  game.Do("settle");
  EXPECT_TRUE(ObjGeneration::FireSpecial(*bomb));
  // Unlike the plane, the bomb is only marked as queued by the call; it is expected off the board
  // after the next settle.
  EXPECT_TRUE(bomb->data.isAddQueueC);
  game.Do("settle");
  EXPECT_FALSE(bomb->IsOnBoard());
  EXPECT_FALSE(SkillManager::insance->skillXFlying);
  EXPECT_FALSE(SkillManager::insance->isCCSillIng);
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, SixJoinedPlanesTakeTheirTargets3HundredMsAfterTheSixthLaunch) {
  auto level = LevelOf(kStill);
  // An L of six plane specials, on rows written from the top.
  for (const auto& [row, col] : {std::pair{3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}) {
    // Board row 3 is written row 1, so cell (3, 1) keeps its letter C and becomes "C#@#4#@".
    // Keeping the letters leaves the board without a line.
    level["board"]["obj"][4 - row][col] = std::string(1, kStill[4 - row][col]) + "#@#4#@";
  }
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(game.At(1, 4)->data.skillType, SkillType::X_SKILL);
  Timeline timeline(game);
  SkillManager::insance->Skill_ClickPoint(*game.At(3, 1));
  std::vector<double> claimed_at;
  // The loop stops at the sixth claim or after one second, whichever comes first; the size check
  // after it tells the two apart.
  for (double t = 0; t < 1 && claimed_at.size() < 6; t += kFrame) {
    // Claims are counted before each step. Two that appear in the same frame are both given that
    // frame's time.
    const size_t claims = Claims(5, 7).size();
    while (claimed_at.size() < claims) claimed_at.push_back(Ulti::gethaomiao());
    game.Step();
  }
  ASSERT_EQ(claimed_at.size(), 6u);
  // Read only now, after the claims, when the value belongs to the last launch. It is in
  // milliseconds, like the claim times.
  const double sixth_launch = SkillManager::lastFeijiOne;
  for (double at : claimed_at) {
    // Each waits in steps of a tenth of a second until no plane has gone up for 300 ms.
    EXPECT_GE(at - sixth_launch, 300);
    // The upper bound is the 300 ms of quiet, one waiting step of 100 ms, and two frames turned
    // into milliseconds by the factor 1000.
    EXPECT_LE(at - sixth_launch, 400 + 2000 * kFrame);
  }
  timeline.Follow(3);
  EXPECT_FALSE(SkillManager::insance->skillXFlying);
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, ATappedColourBombTakesItsColourALineATenthApartThenAllAtOnce) {
  std::vector<std::string> rows = kStill;
  rows[2][3] = 'G';
  LegacyGame game(LevelOf(rows));
  game.Do("settle");
  Obj* bomb = game.At(2, 3);
  ASSERT_EQ(bomb->data.skillType, SkillType::C_SKILL);
  Timeline timeline(game);
  SkillManager& skills = *SkillManager::insance;
  skills.Skill_ClickPoint(*bomb);
  // Its job starts at once and marks what it takes: every piece of one colour.
  std::vector<std::pair<int, int>> colour;
  std::map<int, int> counts;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 7; ++col) {
      const Obj* piece = game.At(row, col);
      // The bomb is left out of the counts, because its own type must not mix with the colours
      // that it can take.
      if (piece == bomb) continue;
      ++counts[piece->data.type];
      if (piece->data.objState == ObjState::WaitRemove) colour.emplace_back(row, col);
    }
  }
  ASSERT_GE(colour.size(), 5u);
  const int taken = game.At(colour[0].first, colour[0].second)->data.type;
  // Equal numbers mean that no piece of the colour was passed over.
  EXPECT_EQ(static_cast<int>(colour.size()), counts[taken]);
  EXPECT_TRUE(bomb->data.isAddQueueC);
  EXPECT_TRUE(skills.isCCSillIng);
  // Fired again while its job runs, the bomb adds nothing and leaves the board free to end.
  skills.TriggerSkill(*bomb);
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  // The running job is shown by isCCSillIng and no longer stands in the queue, so an empty queue
  // means that the second firing added no job.
  EXPECT_TRUE(skills.c_Skill_Queue.empty());
  constexpr double kQueueDone = 0.52;
  timeline.Follow(kQueueDone);
  EXPECT_FALSE(skills.isCCSillIng) << "the queue is done half a second after its only job";
  // The queue reports its end well before the pieces are hit, so a cleared isCCSillIng does not
  // mean that the effect is over.
  EXPECT_TRUE(skills.loseCSkill);
  timeline.Follow(2);
  // The effect starts 0.1 s after the job, sends one line every 0.1 s and hits 0.6 s after the last.
  const double hit = 0.1 + 0.1 * static_cast<double>(colour.size()) + 0.5;
  // kStill has seven of each letter and the bomb replaced an A, so six or seven cells are taken.
  // For seven, the lines leave from 0.1 s to 0.7 s and the hit comes at 1.3 s; for six it comes at
  // 1.2 s.
  for (const auto& cell : colour) {
    EXPECT_NEAR(timeline.reached.at(cell), hit, 2 * kFrame) << cell.first << ", " << cell.second;
  }
  EXPECT_FALSE(bomb->IsOnBoard());
  // Falling pieces may form lines after the hit, so other cells may be reached too, but only later
  // than the colour.
  for (const auto& [cell, t] : timeline.reached) {
    if (cell == std::pair{2, 3} || std::ranges::find(colour, cell) != colour.end()) continue;
    EXPECT_GT(t, hit) << "another colour reached first at " << cell.first << ", " << cell.second;
  }
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
