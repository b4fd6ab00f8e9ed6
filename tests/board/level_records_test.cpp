/*
 * Checks the two forms of a level record, the drawn text and the encoded bytes, by turning levels
 * into each and back. One fixed source shows what the text means, a level with unusual values in
 * its fields shows that nothing is lost, and a table of broken sources shows that errors point to
 * their line.
 */
#include <gmock/gmock.h>

#include "board/pieces/block_type.h"
#include "board/records/level_fields.h"
#include "board/records/level_file.h"
#include "board/records/level_source.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// This is also the expected output of the formatter, so spacing, order and spelling have to match
// what it writes, down to the last line break.
constexpr std::string_view kSource = R"(moves 24
goals red=30 wood=6
weights red=10 green=10 egg=1
drops bird=2

cells   pieces  unders
#vV     #..     #..
.~.     R.|     ...
...     w.w     .g.

V square generator fixed=bird limit=2
w wood form=3
g grass form=1
)";

TEST(LevelSource, ReadsThePictureBottomRowFirstAndWritesItBack) {
  const LevelData level = ParseLevelSource(kSource);

  // The first drawn row is y = 2, so its "#" is the square (0, 2) and the "~" in the middle row is
  // (1, 1).
  EXPECT_EQ(level.cellDatas.at(0, 2).type, CellData::kHole);
  EXPECT_EQ(level.cellDatas.at(1, 1).type, CellData::kPassThrough);
  EXPECT_EQ(level.cellDatas.at(2, 2).generatorData, (GeneratorData{IdOf(BlockType::bird), true, true}));
  EXPECT_EQ(level.cellFixedCounts->at(2, 2), 2);
  // Pieces are listed from the bottom row up and from left to right, so the two crates come before
  // the red and the rocket.
  EXPECT_THAT(level.blockData, ElementsAre(BlockDtat{0, 0, 6, 3}, BlockDtat{2, 0, 6, 3}, BlockDtat{0, 1, 1},
                                           BlockDtat{2, 1, 11, 1}));
  EXPECT_THAT(level.collects, ElementsAre(CollectData{1, 30}, CollectData{6, 6}));
  EXPECT_EQ(FormatLevelSource(level), kSource);
}

/// Every field differs from its default, and the pieces are in an order that no picture can show.
LevelData LevelWithEverything() {
  LevelData level = ParseLevelSource(kSource);
  int next = 100;
  // Each int field gets its own number, 100, 101 and so on, so two fields exchanged by a format
  // would show up as well as one left out.
  nrbf::Layout<LevelData>::Members(level, [&]<class T>(std::string_view, T& field) {
    if constexpr (std::is_same_v<T, int>) field = next++;
  });
  level.levelTime = 0.1f;
  level.cellDatas.at(1, 2).generateListData = {{11, 1, 99}, std::vector{1, 0, 0}, true, false};
  level.cellDatas.at(0, 0) = {7, {5, false, false}, GenerateListData{{}, std::nullopt, false, true}};
  level.cellFixedCounts->at(0, 1) = -3;
  // The records are out of row order and one lies at x = -1, off the board, so the text has to
  // list them instead of drawing them.
  level.topData = {{2, 2, 33, 1, 2, 3, 4, 5}, {0, 0, 20}, {-1, 40, 200}};
  level.builds = {{1, 50, 2, 3}, {}};
  return level;
}

// An array that is absent and one that is present without elements must come back as different
// values, so one level is made for each.
TEST(LevelRecords, SurviveBothFormatsWithAbsentAndEmptyArraysKeptApart) {
  LevelData absent = ParseLevelSource("cells\nv");
  absent.cellFixedCounts.reset();
  LevelData empty = ParseLevelSource("cells\nv");
  empty.fallDatas.emplace();
  empty.builds.emplace();

  for (const LevelData& level : {LevelWithEverything(), absent, empty}) {
    const std::string source = FormatLevelSource(level);
    EXPECT_EQ(ParseLevelSource(source), level) << source;
    EXPECT_EQ(DecodeLevel(EncodeLevel(level)), level) << source;
  }
}

TEST(LevelSource, NamesTheLineAtFault) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"moves many\ncells\nv", "line 1: \"many\" is not a number"},
      {"goals gold=3\ncells\nv", "line 1: no kind is called \"gold\""},
      {"cells pieces\nvv .q\n.. ..", "line 2: 'q' has no key"},
      {"cells\nvv\n...", "line 3: \"...\" is not 2 squares wide"},
      {"cells\nv\n\nset speed=2", "line 4: no field is called \"speed\""},
      {"moves 3", "the board is not drawn"},
  };
  for (const auto& [source, message] : cases) {
    EXPECT_THAT([text = source] { ParseLevelSource(text); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace tilva
