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

constexpr double kFrame = 1.0 / 60;

/// Rows of seven pieces that make no line.
const std::vector<std::string> kStill = {"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA"};

/// When each piece of the board at the start was first reached by a blast, in seconds from `Fire`.
struct Timeline {
  explicit Timeline(LegacyGame& game) : game(game) {
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 7; ++col) pieces[{row, col}] = game.At(row, col);
    }
  }

  /// Fires the special at (row, col) as a tap does, and follows the board for `seconds`.
  void Fire(int row, int col, double seconds) {
    SkillManager::insance->Skill_ClickPoint(*game.At(row, col));
    Follow(seconds);
  }

  void Follow(double seconds) {
    for (double t = 0; t <= seconds; t += kFrame) {
      for (const auto& [cell, piece] : pieces) {
        if (reached.contains(cell)) continue;
        if (!piece->IsOnBoard() || piece->data.objState == ObjState::ReMoveIng ||
            piece->data.objState == ObjState::RemoveOK) {
          reached[cell] = t;
        }
      }
      game.Step();
    }
  }

  LegacyGame& game;
  std::map<std::pair<int, int>, Obj*> pieces;
  std::map<std::pair<int, int>, double> reached;
};

TEST(LegacySpecials, ARowSpecialGoesAt5HundredthsAndHitsItsRowOutwardsEvery3) {
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][3] = "A#@#1#@";
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(game.At(2, 3)->data.skillType, SkillType::H_SKILL);
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.6);
  const auto at = [&](int col) { return timeline.reached.at({2, col}); };
  EXPECT_NEAR(at(3), 0.05, 2 * kFrame) << "the special itself";
  // Its own cell is the first of the list; then the pairs at distances 1, 2 and 3, left before right.
  EXPECT_LE(at(2), at(4));
  EXPECT_LT(at(4), at(1));
  EXPECT_LE(at(1), at(5));
  EXPECT_LT(at(5), at(0));
  EXPECT_LE(at(0), at(6));
  EXPECT_GE(at(6), 0.26);
  EXPECT_NEAR(at(6), 0.26, 3 * kFrame) << "the last cell";
  for (int row : {0, 1, 3, 4}) EXPECT_FALSE(timeline.reached.contains({row, 3})) << "row " << row;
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
  EXPECT_LT(timeline.reached.at({2, 3}), 2 * kFrame) << "the bomb goes at once";
  std::set<double> times;
  for (int row = 0; row < 5; ++row) {
    for (int col = 1; col <= 5; ++col) {
      if (row == 2 && col == 3) continue;
      times.insert(timeline.reached.at({row, col}));
    }
  }
  ASSERT_EQ(times.size(), 1u) << "every cell of the 5 x 5 square in the same frame";
  EXPECT_NEAR(*times.begin(), 0.2, 2 * kFrame);
  for (int row = 0; row < 5; ++row) {
    EXPECT_FALSE(timeline.reached.contains({row, 0}));
    EXPECT_FALSE(timeline.reached.contains({row, 6}));
  }
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
}

TEST(LegacySpecials, ABlastSetsOffTheSpecialsThatItReaches) {
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][3] = "A#@#1#@";
  level["board"]["obj"][2][0] = "C#@#2#@";
  LegacyGame game(level);
  game.Do("settle");
  Timeline timeline(game);
  timeline.Fire(2, 3, 0.8);
  // The column special at the row's end goes off along its own column.
  for (int row : {0, 1, 3, 4}) EXPECT_TRUE(timeline.reached.contains({row, 0})) << "row " << row;
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

