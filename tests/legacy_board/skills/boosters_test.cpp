/*
 * Checks which pieces the boosters hit, at what times, and that the board is free again
 * afterwards. Each test settles a small level, then starts the booster's sequence straight on the
 * SkillManager, without a tap. Where times or reach matter, a BlastTimeline made before the
 * sequence starts notes when each cell is reached while Follow runs the game.
 */
#include <gmock/gmock.h>

#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = BlastTimeline::kFrame;

using Timeline = BlastTimeline;

TEST(LegacyBoosters, TheRowBrushHitsTheTappedPieceThenItsRowFromTheRight) {
  LegacyGame game(LevelOf(kStillRows));
  game.Do("settle");
  Timeline timeline(game);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  // The second argument picks the line: true sweeps the row, false the column.
  skills.StartSequence(skills.Skill_LittleHV_PropsSkillUse(game.At(2, 3), true));
  EXPECT_TRUE(legacy::TheLevel().gameManager->propsSkillIng);
  timeline.Follow(1);
  const auto at = [&](int col) { return timeline.At(2, col); };
  EXPECT_NEAR(at(3), 0.225, 2 * kFrame);
  // The tapped column 3 goes first and is skipped by the sweep from column 6: 0.225, 0.3, 0.375
  // and so on to 0.675 for column 0.
  const int order[] = {3, 6, 5, 4, 2, 1, 0};
  for (size_t i = 1; i < std::size(order); ++i) {
    EXPECT_NEAR(at(order[i]) - at(order[i - 1]), 0.075, 2 * kFrame) << "column " << order[i];
  }
  // Each step above may be off by two frames; the sum of six, 0.45, may be off by only one, so
  // small delays must not add up.
  EXPECT_NEAR(at(0) - at(3), 6 * 0.075, kFrame) << "the steps keep their pace between the frames";
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillIng);
  game.ExpectWholeBoard();
}

TEST(LegacyBoosters, TheHammerHitsItsPieceAfterItsSwing) {
  LegacyGame game(LevelOf(kStillRows));
  game.Do("settle");
  Timeline timeline(game);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  skills.StartSequence(skills.Skill_PointRemove(game.At(1, 1)));
  timeline.Follow(1);
  EXPECT_NEAR(timeline.At(1, 1), 0.8, 2 * kFrame);
  EXPECT_EQ(timeline.reached.size(), 1u);
  // The flag has dropped within the second followed, with no settle in between.
  EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillIng);
}

TEST(LegacyBoosters, TheColumnBrushHitsItsColumnFromTheTopAndTheTappedPieceLast) {
  LegacyGame game(LevelOf(kStillRows));
  game.Do("settle");
  Timeline timeline(game);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  skills.StartSequence(skills.Skill_LittleHV_PropsSkillUse(game.At(2, 3), false));
  timeline.Follow(1);
  // From the top row 4 down, with the tapped row 2 kept for the end: 0.175, 0.25, 0.325, 0.4 and
  // 0.475.
  const int order[] = {4, 3, 1, 0, 2};
  EXPECT_NEAR(timeline.At(4, 3), 0.175, 2 * kFrame);
  for (size_t i = 1; i < std::size(order); ++i) {
    EXPECT_NEAR(timeline.At(order[i], 3) - timeline.At(order[i - 1], 3), 0.075, 2 * kFrame)
        << "row " << order[i];
  }
  EXPECT_EQ(timeline.reached.size(), 5u) << "its column alone";
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillIng);
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacyBoosters, ASpecialInTheSweptRowGoesOff) {
  LegacyGame game(StillLevelWith(2, 5, "C#@#2#@"));
  game.Do("settle");
  ASSERT_EQ(game.At(2, 5)->data.skillType, SkillType::V_SKILL);
  Timeline timeline(game);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  skills.StartSequence(skills.Skill_LittleHV_PropsSkillUse(game.At(2, 1), true));
  timeline.Follow(1.5);
  // The brush keeps to row 2, so the other rows of column 5 are reached through the special.
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(timeline.Reached(row, 5)) << "its column, row " << row;
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillIng);
  EXPECT_FALSE(legacy::TheLevel().gameManager->skillPlayIng);
  game.ExpectWholeBoard();
}

TEST(LegacyBoosters, TheHammerOnACoveredPieceBreaksTheCoverAndLeavesThePiece) {
  auto level = LevelOf(kStillRows);
  // The list runs from the top: entry 3 of five is board row 1.
  level["board"]["top"][3][1] = "B1";
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_NE(legacy::TheLevel().topGeneration->At(1, 1), nullptr);
  const std::string cover = legacy::TheLevel().topGeneration->At(1, 1)->top.Key;
  const Ref<Obj> piece = game.At(1, 1);
  SkillManager& skills = *legacy::TheLevel().skillManager;
  skills.StartSequence(skills.Skill_PointRemove(piece.get()));
  game.Run(1);
  const TopObj* after = legacy::TheLevel().topGeneration->At(1, 1);
  // The cover may be gone or have changed to another key; both count as a hit.
  EXPECT_TRUE(after == nullptr || after->top.Key != cover) << "the cover took the hit";
  ASSERT_TRUE(piece);
  EXPECT_TRUE(piece->IsOnBoard());
  EXPECT_EQ(game.At(1, 1), piece.get());
  game.Do("settle");
  EXPECT_FALSE(legacy::TheLevel().gameManager->propsSkillIng);
}

}  // namespace
}  // namespace tilva::legacy
