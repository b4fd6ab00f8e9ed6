/*
 * Checks the editor's tools that walk through numbered level files: the repair of goals, the clamp
 * of weights and the scan for bad data. Each test writes levels with known faults to a temporary
 * folder, starts a tool by its field and button, and lets game time run while it walks. Results
 * are read from the files, the log and the level that the editor ends on.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ui/toggle.h"
#include "tests/support/board.h"
#include "tests/tools/editor/editor_fixture.h"

namespace tilva {
namespace {

using testing::Contains;

/// Three crates, and a goal of `crates`; red weighs `red`.
LevelData Crates(int crates, int red = 1) {
  // The board holds three crates whatever the arguments say, so a goal of 3 is right and any other
  // number is a fault for the tools to find.
  return LevelOf({"??????", "?www??"},
                 {.keys = fmt::format("w wood form=1; weights red={} green=1 blue=1", red),
                  .goals = fmt::format("wood={}", crates),
                  .refill = true});
}

TEST(BatchTools, TheRepairRecountsAndSavesEachLevelAndSkipsAGap) {
  EditorGame game;
  game.Put(1, Crates(5));
  game.Put(2, Crates(3));
  game.Put(4, Crates(9));
  game.editor().setLevel->SetText("1");
  game.editor().Fix();
  game.Run(7.5f);
  for (const int level : {1, 2, 4}) {
    SCOPED_TRACE(level);
    // Read back from the folder, so this checks what was saved. The goals of 5, 3 and 9 all come
    // out as 3, the crates counted on the board; 6 is the id of wood.
    const std::optional<LevelData> repaired = level_folder::Read(level);
    ASSERT_TRUE(repaired);
    EXPECT_THAT(repaired->collects, testing::ElementsAre(CollectData{6, 3}));
  }
  EXPECT_FALSE(std::filesystem::exists(game.folder / LevelFileName(3))) << "the gap keeps no board";
  game.editor().Fix();
}

TEST(BatchTools, TheRepairStopsAtTheLastLevelThatItWalks) {
  EditorGame game;
  // One start on the last level and one beyond it. Level 1950 is still repaired once, then the
  // walk ends and the field shows 1900 in both cases.
  for (const auto& [start, processed] : {std::pair(1900, 1900), std::pair(1950, 1950)}) {
    game.Put(processed, Crates(4));
    game.editor().setLevel->SetText(std::to_string(start));
    game.editor().Fix();
    game.Run(2.2f);
    EXPECT_FALSE(game.editor().fixCollectNumbering);
    EXPECT_EQ(game.editor().setLevel->text(), "1900");
    EXPECT_EQ(level_folder::Read(processed)->collects.front().count, 3);
  }
}

TEST(BatchTools, TheClampRewritesOnlyTheHeavyLevelAndEndsAtAMissingOne) {
  EditorGame game;
  game.Put(1, Crates(3));
  game.Put(2, Crates(3, 12));
  // Keeps the file's text, so that even a rewrite with the same values but another layout would
  // show.
  const std::string light = game.folder.Read(LevelFileName(1));
  game.editor().d_level_text->SetText("1");
  game.editor().ToOne();
  game.Run(0.2f);
  EXPECT_FALSE(game.editor().toone);
  // The walk ends on the number of the missing file, one past the last level it read.
  EXPECT_EQ(game.editor().d_level_text->text(), "3");
  EXPECT_EQ(game.folder.Read(LevelFileName(1)), light);
  EXPECT_EQ(level_folder::Read(2)->redProbability, 1);
  EXPECT_THAT(game.Log(),
              testing::ElementsAre("第 2 关权重修正：红 12→1", "权重修正结束：第 3 关没有关卡文件"));
}

TEST(BatchTools, TheScanStopsAtTheBadLevelAndLoadsIt) {
  EditorGame game;
  game.Put(1, Crates(3));
  // Four crates are asked for and only three are there, so the goal cannot be met.
  game.Put(2, Crates(4));
  game.editor().D_Panel();
  game.editor().d_level_text->SetText("1");
  game.editor().D_Play();
  game.Run(1);
  EXPECT_FALSE(game.editor().d_play);
  EXPECT_EQ(game.editor().level, 2);
  EXPECT_THAT(game.Log(), Contains(testing::StartsWith("有非法数据：目标 6 (wood) 无法完成")));
}

TEST(BatchTools, TheScanSaysThatItIsDoneAfterTheLastFileAndFailsAFileThatHoldsNoLevel) {
  EditorGame game;
  game.Put(1, Crates(3));
  game.Put(2, Crates(3));
  game.editor().D_Panel();
  // Empties the log, as the check below wants exactly one message.
  game.Log();
  game.editor().D_Play();
  game.Run(1);
  EXPECT_FALSE(game.editor().d_play);
  EXPECT_THAT(game.Log(), testing::ElementsAre("检测完成，没有非法数据：第 3 关没有关卡文件"));
  EXPECT_EQ(game.editor().size, Vec2i(0, 0)) << "no level is loaded";

  // Level 3 was the gap that ended the first scan. Now a file is there that cannot be read as a
  // level, which counts as a fault and not as the end.
  game.folder.Write(LevelFileName(3), "no level");
  game.editor().D_Play();
  game.Run(1);
  EXPECT_FALSE(game.editor().d_play);
  EXPECT_THAT(game.Log(), Contains("有非法数据：第 3 关的文件不是关卡"));
}

TEST(BatchTools, TheScanOfGeneratorsLooksOnlyForScriptedOnes) {
  EditorGame game;
  // A wrong goal that the ordinary scan would stop at; with the toggle for generators on, the scan
  // has to pass it and reach level 2.
  game.Put(1, Crates(4));
  LevelData scripted = Crates(3);
  scripted.cellDatas.at(0, 1).generateListData = GenerateListData{.list = {1, 2}};
  game.Put(2, scripted);
  game.editor().generateDetection->SetOn(true);
  game.editor().D_Play();
  game.Run(1);
  EXPECT_EQ(game.editor().level, 2) << "the wrong goal of level 1 does not count";
  EXPECT_THAT(game.Log(), Contains("有配置生成的格子"));
}

TEST(BatchTools, TheScanNamesAPassThroughSquareOverAHoleOnlyWithItsToggle) {
  LevelData over_hole = Crates(3);
  // Column 5 is clear of the crates in columns 1 to 3, so their goal stays right and the square
  // above the hole is the only thing to find.
  over_hole.cellDatas.at(5, 1).type = CellData::kPassThrough;
  over_hole.cellDatas.at(5, 0).type = CellData::kHole;
  for (const bool masks : {false, true}) {
    SCOPED_TRACE(masks);
    EditorGame game;
    game.Put(1, over_hole);
    // A certain stop for the round without the toggle: the level loaded at the end, 1 or 2, tells
    // whether the square was noticed.
    game.Put(2, Crates(4));
    game.editor().detectionMask->SetOn(masks);
    game.editor().D_Play();
    game.Run(1);
    EXPECT_EQ(game.editor().level, masks ? 1 : 2) << "without the toggle the square is no fault";
    EXPECT_THAT(game.Log(),
                Contains(masks ? "非法数据，传递格子下为禁用格子" : "有非法数据：目标 6 (wood) 无法完成"));
  }
}

TEST(BatchTools, TheScanNamesAPassThroughSquareOverAHoleOnABoardWithoutPieces) {
  LevelData bare = Crates(0);
  // With the crates gone the goal changes to red pieces, so that no goal for missing wood is
  // reported in place of the square.
  bare.blockData.clear();
  bare.collects = {{IdOf(BlockType::red), 10}};
  bare.redProbability = bare.greenProbability = 1;
  bare.cellDatas.at(2, 1).type = CellData::kPassThrough;
  bare.cellDatas.at(2, 0).type = CellData::kHole;
  EditorGame game;
  game.Put(1, bare);
  game.editor().detectionMask->SetOn(true);
  game.editor().D_Play();
  game.Run(1);
  EXPECT_EQ(game.editor().level, 1);
  EXPECT_THAT(game.Log(), Contains("非法数据，传递格子下为禁用格子"));
}

}  // namespace
}  // namespace tilva
