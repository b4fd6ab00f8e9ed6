/*
 * Each shipped level is loaded into the editor, built back into a record and compared with what
 * its file decodes to. Kept first evens out, on both sides, the fields that the editor does not
 * preserve. The level is then saved twice, and both files must have the same bytes. The record
 * comparison has to come before the first save, which overwrites the file that was read. The
 * printers make a failed comparison readable.
 */
#include <gmock/gmock.h>

#include "board/developer.h"
#include "tests/tools/editor/editor_fixture.h"

namespace tilva {

// Googletest finds PrintTo through the record's own namespace, so both printers must stay outside
// the unnamed one. Otherwise a failure would print raw bytes.
void PrintTo(const BlockDtat& record, std::ostream* out) {
  *out << fmt::format("({},{} id {} form {} w {} h {} l {})", record.x, record.y, record.id, record.form,
                      record.w, record.h, record.l);
}

void PrintTo(const CollectData& goal, std::ostream* out) {
  *out << fmt::format("({} x{})", goal.id, goal.count);
}

namespace {

constexpr int kJelly = 70;

/// What the editor keeps of a level: its legacy weights take defaults, and buildings their own hit points.
LevelData Kept(LevelData level) {
  // A level without buildings has no list at all, so it is checked before the loop.
  if (level.builds)
    for (BuildData& building : *level.builds) building.hp = 0;
  level.oldskillx = level.oldskillv = level.oldskillh = level.oldskillt = 0;
  level.oldskillC = level.oldskillcc = level.oldskillp = level.oldcrushp = 0;
  // Goals are kept by id.
  std::ranges::sort(level.collects, {}, &CollectData::id);
  return level;
}

TEST(EditorRecords, EveryShippedLevelComesBackAsItWasAndSavesTheSameBytesTwice) {
  EditorGame game;
  for (int number = 1; number <= 1100; ++number) {
    SCOPED_TRACE(number);
    game.Ship(number);
    const LevelData shipped = DecodeLevel(game.folder.Read(LevelFileName(number)));
    game.Load(number);
    GameEditor& editor = game.editor();
    ASSERT_EQ(editor.size, (Vec2i{shipped.x, shipped.y}));
    const LevelData built = editor.BuildLevelData();
    const LevelData kept = Kept(shipped);
    LevelData compared = Kept(built);
    EXPECT_EQ(compared.cellDatas, kept.cellDatas);
    EXPECT_EQ(compared.blockData, kept.blockData);
    EXPECT_EQ(compared.topData, kept.topData);
    EXPECT_EQ(compared.bottomData, kept.bottomData);
    EXPECT_EQ(compared.collects, kept.collects);
    EXPECT_EQ(compared.controls, kept.controls);
    EXPECT_EQ(compared.cellFixedCounts, kept.cellFixedCounts);
    const auto weights = [](const LevelData& level) {
      return std::array{level.redProbability,    level.greenProbability,  level.blueProbability,
                        level.yellowProbability, level.purpleProbability, level.coinProbability,
                        level.eggProbability};
    };
    EXPECT_EQ(weights(compared), weights(kept));
    EXPECT_EQ(compared.fallDatas, kept.fallDatas);
    EXPECT_EQ(compared.buildLevel, kept.buildLevel);
    EXPECT_EQ(compared.builds, kept.builds);
    // Only the presence of a jelly goal is compared here, on the records as they were before Kept.
    EXPECT_EQ(std::ranges::count(built.collects, kJelly, &CollectData::id) > 0,
              std::ranges::count(shipped.collects, kJelly, &CollectData::id) > 0);
    // The expectations above do not end the test, so it stops here at the first bad level instead
    // of reporting hundreds more.
    if (testing::Test::HasFailure()) return;

    editor.SaveClick();
    ASSERT_THAT(game.Log(), testing::Contains("保存成功"));
    const std::string first = game.folder.Read(LevelFileName(number));
    // A save must not change what the editor holds, or the second file would differ from the
    // first.
    editor.SaveClick();
    ASSERT_EQ(game.folder.Read(LevelFileName(number)), first);
  }
}

}  // namespace
}  // namespace tilva
