#include <gmock/gmock.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/services/packaged_files.h"
#include "engine/services/services.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;

constexpr int kPlayersLevel = 9;
constexpr int kMadeLevel = 7;
constexpr int kOldFormatLevel = 8;
constexpr int kImportedLevel = 10;
constexpr int kWood = 6;
constexpr int kHoney = 20;
constexpr int kFrog = 56;
constexpr int kCoin = 0;
constexpr int kGrass = 7;
constexpr int kChain = 62;
constexpr int kTiles = 66;
constexpr int kJelly = 70;

/// The screen point of an editor square at 1920 x 1080, whose camera looks at (9, 2), 62.5 points a square.
std::string Square(int column, int row, int size = 9) {
  const double x = column - size / 2.0 + 0.5;
  const double y = row - size / 2.0;
  return fmt::format("{} {}", std::lround((x - 9) * 62.5 + 960), std::lround((y - 2) * 62.5 + 540));
}

class MakersJourney : public testing::Test {
 protected:
  /// Types into a field as a maker does, over what it held.
  void Choose(std::string_view field, int number) {
    game.Do(fmt::format("press {}", field));
    game.Do("key End");
    for (int i = 0; i < 5; ++i) game.Do("key Backspace");
    game.Do(fmt::format("type {}", number));
    game.Do("key Enter");
  }
  /// From the editor, "Play level" and then "Go" on the level's debug bar.
  void PlayFromTheBar(int level) {
    game.Do("press clickgoGame");
    game.Do("wait 3");
    ASSERT_EQ(game.Ask("state")["scene"], "tilvamatch3");
    EXPECT_EQ(game.Ask("get tilvaSelectLevel")["value"], kPlayersLevel) << "the player's own level";
    game.Do("press debugbar");
    game.Do("wait 0.3");
    Choose("inputField", level);
    game.Do("press Go");
    game.Do("wait 1");
    game.Do("settle");
  }
  Json Board() { return game.Ask("state")["board"]; }
  /// Back into the editor from a level's bar.
  void BackToTheEditor() {
    game.Do(fmt::format("level {}", kPlayersLevel));
    game.Do("press debugbar");
    game.Do("wait 0.3");
    game.Do("press clickgoedit");
    game.Do("wait 3");
    ASSERT_EQ(game.Ask("state")["scene"], "fishedit");
  }
  /// Copies a packaged old-format level into the editor's folder and imports it, as a maker would.
  void Import(int level) {
    const auto old_level = services().files.Read(fmt::format("tilvalegacy/lv{}.txt", level));
    ASSERT_TRUE(old_level);
    folder.Write(fmt::format("lv{}.txt", level), *old_level);
    Choose("setLevel", level);
    game.Do("press clicktestinput");
    game.Do("wait 1");
  }
  /// The kinds in a layer of the board state, each with how many.
  static std::map<int, int> Count(const Json& grid) {
    std::map<int, int> kinds;
    for (const Json& row : grid) {
      for (const Json& cell : row) {
        if (!cell.is_null()) ++kinds[cell.get<int>()];
      }
    }
    return kinds;
  }

  TemporaryFolder folder;
  TestGame game{{.start = {.first_scene = "fishedit", .debug = true, .editor_levels = folder.path()},
                 .size = {1920, 1080}}};
};

