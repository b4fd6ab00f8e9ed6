/*
 * Runs the editor's automatic player over small levels written to a temporary folder, and checks
 * how it walks from level to level, where it stops and how regularly it moves. The player acts on
 * the one board and editor of the scene, so every test loads a level and starts play before
 * switching it on.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "board/goals/collection_node.h"
#include "engine/time/game_time.h"
#include "engine/ui/toggle.h"
#include "tests/support/board.h"
#include "tests/tools/editor/editor_fixture.h"
#include "tools/editor/auto_play.h"

namespace tilva {
namespace {

TEST(AutoPlay, WalksOnFromSolvedAndFailedLevelsAndPicturesTheFailedOnes) {
  EditorGame game;
  const auto level = [](std::string_view goals) {
    return LevelOf({"??????", "??w???"},
                   {.keys = "w wood form=1", .goals = std::string(goals), .refill = true});
  };
  game.Put(1, level("wood=1"));
  // The goal of 900 reds is out of reach, so this level fails where its neighbours are solved.
  game.Put(2, level("red=900"));
  game.Put(3, level("wood=1"));
  TemporaryFolder data;
  // A folder of its own makes the number of files the number of pictures, and the one-pixel
  // capture below needs no real screen.
  Editor_AutoPLay::persistentDataPath = data.path();
  Editor_AutoPLay::ScreenCapture() = [] { return std::optional<Bitmap>(Bitmap{1, 1, {0, 0, 0, 255}}); };
  game.Load(1);
  GameEditor& editor = game.editor();
  editor.Play();
  Editor_AutoPLay::self->ChangeOn(true);

  ASSERT_TRUE(game.RunUntil([&] { return TheBoard().collectionNode->completed; }, 5));
  game.Run(1.4f);
  EXPECT_EQ(editor.level, 1) << "the next check comes 1.5 s after the pass";
  ASSERT_TRUE(game.RunUntil([&] { return editor.level == 2; }, 1));
  EXPECT_TRUE(editor.play);
  // Less what the frame of the check ran past it.
  EXPECT_NEAR(Editor_AutoPLay::self->wait, Editor_AutoPLay::kFirstWait, kFrameSeconds);

  ASSERT_TRUE(game.RunUntil([&] { return editor.level == 3; }, 40));
  const auto pictures = std::ranges::distance(std::filesystem::directory_iterator(data.path()));
  // One picture for the failed level 2, none for the solved level 1.
  EXPECT_EQ(pictures, 1);
  for (const auto& entry : std::filesystem::directory_iterator(data.path()))
    EXPECT_THAT(entry.path().filename().string(), testing::MatchesRegex("日志[0-9]+\\.jpg"));
  Editor_AutoPLay::self->ChangeOn(false);
  editor.Stop();
}

TEST(AutoPlay, StepsOverAMissingFileAndStopsAtTheLastOne) {
  EditorGame game;
  const LevelData solved_at_once =
      LevelOf({"??????", "??w???"}, {.keys = "w wood form=1", .goals = "wood=1", .refill = true});
  game.Put(1, solved_at_once);
  game.Put(3, solved_at_once);
  game.Load(1);
  GameEditor& editor = game.editor();
  editor.Play();
  // Empties the log, so that the message found later comes from this run.
  game.Log();
  // Goes through the toggle instead of ChangeOn, which covers the way a user switches it on.
  Editor_AutoPLay::self->toggle->SetOn(true);

  ASSERT_TRUE(game.RunUntil([&] { return !Editor_AutoPLay::self->on; }, 20));
  EXPECT_EQ(editor.level, 3);
  EXPECT_FALSE(editor.play) << "the last level is back as it was painted";
  EXPECT_FALSE(Editor_AutoPLay::self->toggle->IsOn());
  EXPECT_THAT(game.Log(), testing::Contains("自动测试完成：第 3 关是最后一关"));
  // Two pass intervals long, enough to show that nothing walks on after the end.
  game.Run(3);
  EXPECT_EQ(editor.level, 3);
}

TEST(AutoPlay, PassesEveryOneAndAHalfSecondsWithoutFallingBehind) {
  EditorGame game;
  // The goal cannot be met and 40 moves outlast the 20 gaps measured, so the level does not end
  // during the count.
  game.Put(1, LevelOf({"??????", "??????"}, {.goals = "red=900", .moves = 40, .refill = true}));
  game.Load(1);
  game.editor().Play();
  Editor_AutoPLay::self->ChangeOn(true);
  const auto moves = [] { return TheBoard().controls; };
  ASSERT_TRUE(game.RunUntil([&] { return moves() < 40; }, 1));

  // Every pass comes 90 frames after the one before: neither the part of a frame that a check runs past the
  // wait is dropped, nor does a wait that the frame times leave a hair above 0 cost a frame more.
  constexpr int kPasses = 20;
  // Rounded, because the quotient of two inexact numbers may lie just below 90 and would be cut to
  // 89.
  const int frames_per_pass = static_cast<int>(std::lround(Editor_AutoPLay::kPassInterval / kFrameSeconds));
  // The first pass has just come.
  std::vector<int> gaps;
  // Counts the frames from one move to the next. The limit of 2 * 20 * 90 = 3600 frames ends the
  // loop even if the player stops moving.
  for (int frame = 1, last = 0; std::ssize(gaps) < kPasses && frame < 2 * kPasses * frames_per_pass;
       ++frame) {
    const int before = moves();
    game.Step();
    if (moves() == before) continue;
    gaps.push_back(frame - last);
    last = frame;
  }
  EXPECT_THAT(gaps, testing::Each(frames_per_pass));
  Editor_AutoPLay::self->ChangeOn(false);
  game.editor().Stop();
}

}  // namespace
}  // namespace tilva
