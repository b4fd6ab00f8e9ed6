/*
 * Sets off special pieces on still boards and checks, frame by frame, which cells their blasts
 * reach and when. A test builds a LegacyGame, lets the board settle, fires the special through a
 * BlastTimeline or the skill manager, and then reads the recorded times. The managers are reached
 * through the global TheLevel(), so the game has to exist before they are asked for anything. Many
 * tests settle once more at the end and check that the flags of running skills are down again.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/time/game_time.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/fx/colour_beam.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = BlastTimeline::kFrame;

using Timeline = BlastTimeline;

TEST(LegacySpecials, AColourLineTurnsItsPieceOnceItsTipIsWithinAFifthOfAUnitOfIt) {
  LegacyGame game(LevelOf(kStillRows));
  game.Do("settle");
  const Ref<Obj> target = game.At(0, 0);
  Object& made = legacy::TheLevel().fxGeneration->fxParent->AddChild("line");
  // It closes along the diagonal, where a square of a fifth each way reaches further than the distance.
  made.SetWorldPosition(target->object().WorldPosition() + Vec2(2, 2));
  FX_C_Skill_Line& line = made.Add<FX_C_Skill_Line>();
  line.Init(target, SkillType::H_SKILL);
  // With offsets of 0.15 each way a square test would already pass while the distance is still
  // 0.21, so measuring the true distance tells the two rules apart.
  const auto distance = [&] {
    return glm::distance(line.otherQImg->WorldPosition(), target->object().WorldPosition());
  };
  // Keeps the distance of the frame before the turn, to hold the threshold from both sides. The
  // limit of 120 frames ends the loop for a line that never arrives, and the assertion after it
  // then fails.
  float before = distance();
  for (int frame = 0; frame < 120 && !line.chang; ++frame) {
    before = distance();
    game.Run(kFrame);
  }
  ASSERT_TRUE(line.chang);
  EXPECT_LT(distance(), 0.2f);
  EXPECT_GE(before, 0.2f);
  EXPECT_NE(target->data.skillType, SkillType::None);
}

TEST(LegacySpecials, ARowSpecialGoesAt5HundredthsAndHitsItsRowOutwardsEvery3) {
  // The third field of the piece text picks the special; the assertions in this file show 1 as
  // H_SKILL, 3 as L_SKILL and 4 as X_SKILL.
  LegacyGame game(StillLevelWith(2, 3, "A#@#1#@"));
  game.Do("settle");
  ASSERT_EQ(game.At(2, 3)->data.skillType, SkillType::H_SKILL);
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.6);
  const auto at = [&](int col) { return timeline.At(2, col); };
  EXPECT_NEAR(at(3), 0.05, 2 * kFrame) << "the special itself";
  // Its own cell is the first of the list; then the pairs at distances 1, 2 and 3, left before right.
  EXPECT_LE(at(2), at(4));
  // The two cells of a pair may share a frame, but a nearer pair has to be hit strictly before the
  // next one.
  EXPECT_LT(at(4), at(1));
  EXPECT_LE(at(1), at(5));
  EXPECT_LT(at(5), at(0));
  EXPECT_LE(at(0), at(6));
  // The special goes at 0.05 s and its list of seven cells follows at 0.03 s each: 0.05 + 7 × 0.03
  // = 0.26. Rounding each step up to two frames of 1/60 s would end at 0.283, outside the one
  // frame allowed.
  EXPECT_GE(at(6), 0.26);
  EXPECT_NEAR(at(6), 0.26, kFrame) << "the last cell: the steps keep their pace between the frames";
  for (int row : {0, 1, 3, 4}) EXPECT_FALSE(timeline.Reached(row, 3)) << "row " << row;
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, ABombHitsAllItsCellsAtOnceAFifthOfASecondAfterItGoes) {
  LegacyGame game(StillLevelWith(2, 3, "A#@#3#@"));
  game.Do("settle");
  ASSERT_EQ(game.At(2, 3)->data.skillType, SkillType::L_SKILL);
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.5);
  EXPECT_LT(timeline.At(2, 3), 2 * kFrame) << "the bomb goes at once";
  // Times are compared exactly: the set ends with one entry only if all 24 cells around the bomb
  // were hit in the same frame.
  std::set<double> times;
  for (int row = 0; row < 5; ++row) {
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
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
}

TEST(LegacySpecials, ABlastSetsOffTheSpecialsThatItReaches) {
  auto level = LevelOf(kStillRows);
  // Rows in the level text run from the top; index 2 of five is row 2 from the bottom as well, so
  // no flip is needed here.
  level["board"]["obj"][2][3] = "A#@#1#@";
  level["board"]["obj"][2][0] = "C#@#2#@";
  LegacyGame game(level);
  game.Do("settle");
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.8);
  // The column special at the row's end goes off along its own column.
  for (int row : {0, 1, 3, 4}) EXPECT_TRUE(timeline.Reached(row, 0)) << "row " << row;
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

/// The cells that planes have claimed as their targets.
std::set<std::pair<int, int>> Claims(int rows, int cols) {
  // This is a snapshot of one moment; a test that wants the claims made over time has to ask every
  // frame and gather them.
  std::set<std::pair<int, int>> claimed;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      if (legacy::TheLevel().skillManager->CheckFindX(row, col)) claimed.insert({row, col});
    }
  }
  return claimed;
}

TEST(LegacySpecials, APlaneClearsItsNeighboursAtAFifthOfASecondAndStrikesACellElsewhere) {
  LegacyGame game(StillLevelWith(2, 3, "A#@#4#@"));
  game.Do("settle");
  ASSERT_EQ(game.At(2, 3)->data.skillType, SkillType::X_SKILL);
  Timeline timeline(game);
  timeline.Fire(2, 3, 2.5);
  EXPECT_LT(timeline.At(2, 3), 2 * kFrame) << "the plane special leaves at once";
  for (const auto& cell : {std::pair{1, 3}, std::pair{3, 3}, std::pair{2, 2}, std::pair{2, 4}}) {
    EXPECT_NEAR(timeline.reached.at(cell), 0.2, 2 * kFrame) << cell.first << ", " << cell.second;
  }
  // The strike comes after the plane's scale-in and its half-second flight at least.
  double strike = 10;
  // A distance in rows plus columns above 1 leaves out the plane's own cell and its four
  // neighbours, so the earliest time left is the strike. If no other cell is reached, strike stays
  // at 10 and the upper bound below fails.
  for (const auto& [cell, t] : timeline.reached) {
    if (std::abs(cell.first - 2) + std::abs(cell.second - 3) > 1) strike = std::min(strike, t);
  }
  EXPECT_GE(strike, 0.6);
  EXPECT_LT(strike, 2);
  EXPECT_FALSE(legacy::TheLevel().skillManager->skillXFlying);
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, ATapSetsOffAPlaneAndAColourBomb) {
  std::vector<std::string> rows = kStillRows;
  // The first text row is the top one, so this colour bomb stands at (4, 0) in board coordinates.
  rows[0][0] = 'G';
  auto level = LevelOf(rows);
  level["board"]["obj"][2][3] = "A#@#4#@";
  LegacyGame game(level);
  game.Do("settle");
  Obj* plane = game.At(2, 3);
  Obj* bomb = game.At(4, 0);
  ASSERT_EQ(plane->data.skillType, SkillType::X_SKILL);
  ASSERT_EQ(bomb->data.skillType, SkillType::C_SKILL);
  EXPECT_TRUE(legacy::TheLevel().objGeneration->FireSpecial(*plane));
  // The plane leaves the board within the call, whereas the bomb further down is only marked as
  // queued and goes while the board settles.
  EXPECT_FALSE(plane->IsOnBoard());
  game.Do("settle");
  EXPECT_TRUE(legacy::TheLevel().objGeneration->FireSpecial(*bomb));
  EXPECT_TRUE(bomb->data.isAddQueueC);
  game.Do("settle");
  EXPECT_FALSE(bomb->IsOnBoard());
  EXPECT_FALSE(legacy::TheLevel().skillManager->skillXFlying);
  EXPECT_FALSE(legacy::TheLevel().skillManager->isCCSillIng);
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, SixJoinedPlanesTakeTheirTargets3HundredMsAfterTheSixthLaunch) {
  auto level = LevelOf(kStillRows);
  // An L of six plane specials, on rows written from the top.
  for (const auto& [row, col] : {std::pair{3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}) {
    // 4 - row turns a row counted from the bottom into a text index, so (3, 1) is written at index
    // 1. Each special keeps the letter that the still board has in its cell.
    level["board"]["obj"][4 - row][col] = std::string(1, kStillRows[4 - row][col]) + "#@#4#@";
  }
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(game.At(1, 4)->data.skillType, SkillType::X_SKILL);
  Timeline timeline(game);
  legacy::TheLevel().skillManager->Skill_ClickPoint(*game.At(3, 1));
  std::vector<double> claimed_at;
  for (double t = 0; t < 1 && claimed_at.size() < 6; t += kFrame) {
    // The claims carry no time of their own, so growth in their number is stamped with the clock:
    // from 1 to 4 in one frame adds three equal stamps. The one-second limit ends the wait if
    // fewer than six come.
    const size_t claims = Claims(5, 7).size();
    while (claimed_at.size() < claims) claimed_at.push_back(Ulti::gethaomiao());
    game.Step();
  }
  ASSERT_EQ(claimed_at.size(), 6u);
  const double sixth_launch = SkillManager::lastFeijiOne;
  for (double at : claimed_at) {
    // Each waits in steps of a tenth of a second until no plane has gone up for 300 ms.
    EXPECT_GE(at - sixth_launch, 300);
    // At most one more step of 100 ms can pass after the 300, and 2000 * kFrame is two frames in
    // milliseconds.
    EXPECT_LE(at - sixth_launch, 400 + 2000 * kFrame);
  }
  timeline.Follow(3);
  EXPECT_FALSE(legacy::TheLevel().skillManager->skillXFlying);
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacySpecials, ATappedColourBombTakesItsColourALineATenthApartThenAllAtOnce) {
  std::vector<std::string> rows = kStillRows;
  rows[2][3] = 'G';
  LegacyGame game(LevelOf(rows));
  game.Do("settle");
  Obj* bomb = game.At(2, 3);
  ASSERT_EQ(bomb->data.skillType, SkillType::C_SKILL);
  Timeline timeline(game);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  skills.Skill_ClickPoint(*bomb);
  // Its job starts at once and marks what it takes: every piece of one colour.
  std::vector<std::pair<int, int>> colour;
  std::map<int, int> counts;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 7; ++col) {
      const Obj* piece = game.At(row, col);
      if (piece == bomb) continue;
      ++counts[piece->data.type];
      if (piece->data.objState == ObjState::WaitRemove) colour.emplace_back(row, col);
    }
  }
  // Stops the test when too few are marked, since colour[0] is read next.
  ASSERT_GE(colour.size(), 5u);
  const int taken = game.At(colour[0].first, colour[0].second)->data.type;
  EXPECT_EQ(static_cast<int>(colour.size()), counts[taken]);
  EXPECT_TRUE(bomb->data.isAddQueueC);
  EXPECT_TRUE(skills.isCCSillIng);
  // Fired again while its job runs, the bomb adds nothing and leaves the board free to end.
  skills.TriggerSkill(*bomb);
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  EXPECT_TRUE(skills.c_Skill_Queue.empty());
  constexpr double kQueueDone = 0.52;
  timeline.Follow(kQueueDone);
  EXPECT_FALSE(skills.isCCSillIng) << "the queue is done half a second after its only job";
  EXPECT_TRUE(skills.loseCSkill);
  timeline.Follow(2);
  // The effect starts 0.1 s after the job, sends one line every 0.1 s and hits 0.6 s after the last.
  const double hit = 0.1 + 0.1 * static_cast<double>(colour.size()) + 0.5;
  // With five pieces the lines leave at 0.1 to 0.5 s and the hit comes 0.6 s after the last, at
  // 1.1 s; the formula gives the same, 0.1 + 0.5 + 0.5. The pieces do not go one by one: all share
  // this time.
  for (const auto& cell : colour) {
    EXPECT_NEAR(timeline.reached.at(cell), hit, 2 * kFrame) << cell.first << ", " << cell.second;
  }
  EXPECT_FALSE(bomb->IsOnBoard());
  // Cells outside the colour may still be reached later on, but not before or together with the
  // bomb's hit.
  for (const auto& [cell, t] : timeline.reached) {
    if (cell == std::pair{2, 3} || std::ranges::find(colour, cell) != colour.end()) continue;
    EXPECT_GT(t, hit) << "another colour reached first at " << cell.first << ", " << cell.second;
  }
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

/// Whether every cell of the special's blast at `at` was reached, by where its pieces stood when hit.
void ExpectBlastAround(const Timeline& timeline, SkillType kind, std::pair<int, int> at) {
  // The shape of a blast is made of the cells where its pieces stood when they were hit, so the
  // values of reachedIn are gathered here and not its keys.
  std::set<std::pair<int, int>> hit;
  for (const auto& [cell, in] : timeline.reachedIn) hit.insert(in);
  const auto [row, col] = at;
  // Cells off the 9 x 9 board are passed over: a bomb swapped up to (8, 4) covers rows 6 to 10,
  // and only 6 to 8 are checked.
  const auto expect = [&](int r, int c) {
    if (r >= 0 && r < 9 && c >= 0 && c < 9) {
      EXPECT_TRUE(hit.contains({r, c})) << r << ", " << c;
    }
  };
  switch (kind) {
    case SkillType::H_SKILL:
      for (int c = 0; c < 9; ++c) expect(row, c);
      break;
    case SkillType::V_SKILL:
      for (int r = 0; r < 9; ++r) expect(r, col);
      break;
    case SkillType::L_SKILL:
      for (int r = row - 2; r <= row + 2; ++r) {
        for (int c = col - 2; c <= col + 2; ++c) expect(r, c);
      }
      break;
    case SkillType::X_SKILL:
      for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) expect(row + dr, col + dc);
      break;
    default:
      // A colour bomb takes every piece of one colour.
      EXPECT_GE(hit.size(), 10u);
      break;
  }
}

TEST(LegacySpecials, EverySpecialGoesOffByATapBySwappingAloneAndByAnotherBlast) {
  struct Special {
    std::pair<int, int> cell;
    SkillType kind;
  };
  // Where the fixture has them; field 2 of 7 at (6, 2) makes a plain piece.
  const Special specials[] = {{{7, 4}, SkillType::L_SKILL}, {{4, 1}, SkillType::V_SKILL},
                              {{4, 4}, SkillType::H_SKILL}, {{1, 1}, SkillType::H_SKILL},
                              {{1, 7}, SkillType::X_SKILL}, {{2, 6}, SkillType::C_SKILL}};
  enum class Way { kTap, kSwap, kBlast };
  for (const Way way : {Way::kTap, Way::kSwap, Way::kBlast}) {
    for (const Special& special : specials) {
      const auto [row, col] = special.cell;
      SCOPED_TRACE(fmt::format("way {}, at {}, {}", static_cast<int>(way), row, col));
      LegacyGame game(LegacyFixture("every_special.txt"));
      game.Do("settle");
      ASSERT_EQ(game.At(6, 2)->data.skillType, SkillType::None);
      Obj& piece = *game.At(row, col);
      ASSERT_EQ(piece.data.skillType, special.kind);
      // By the time it is checked, the piece may have been destroyed, leaving this Ref empty, or
      // just be off the board; the check below takes either as gone.
      const Ref<Obj> held = &piece;
      Timeline timeline(game);
      // A swap moves the special before it fires: the one at (4, 4) goes off at (5, 4), so row 5
      // is expected, not row 4.
      std::pair<int, int> fires_at = special.cell;
      switch (way) {
        case Way::kTap:
          game.Do(fmt::format("poke {} {}", row, col));
          break;
        case Way::kSwap:
          // To the cell above, with the plain piece there.
          fires_at = {row + 1, col};
          game.Do(fmt::format("swap {} {} {} {}", row, col, row + 1, col));
          break;
        case Way::kBlast:
          // The hit is given directly; another special fired for it would add its own cells to the
          // timeline.
          legacy::TheLevel().skillManager->RemoveObj(&piece, nullptr, SkillType::H_SKILL, "a blast");
          break;
      }
      // Long enough for a colour bomb that a blast reaches to take its colour and go too.
      timeline.Follow(4);
      EXPECT_TRUE(!held || !held->IsOnBoard()) << "the special went";
      ExpectBlastAround(timeline, special.kind, fires_at);
      game.Do("settle");
      EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
      EXPECT_FALSE(legacy::TheLevel().skillManager->isCCSillIng);
      EXPECT_FALSE(legacy::TheLevel().skillManager->skillXFlying);
      game.ExpectWholeBoard();
    }
  }
}

TEST(LegacySpecials, APlaneFliesOnFromACellWithoutAGoalOnceOrThriceInLevelsOfType10) {
  // No "A", the goal: whatever a plane finds is not worth its strike, until it may fly on no more. Over a
  // piece, the goal test lets it on only from its first two flights, so even type 10 takes three cells.
  const std::vector<std::string> rows = {"BCDEBCD", "CDEBCDE", "DEBCDEB", "EBCDEBC", "BCDEBCD"};
  // The numbers count claimed cells with the first target included: 2 is one flight on, 3 is two.
  for (const auto& [type, flights] : {std::pair{LevelsType::_9, 2}, {LevelsType::_10, 3}}) {
    SCOPED_TRACE(fmt::format("type {}", static_cast<int>(type)));
    auto level = LevelOf(rows);
    // Leaves "A" out of the refill too, so that no goal piece can fall in and end the flights
    // early.
    level["gemSpawnChance"] = {{"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
    level["board"]["obj"][2][3] = "B#@#4#@";
    LegacyGame game(level);
    game.Do("settle");
    // The reader keeps 10 as 1; only the engine's own choice of type reaches the longer flight.
    LevelManager::levelsType = type;
    legacy::TheLevel().skillManager->Skill_ClickPoint(*game.At(2, 3));
    // A set gathered over all frames counts a cell once however long its claim stands, and keeps
    // claims that have been dropped by then.
    std::set<std::pair<int, int>> claimed;
    for (double t = 0; t < 6; t += kFrame) {
      for (const auto& cell : Claims(5, 7)) claimed.insert(cell);
      game.Step();
    }
    EXPECT_EQ(static_cast<int>(claimed.size()), flights) << "the first target and each flight on";
    game.Do("settle");
    EXPECT_FALSE(legacy::TheLevel().skillManager->skillXFlying);
    game.ExpectWholeBoard();
  }
}

TEST(LegacySpecials, TwoColourBombsWaitInTheQueueAndGoHalfASecondApart) {
  std::vector<std::string> rows = kStillRows;
  rows[0][0] = 'G';
  rows[4][6] = 'G';
  LegacyGame game(LevelOf(rows));
  game.Do("settle");
  Obj* first = game.At(4, 0);
  Obj* second = game.At(0, 6);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  skills.Skill_ClickPoint(*first);
  skills.Skill_ClickPoint(*second);
  EXPECT_TRUE(first->data.isAddQueueC);
  EXPECT_TRUE(second->data.isAddQueueC);
  ASSERT_EQ(skills.c_Skill_Queue.size(), 1u) << "the first job has begun, the second waits";
  const auto taken = [] {
    int marked = 0;
    for (const Ref<Obj>& piece : legacy::TheLevel().objGeneration->objArray) {
      // Bombs are left out by their skill type, so this counts just the plain pieces marked for
      // removal.
      marked +=
          piece && piece->data.skillType == SkillType::None && piece->data.objState == ObjState::WaitRemove;
    }
    return marked;
  };
  const int first_colour = taken();
  EXPECT_GE(first_colour, 5);
  // The two runs bracket the half second: two frames short of it the second job still waits, two
  // frames past it the job has begun.
  game.Run(0.5 - 2 * kFrame);
  EXPECT_EQ(skills.c_Skill_Queue.size(), 1u);
  game.Run(4 * kFrame);
  EXPECT_TRUE(skills.c_Skill_Queue.empty()) << "the second job begins half a second on";
  EXPECT_TRUE(skills.isCCSillIng);
  game.Run(0.5);
  EXPECT_FALSE(skills.isCCSillIng) << "half a second after the last job";
  game.Do("settle");
  EXPECT_FALSE(first->IsOnBoard());
  EXPECT_FALSE(second->IsOnBoard());
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
