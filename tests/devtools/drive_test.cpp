/*
 * Sends text commands to a headless game and checks their JSON answers along with what the game
 * then shows or stores. TestGame runs the frames: Do is used for commands that should work, Ask
 * for reading an answer, and RunCommand where a refusal is itself the expected result. The tests
 * also read shared state such as GameTime(), FrameNumber() and VisibleTexts(), which belongs to
 * the running game.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "devtools/drive/board_detail.h"
#include "devtools/drive/commands.h"
#include "devtools/drive/iso_time.h"
#include "engine/core/errors.h"
#include "engine/time/game_time.h"
#include "foundation/text/language.h"
#include "foundation/text/text.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::Not;

const HeadlessOptions kSampler{.start = {.first_scene = "sampler"}};

TEST(DriveTest, StoredValuesKeepTheirTypesAcrossARestart) {
  TestGame game(kSampler);
  // Comparing the dumped JSON keeps the types apart: 2.0 must not come back as 2. The two spaces
  // inside the quotes show that the text is not split and joined again.
  for (const std::string value : {"-3", "0.1", "2.0", R"("two  words")"}) {
    game.Do("set key " + value);
    game.Do("wait 0.1");
    game.Do("restart");
    EXPECT_EQ(game.Ask("get key").at("value").dump(), value);
  }
  EXPECT_TRUE(game.Ask("get absent").at("value").is_null());
}

TEST(DriveTest, TheWallClockMovesWithTheFramesAndByHand) {
  // Two in the morning at +02:00 is midnight UTC on the second day of the epoch, 86400 s.
  TestGame game({.start = kSampler.start, .clock = ClockAt("1970-01-02T02:00:00+02:00")});
  game.Do("clock 100");
  game.Do("wait 2");
  // Setting the clock forward by 100 s leaves the game's own time alone; just the wait of 2 s
  // counts here, while the wall clock gets both, 102 s.
  EXPECT_NEAR(GameTime(), 2, .02);
  EXPECT_EQ(game.clock().UtcMilliseconds() / 1000, 86400 + 102);
  EXPECT_EQ(game.clock().LocalTime().hour, 2);
}

TEST(DriveTest, EveryLanguageOfTheTextsCanBeNamed) {
  struct Case {
    const char* name;
    DataLangaugeType language;
    const char* buy;
  };
  // The game itself takes Thai from no system, so the drive stores it as the player's choice.
  for (const auto& [name, language, buy] :
       {Case{"German", DataLangaugeType::German, "Kaufen"}, Case{"Thai", DataLangaugeType::Thai, "ซื้อ"}}) {
    TestGame game({.start = kSampler.start, .language = name});
    game.Do("wait 0.1");
    // The store holds the number of the enum value, not the name given to the drive.
    EXPECT_EQ(game.Ask("get tilvaLanguageKey").at("value"), static_cast<int>(language)) << name;
    EXPECT_EQ(Text("Buy"), buy) << name;
  }
}

TEST(DriveTest, PressesAndDragsGoThroughThePointer) {
  TestGame game(kSampler);
  game.Do("press count");
  EXPECT_THAT(VisibleTexts(), Contains("1"));
  EXPECT_THAT(VisibleTexts(), Contains("Out of moves: 5 more?"));
  // The drag moves that text out of sight, which a press alone would not do.
  game.Do("drag 540 400 540 900");
  EXPECT_THAT(VisibleTexts(), Not(Contains("Out of moves: 5 more?")));

  game.Do("open tongyiPanel");
  game.Do("wait 1");
  const Json state = game.Ask("state");
  EXPECT_EQ(state.at("panels"), Json::array({"tongyiPanel"}));
  EXPECT_THAT(state.at("buttons").get<std::vector<std::string>>(), Contains("tongyiPanel/accept"));
  // The open panel covers the counter, so the button that worked above can no longer be reached.
  EXPECT_EQ(RunCommand(game, "press count").at("ok"), false);
}

TEST(DriveTest, APressWaitsABitForItsButtonToComeWithinReach) {
  TestGame game(kSampler);
  game.Do("open tongyiPanel");
  game.Do("wait 1");
  game.Do("press tongyiPanel/accept");
  // The panel is still on its way out, over the counter.
  EXPECT_THAT(ButtonNames(), Not(Contains("count")));
  // No wait is needed before this line: the press itself runs frames until the panel has left the
  // button free.
  game.Do("press count");
  EXPECT_THAT(VisibleTexts(), Contains("1"));

  // Taken before the failing press, since its error has to list these same names in the same
  // order.
  const std::string reachable = fmt::format("{}", fmt::join(ButtonNames(), ", "));
  const std::int64_t before = FrameNumber();
  const Json answer = RunCommand(game, "press nowhere");
  EXPECT_EQ(answer.at("error"), "no button named nowhere can be reached; there are: " + reachable);
  EXPECT_GT(FrameNumber(), before);
  // The press keeps looking for about a second of frames before it gives up, so an unknown name
  // costs time but cannot hang the drive.
  EXPECT_LE(FrameNumber(), before + kFramesPerSecond + 1);
}

TEST(DriveTest, AnEngineWithMoreLayersGetsAGridForEach) {
  // One row of two squares, of which just the first has something in the extra layer.
  BoardDetail board{
      .rows = {{SquareDetail{.more = {{"collects", {.kind = 3, .name = "key"}}}}, SquareDetail{}}}};
  const Json detail = ToJson(board);
  EXPECT_EQ(detail.at("collects").at(0).at(0).at("name"), "key");
  // A square without the layer becomes null, so each grid keeps the shape of the board and can be
  // read by row and column.
  EXPECT_TRUE(detail.at("collects").at(0).at(1).is_null());
  EXPECT_TRUE(detail.at("pieces").at(0).at(0).is_null());
  // A square on its own gives the layer's value directly under its name, without a grid around it.
  EXPECT_EQ(ToJson(board.rows[0][0]).at("collects").at("kind"), 3);
}

TEST(DriveTest, BadLinesFailAndChangeNothing) {
  TestGame game(kSampler);
  // Among these are numbers that parse but must not pass: nan, which compares false with any
  // limit, and 9223372036854775808, which is one more than a signed 64-bit integer can hold.
  for (const char* line : {"dance",
                           "wait",
                           "wait 1 2",
                           "wait -1",
                           "wait soon",
                           "wait nan",
                           "wait 1e9",
                           "tap 1",
                           "set a",
                           "set a true",
                           "set a 9223372036854775808",
                           "key Hyper",
                           "open NoPanel",
                           "scene nowhere",
                           "shot /",
                           "frames -1",
                           "frames 2.5",
                           "detail",
                           "settle",
                           "server ftp://example.org",
                           "server",
                           "trace",
                           "untrace"}) {
    const Json answer = RunCommand(game, line);
    EXPECT_EQ(answer.at("ok"), false) << line;
    EXPECT_NE(answer.value("error", ""), "") << line;
  }
  EXPECT_FALSE(game.store().Has("a"));
  // A refused line must not run a frame either, not even a wait with a bad argument.
  EXPECT_EQ(FrameNumber(), 1);
}

}  // namespace
}  // namespace tilva