TEST_F(MakersJourney, MakesALevelAndImportsAnOldOneAndPlaysEachFromTheLevelsBar) {
  game.Do(fmt::format("set tilvaSelectLevel {}", kPlayersLevel));
  game.Do("set tilvaPassLevel 20");
  game.Do("wait 1");

  // A 9 x 9 board with a generator row along the top, a row of crates and three honey covers.
  Choose("setWidth", 9);
  Choose("setHeight", 9);
  game.Do("press ApplySize");
  game.Do("press cellGenerator");
  game.Do("wait 0.2");
  game.Do(fmt::format("drag {} {}", Square(0, 8), Square(8, 8)));
  game.Do("press wood");
  game.Do("wait 0.2");
  for (int column = 0; column < 9; ++column) game.Do(fmt::format("tap {}", Square(column, 0)));
  game.Do("press honey");
  game.Do("wait 0.2");
  for (int column = 3; column <= 5; ++column) game.Do(fmt::format("tap {}", Square(column, 3)));
  Choose("controlCount", 30);
  game.Do("press DefaultGenerte");
  Choose("setLevel", kMadeLevel);
  game.Do("press AllAuto");
  game.Do("press SaveClick");
  game.Do("wait 0.3");
  EXPECT_THAT(game.Ask("state")["editor"]["log"], Contains("保存成功"));

  PlayFromTheBar(kMadeLevel);
  Json board = Board();
  EXPECT_EQ(board["goals"], Json::parse(fmt::format("[[{}, 9], [{}, 3]]", kWood, kHoney)));
  EXPECT_EQ(board["moves"], 30);
  EXPECT_EQ(Count(board["covers"])[kHoney], 3);
  EXPECT_EQ(game.Ask("autoplay")["won"], true);

  // Back into the editor from a level's bar, to import an old-format level that the maker copied in.
  BackToTheEditor();
  Import(kOldFormatLevel);
  board = Board();
  EXPECT_EQ(Count(board["pieces"])[kFrog], 2);
  EXPECT_EQ(Count(board["covers"]), (std::map<int, int>{{kHoney, 3}, {kChain, 2}, {kTiles, 1}}));
  const Json imported_goals = board["goals"];
  EXPECT_EQ(imported_goals.size(), 3u);
  Choose("setLevel", kImportedLevel);
  game.Do("press SaveClick");
  game.Do("wait 0.3");
  EXPECT_THAT(game.Ask("state")["editor"]["log"], Contains("保存成功"));

  PlayFromTheBar(kImportedLevel);
  board = Board();
  EXPECT_EQ(board["goals"], imported_goals);
  EXPECT_EQ(Count(board["pieces"])[kFrog], 2);
  EXPECT_EQ(Count(board["covers"])[kHoney], 3);
  game.Do("autoplay");
  EXPECT_FALSE(game.Ask("state")["panels"].empty()) << "it is played to its end";
}

TEST_F(MakersJourney, ImportsOldLevelsOfSandIceAndHoneyAndPlaysEach) {
  game.Do(fmt::format("set tilvaSelectLevel {}", kPlayersLevel));
  game.Do("set tilvaPassLevel 20");
  game.Do("wait 1");
  struct Old {
    int level;
    std::map<int, int> covers;
    std::map<int, int> unders;
    /// What the maker takes out before saving.
    std::map<int, int> unders_saved;
  };
  // lv4's sand and lv5's ice come as grass, beside lv4's jelly; lv12's honey lies over shells.
  const Old olds[] = {{4, {}, {{kGrass, 15}, {kJelly, 2}}, {{kGrass, 15}}},
                      {5, {}, {{kGrass, 29}}, {{kGrass, 29}}},
                      {8, {{kHoney, 3}, {kChain, 2}, {kTiles, 1}}, {}, {}},
                      {12, {{kHoney, 3}}, {}, {}}};
  const auto take_out = [&](std::string_view brush, const Json& grid, int kind) {
    game.Do(fmt::format("press {}", brush));
    game.Do("wait 0.2");
    for (int row = 0; row < std::ssize(grid); ++row) {
      for (int column = 0; column < std::ssize(grid[row]); ++column) {
        if (grid[row][column] == kind)
          game.Do(fmt::format("tap {} right", Square(column, row, std::ssize(grid[row]))));
      }
    }
  };
  for (const Old& old : olds) {
    SCOPED_TRACE(old.level);
    Import(old.level);
    Json board = Board();
    EXPECT_EQ(Count(board["covers"]), old.covers);
    EXPECT_EQ(Count(board["unders"]), old.unders);
    // A key that has no piece of ours comes as a coin, which no goal beside others can be, and a jelly
    // spreads over no other floor: the maker takes those out with their brushes.
    take_out("zero", board["pieces"], kCoin);
    take_out("nianye", board["unders"], kJelly);
    // An old level of one goal brings none: the maker counts those that the board shows.
    if (board["goals"].empty()) game.Do("press AllAuto");
    Choose("setLevel", kImportedLevel + old.level);
    game.Do("press SaveClick");
    game.Do("wait 0.3");
    ASSERT_THAT(game.Ask("state")["editor"]["log"], Contains("保存成功"));

    PlayFromTheBar(kImportedLevel + old.level);
    board = Board();
    EXPECT_EQ(Count(board["covers"]), old.covers);
    EXPECT_EQ(Count(board["unders"]), old.unders_saved);
    EXPECT_FALSE(board["goals"].empty());
    game.Do("autoplay");
    EXPECT_FALSE(game.Ask("state")["panels"].empty()) << "it is played to its end";
    BackToTheEditor();
  }
}

}  // namespace
}  // namespace tilva