/// The cells that planes have claimed as their targets.
std::set<std::pair<int, int>> Claims(int rows, int cols) {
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
  EXPECT_LT(timeline.reached.at({2, 3}), 2 * kFrame) << "the plane special leaves at once";
  for (const auto& cell : {std::pair{1, 3}, std::pair{3, 3}, std::pair{2, 2}, std::pair{2, 4}}) {
    EXPECT_NEAR(timeline.reached.at(cell), 0.2, 2 * kFrame) << cell.first << ", " << cell.second;
  }
  // The strike comes after the plane's scale-in and its half-second flight at least.
  double strike = 10;
  for (const auto& [cell, t] : timeline.reached) {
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
  rows[0][0] = 'G';
  auto level = LevelOf(rows);
  level["board"]["obj"][2][3] = "A#@#4#@";
  LegacyGame game(level);
  game.Do("settle");
  Obj* plane = game.At(2, 3);
  Obj* bomb = game.At(4, 0);
  ASSERT_EQ(plane->data.skillType, SkillType::X_SKILL);
  ASSERT_EQ(bomb->data.skillType, SkillType::C_SKILL);
  EXPECT_TRUE(ObjGeneration::FireSpecial(*plane));
  EXPECT_FALSE(plane->IsOnBoard());
  game.Do("settle");
  EXPECT_TRUE(ObjGeneration::FireSpecial(*bomb));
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
    level["board"]["obj"][4 - row][col] = std::string(1, kStill[4 - row][col]) + "#@#4#@";
  }
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(game.At(1, 4)->data.skillType, SkillType::X_SKILL);
  Timeline timeline(game);
  SkillManager::insance->Skill_ClickPoint(*game.At(3, 1));
  std::vector<double> claimed_at;
  for (double t = 0; t < 1 && claimed_at.size() < 6; t += kFrame) {
    const size_t claims = Claims(5, 7).size();
    while (claimed_at.size() < claims) claimed_at.push_back(Ulti::gethaomiao());
    game.Step();
  }
  ASSERT_EQ(claimed_at.size(), 6u);
  const double sixth_launch = SkillManager::lastFeijiOne;
  for (double at : claimed_at) {
    // Each waits in steps of a tenth of a second until no plane has gone up for 300 ms.
    EXPECT_GE(at - sixth_launch, 300);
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
      if (piece == bomb) continue;
      ++counts[piece->data.type];
      if (piece->data.objState == ObjState::WaitRemove) colour.emplace_back(row, col);
    }
  }
  ASSERT_GE(colour.size(), 5u);
  const int taken = game.At(colour[0].first, colour[0].second)->data.type;
  EXPECT_EQ(static_cast<int>(colour.size()), counts[taken]);
  EXPECT_TRUE(bomb->data.isAddQueueC);
  EXPECT_TRUE(skills.isCCSillIng);
  // Fired again while its job runs, the bomb adds nothing and leaves the board free to end.
  skills.TriggerSkill(*bomb);
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  EXPECT_TRUE(skills.c_Skill_Queue.empty());
  constexpr double kQueueDone = 0.52;
  timeline.Follow(kQueueDone);
  EXPECT_FALSE(skills.isCCSillIng) << "the queue is done half a second after its only job";
  EXPECT_TRUE(skills.loseCSkill);
  timeline.Follow(2);
  // The effect starts 0.1 s after the job, sends one line every 0.1 s and hits 0.6 s after the last; the
  // second follow counts from the end of the first.
  const double hit = 0.1 + 0.1 * static_cast<double>(colour.size()) + 0.5 - kQueueDone;
  for (const auto& cell : colour) {
    EXPECT_NEAR(timeline.reached.at(cell), hit, 2 * kFrame) << cell.first << ", " << cell.second;
  }
  EXPECT_FALSE(bomb->IsOnBoard());
  for (const auto& [cell, t] : timeline.reached) {
    if (cell == std::pair{2, 3} || std::ranges::find(colour, cell) != colour.end()) continue;
    EXPECT_GT(t, hit) << "another colour reached first at " << cell.first << ", " << cell.second;
  }
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacyCombinations, TwoLinesClearTheRowAndTheColumnOfTheCellMovedTo) {
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][3] = "A#@#1#@";
  level["board"]["obj"][2][4] = "B#@#2#@";
  LegacyGame game(level);
  game.Do("settle");
  Timeline timeline(game);
  game.Do("swap 2 3 2 4");
  timeline.Follow(1);
  // The moved piece now stands at (2, 4): its whole row and whole column go.
  for (int col = 0; col < 7; ++col) EXPECT_TRUE(timeline.reached.contains({2, col})) << "column " << col;
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(timeline.reached.contains({row, 4})) << "row " << row;
  EXPECT_FALSE(timeline.reached.contains({0, 0}));
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacyCombinations, TwoBombsHitNothingBeforeTheirSwellHasEnded) {
  auto level = LevelOf(kStill);
  level["board"]["obj"][2][3] = "A#@#3#@";
  level["board"]["obj"][2][4] = "B#@#3#@";
  LegacyGame game(level);
  game.Do("settle");
  Timeline timeline(game);
  game.Do("swap 2 3 2 4");
  timeline.Follow(2.2);
  double first = 10;
  for (const auto& [cell, t] : timeline.reached) {
    if (cell != std::pair{2, 3} && cell != std::pair{2, 4}) first = std::min(first, t);
  }
  // The swap itself takes a few frames of the drive's drag before the combination begins.
  const double bombs = std::min(timeline.reached.at({2, 3}), timeline.reached.at({2, 4}));
  EXPECT_GT(bombs, 1.35) << "the two bombs swell for a second and a half first";
  EXPECT_NEAR(first - bombs, 0.1, 2 * kFrame);
  EXPECT_TRUE(timeline.reached.contains({0, 0})) << "the large square reaches the corners";
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->skillPlayIng);
}

