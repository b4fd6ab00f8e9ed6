/*
 * Runs SaveDetection on small levels and checks its answer: an empty text accepts a level, any
 * other text says why it is refused. Levels are built from source text by two helpers, one for two
 * fixed squares and one for a row of any length. Warnings are separate from refusals and go to an
 * optional callback, so a level can be accepted and still be warned about.
 */
#include "level/level_check.h"

#include <gmock/gmock.h>

#include "board/pieces/block_type.h"
#include "board/records/level_data.h"
#include "board/records/level_source.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTwoColours[] = "red=10 green=10";

/// Two squares; `keys` say what the signs `a` and `u` are.
LevelData Level(std::string_view goals, std::string_view weights, std::string_view keys) {
  // Both squares are generators. The sign a is a piece in the first square and u lies under the
  // second, so each key stands on the board exactly once.
  return ParseLevelSource(fmt::format(
      "moves 20\ngoals {}\nweights {}\n\ncells pieces unders\nvv a. .u\n\n{}\n", goals, weights, keys));
}

/// A row of generators over `pieces`, whose signs `keys` name.
LevelData Row(std::string_view goals, std::string_view weights, std::string_view pieces,
              std::string_view keys) {
  // The sign v is repeated once for each piece, which keeps the two grids the same width.
  return ParseLevelSource(fmt::format("moves 20\ngoals {}\nweights {}\n\ncells pieces\n{} {}\n\n{}\n", goals,
                                      weights, std::string(pieces.size(), 'v'), pieces, keys));
}

TEST(LevelCheckTest, RefusesWhatCannotBePlayed) {
  constexpr char kCrate[] = "a wood form=1\nu grass form=1";
  // Neighbouring cases differ in little, to show where the limit lies: with one wood on the board,
  // a goal of 1 passes and a goal of 2 is refused. Likewise shell=2 is refused with one shell on
  // the board, but passes once the weights include egg.
  const struct {
    const char* goals;
    const char* weights;
    const char* keys;
    std::string refusal;
  } cases[] = {
      {"red=9 wood=1 grass=1", kTwoColours, kCrate, ""},
      {"red=9", "red=10", kCrate, "一种颜色"},
      {"red=9", "red=11 green=10", kCrate, "红色概率太高"},
      {"blue=9", kTwoColours, kCrate, "蓝色方块永远不会被生成"},
      {"wood=2", kTwoColours, kCrate, "数量不匹配"},
      {"bomb=1", kTwoColours, kCrate, "类型不合法"},
      {"zero=0 red=9", "red=10 coin=5", kCrate, "唯一收集物"},
      {"", kTwoColours, kCrate, "超出范围"},
      {"shell=1", kTwoColours, "a shell\nu grass form=1", ""},
      {"shell=2", kTwoColours, "a shell\nu grass form=1", "数量异常"},
      {"shell=2", "red=10 egg=3", "a shell\nu grass form=1", ""},
      {"purple=5", "red=10 purple=10", "a hat\nu grass form=1", "有帽子时"},
      {"nianye=2", kTwoColours, "a grow_flowers\nu nianye form=1", "有果冻时"},
  };
  for (const auto& [goals, weights, keys, refusal] : cases) {
    const std::string answer = SaveDetection(Level(goals, weights, keys));
    EXPECT_THAT(answer, HasSubstr(refusal)) << goals << "; " << weights;
    // An empty fragment is found in any text, so the check above proves nothing for levels that
    // should pass; this one requires their answer to be empty.
    EXPECT_EQ(answer.empty(), refusal.empty()) << goals << "; " << answer;
  }
}

TEST(LevelCheckTest, WarnsOfAColourThatIsNeededButNeverDrops) {
  std::vector<std::string> warnings;
  // The piece needs blue, and only red and green drop.
  const LevelData level = Level("bluewood=1", kTwoColours, "a bluewood\nu grass form=1");
  EXPECT_EQ(SaveDetection(level, [&](const std::string& text) { warnings.push_back(text); }), "");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("蓝色")));
}

TEST(LevelCheckTest, PumpkinsMustDropWithoutAJarAndMustNotWithOne) {
  constexpr char kJar[] = "j pumpkin_jar\np pumpkin";
  // Without a jar, a goal of 2 needs either a weight for purple or both pumpkins on the board:
  // "pp" passes and "p." does not. With a jar, the same weight for purple turns into the reason
  // for refusal.
  const struct {
    const char* weights;
    const char* pieces;
    std::string refusal;
  } cases[] = {
      {"red=10 green=10 purple=1", "..", ""},
      {"red=10 green=10", "..", "永远不会被生成"},
      {"red=10 green=10", "p.", "永远不会被生成"},
      {"red=10 green=10", "pp", ""},
      {"red=10 green=10", "j.", ""},
      {"red=10 green=10 purple=1", "j.", "不可掉落南瓜"},
  };
  for (const auto& [weights, pieces, refusal] : cases) {
    const std::string answer = SaveDetection(Row("pumpkin=2", weights, pieces, kJar));
    EXPECT_THAT(answer, HasSubstr(refusal)) << weights << "; " << pieces;
    EXPECT_EQ(answer.empty(), refusal.empty()) << weights << "; " << pieces << "; " << answer;
  }
}

TEST(LevelCheckTest, CountsTheGoalPanelsSlotsWhateverTheOrderOfTheGoals) {
  constexpr char kPieces[] = "rgbyp";
  constexpr char kKeys[] = "r soloredpotion\ng sologreenpotion\nb paintbox\ny redwood\np bluewood";
  const LevelData level =
      Row("soloredpotion=4 sologreenpotion=4 paintbox=4 redwood=1 bluewood=1 red=5 blue=5",
          "red=10 green=10 blue=10", kPieces, kKeys);
  // Potions and the paint box share a slot, and so do the woods: four slots in all.
  for (const std::vector<int>& order :
       {std::vector{0, 1, 2, 3, 4, 5, 6}, {2, 0, 1, 5, 4, 3, 6}, {6, 0, 2, 3, 1, 5, 4}}) {
    LevelData reordered = level;
    // The last order puts goal 6 first and pulls the potions and the woods apart, so goals must
    // share a slot even when they are not neighbours.
    for (std::size_t at = 0; at < order.size(); ++at) reordered.collects[at] = level.collects[order[at]];
    EXPECT_EQ(SaveDetection(reordered), "") << testing::PrintToString(order);
  }
  LevelData one_more = level;
  // Green shares no slot with the others, so it needs a fifth and the level is refused.
  one_more.collects.push_back({IdOf(BlockType::green), 5});
  EXPECT_THAT(SaveDetection(one_more), HasSubstr("超出范围"));
}

TEST(LevelCheckTest, ALevelWithoutGoalsIsSavedOnlyWithTheBuildingMapShown) {
  const LevelData level = Row("", kTwoColours, ".....", "");
  EXPECT_THAT(SaveDetection(level, false), HasSubstr("超出范围"));
  EXPECT_EQ(SaveDetection(level, true), "");
}

TEST(LevelCheckTest, WarnsOfColoursInTheOrderInWhichTheirPiecesFirstAppear) {
  std::vector<std::string> warnings;
  const LevelData level = Row("", "green=10 yellow=10", "bbrrb", "b bluewood\nr redwood");
  SaveDetection(level, true, [&](const std::string& text) { warnings.push_back(text); });
  // Blue stands first in the row and red second. Each is reported once, although three blue pieces
  // and two red ones need it.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("蓝色"), HasSubstr("红色")));
}

}  // namespace
}  // namespace tilva
