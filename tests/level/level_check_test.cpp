#include "level/level_check.h"

#include <gmock/gmock.h>

#include "board/records/level_data.h"
#include "board/records/level_source.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTwoColours[] = "red=10 green=10";

/// Two squares; `keys` say what the signs `a` and `u` are.
LevelData Level(std::string_view goals, std::string_view weights, std::string_view keys) {
  return ParseLevelSource(fmt::format(
      "moves 20\ngoals {}\nweights {}\n\ncells pieces unders\nvv a. .u\n\n{}\n", goals, weights, keys));
}

TEST(LevelCheckTest, RefusesWhatCannotBePlayed) {
  constexpr char kCrate[] = "a wood form=1\nu grass form=1";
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
    EXPECT_EQ(answer.empty(), refusal.empty()) << goals << "; " << answer;
  }
}

TEST(LevelCheckTest, WarnsOfAColourThatIsNeededButNeverDrops) {
  std::vector<std::string> warnings;
  const LevelData level = Level("bluewood=1", kTwoColours, "a bluewood\nu grass form=1");
  EXPECT_EQ(SaveDetection(level, [&](const std::string& text) { warnings.push_back(text); }), "");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("蓝色")));
}

}  // namespace
}  // namespace tilva
