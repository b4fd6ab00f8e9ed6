// Saving from the editor: what it refuses, a file it cannot write, and shipped levels saved back as they
// were.

#include <gmock/gmock.h>

#include "tests/tools/editor/editor_fixture.h"
#include "tools/editor/collect_target.h"

namespace tilva {
namespace {

using testing::Contains;
using enum BlockType;

TEST_F(Editor, RefusesToSaveWhatCannotBePlayedAndWritesNothing) {
  Size(3, 3);
  const auto refusal = [&](const std::function<void()>& set) {
    set();
    editor().SaveClick();
    const std::vector<std::string> log = game.Log();
    return log.empty() ? std::string() : log.front();
  };
  editor().setLevel->SetText("5");
  EXPECT_EQ(refusal([] {}), "无法保存,无法保存，一种颜色无法保存");
  editor().redPro->SetText("11");
  editor().greenPro->SetText("1");
  EXPECT_EQ(refusal([] {}), "无法保存,无法保存，红色概率太高收集物品类型不合法！");
  editor().redPro->SetText("10");
  EXPECT_EQ(refusal([] {}), "无法保存,非法数据，收集物超出范围") << "no goal and no building";
  Place(0, 0, wood, 1);
  Place(1, 0, wood, 1);
  editor().editor_CollectTarget->UpdateImages();
  editor().editor_CollectTarget->inputTexts[6]->SetText("3");
  EXPECT_EQ(refusal([] {}), "无法保存,方块与收集数量不匹配");
  EXPECT_FALSE(std::filesystem::exists(game.folder / "tilva5.t"));
  editor().editor_CollectTarget->inputTexts[6]->SetText("2");
  editor().setLevel->SetText("0");
  EXPECT_EQ(refusal([] {}), "无效的参数") << "below level 1";
  editor().setLevel->SetText("5");
  EXPECT_EQ(refusal([] {}), "保存成功");
  EXPECT_TRUE(std::filesystem::exists(game.folder / "tilva5.t"));
}

TEST_F(Editor, ASaveThatCannotBeWrittenIsAFailure) {
  Size(3, 3);
  Place(0, 0, wood, 1);
  editor().editor_CollectTarget->UpdateImages();
  editor().editor_CollectTarget->inputTexts[6]->SetText("1");
  editor().DefaultGenerte();
  editor().setLevel->SetText("5");
  std::filesystem::create_directory(game.folder / "tilva5.t");
  std::filesystem::create_directory(game.folder / "tilva5.t/inside");
  editor().SaveClick();
  const std::vector<std::string> log = game.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log.front(), testing::StartsWith("保存失败"));
}

TEST_F(Editor, ShippedLevelsKeepTheirGoalsInTheirOrderThroughTheGoalsRefreshAndASave) {
  // Goals listed out of id order, and a coin level whose coins come from the drops alone, with none on the
  // board to keep its goal's row.
  for (const int level : {13, 20, 120}) {
    SCOPED_TRACE(level);
    game.Ship(level);
    const std::vector<CollectData> shipped = DecodeLevel(game.folder.Read(LevelFileName(level))).collects;
    game.Load(level);
    game.Step(3);
    game.Log();
    editor().SaveClick();
    EXPECT_THAT(game.Log(), Contains("保存成功"));
    EXPECT_EQ(DecodeLevel(game.folder.Read(LevelFileName(level))).collects, shipped);
  }
}

TEST_F(Editor, EveryShippedLevelLoadedAndSavedUnchangedIsTheSameFile) {
  // A zero among the old-format weights shows its default, which a save must not write back.
  int levels = 0;
  for (int level = 1; game.files.Read(fmt::format("{}/{}", kLevelFolder, LevelFileName(level))); ++level) {
    game.Ship(level);
    const auto shipped = game.folder.Read(LevelFileName(level));
    game.Load(level);
    game.Log();
    editor().SaveClick();
    ASSERT_THAT(game.Log(), Contains("保存成功")) << level;
    const std::string saved = game.folder.Read(LevelFileName(level));
    const auto differ = std::ranges::mismatch(saved, shipped).in1 - saved.begin();
    ASSERT_TRUE(saved == shipped) << "level " << level << " differs from byte " << differ;
    ++levels;
  }
  EXPECT_GE(levels, 1000);
}

}  // namespace
}  // namespace tilva