TEST(LegacyCombinations, TwoColourBombsClearTheBoardRingByRingFromTheFirst) {
  std::vector<std::string> rows;
  for (int row = 0; row < 9; ++row) rows.push_back(std::string("ABCDEABCDEABCDE").substr(row % 5, 9));
  rows[4][4] = 'G';
  rows[4][5] = 'G';
  LegacyGame game(LevelOf(rows));
  game.Do("settle");
  std::map<std::pair<int, int>, Obj*> pieces;
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) pieces[{row, col}] = game.At(row, col);
  }
  game.Do("swap 4 5 4 4");
  // The piece moved to (4, 4) is the first: the rings go out from there.
  EXPECT_TRUE(SkillManager::insance->isCCSillIng);
  std::map<int, double> ring_times;
  for (double t = 0; t < 5; t += kFrame) {
    for (const auto& [cell, piece] : pieces) {
      const int ring = std::max(std::abs(cell.first - 4), std::abs(cell.second - 4));
      // The two bombs leave the board at once.
      if (ring == 0 || cell == std::pair{4, 5} || ring_times.contains(ring)) continue;
      if (!piece->IsOnBoard() || piece->data.objState == ObjState::ReMoveIng) ring_times[ring] = t;
    }
    if (!SkillManager::insance->isCCSillIng) {
      ring_times[10] = t;
      break;
    }
    game.Step();
  }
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

TEST(LegacyBoosters, TheRowBrushHitsTheTappedPieceThenItsRowFromTheRight) {
  LegacyGame game(LevelOf(kStill));
  game.Do("settle");
  Timeline timeline(game);
  SkillManager& skills = *SkillManager::insance;
  skills.StartSequence(skills.Skill_LittleHV_PropsSkillUse(game.At(2, 3), true));
  EXPECT_TRUE(GameManager::instance->propsSkillIng);
  timeline.Follow(1);
  const auto at = [&](int col) { return timeline.reached.at({2, col}); };
  EXPECT_NEAR(at(3), 0.225, 2 * kFrame);
  const int order[] = {3, 6, 5, 4, 2, 1, 0};
  for (size_t i = 1; i < std::size(order); ++i) {
    EXPECT_NEAR(at(order[i]) - at(order[i - 1]), 0.075, 2 * kFrame) << "column " << order[i];
  }
  game.Do("settle");
  EXPECT_FALSE(GameManager::instance->propsSkillIng);
  game.ExpectWholeBoard();
}

TEST(LegacyBoosters, TheHammerHitsItsPieceAfterItsSwing) {
  LegacyGame game(LevelOf(kStill));
  game.Do("settle");
  Timeline timeline(game);
  SkillManager& skills = *SkillManager::insance;
  skills.StartSequence(skills.Skill_PointRemove(game.At(1, 1)));
  timeline.Follow(1);
  EXPECT_NEAR(timeline.reached.at({1, 1}), 0.8, 2 * kFrame);
  EXPECT_EQ(timeline.reached.size(), 1u);
  EXPECT_FALSE(GameManager::instance->propsSkillIng);
}

}  // namespace
}  // namespace tilva::legacy
