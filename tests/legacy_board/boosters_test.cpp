/*
 * Runs a booster's sequence on a board without lines and checks when each piece is hit.
 * BlastTimeline follows the game for a while and notes the times; with no matches on the board,
 * the hits come from the booster alone.
 */
#include <gmock/gmock.h>

#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = BlastTimeline::kFrame;

/// Rows of seven pieces that make no line.
const std::vector<std::string> kStill = {"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA"};

using Timeline = BlastTimeline;

TEST(LegacyBoosters, TheRowBrushHitsTheTappedPieceThenItsRowFromTheRight) {
  LegacyGame game(LevelOf(kStill));
  game.Do("settle");
  Timeline timeline(game);
  SkillManager& skills = *SkillManager::insance;
  skills.StartSequence(skills.Skill_LittleHV_PropsSkillUse(game.At(2, 3), true));
  EXPECT_TRUE(GameManager::instance->propsSkillIng);
  timeline.Follow(1);
  const auto at = [&](int col) { return timeline.At(2, col); };
  EXPECT_NEAR(at(3), 0.225, 2 * kFrame);
  const int order[] = {3, 6, 5, 4, 2, 1, 0};
  // Column 3 was hit first, so the sweep passes over it: with .225 for the tapped piece and .075 a
  // step, column 0 is hit at .675.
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
  // Hit at .8 and finished before 1, as propsSkillIng must be down again when Follow ends.
  EXPECT_NEAR(timeline.At(1, 1), 0.8, 2 * kFrame);
  EXPECT_EQ(timeline.reached.size(), 1u);
  EXPECT_FALSE(GameManager::instance->propsSkillIng);
}

}  // namespace
}  // namespace tilva::legacy
