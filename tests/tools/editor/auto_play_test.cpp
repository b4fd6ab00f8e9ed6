#include <gmock/gmock.h>

#include <filesystem>

#include "board/goals/collection_node.h"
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
  game.Put(2, level("red=900"));
  game.Put(3, level("wood=1"));
  TemporaryFolder data;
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
  EXPECT_FLOAT_EQ(Editor_AutoPLay::self->wait, Editor_AutoPLay::kFirstWait);

  ASSERT_TRUE(game.RunUntil([&] { return editor.level == 3; }, 40));
  const auto pictures = std::ranges::distance(std::filesystem::directory_iterator(data.path()));
  EXPECT_EQ(pictures, 1);
  for (const auto& entry : std::filesystem::directory_iterator(data.path()))
    EXPECT_THAT(entry.path().filename().string(), testing::MatchesRegex("日志[0-9]+\\.jpg"));
  Editor_AutoPLay::self->ChangeOn(false);
  editor.Stop();
}

}  // namespace
}  // namespace tilva
