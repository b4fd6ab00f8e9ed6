/*
 * Tests the debug bar on a level, the cheat keys and debug entries of the home, and the maker's
 * buttons on the level map, with debug mode on and off. Most tests enter a level or scene by
 * command, press buttons by name, and then compare the stored values with what the screen shows.
 * Two kinds of test make a game of their own, as they need drawing or a certain screen size.
 */
#include <nlohmann/json.hpp>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "engine/time/game_time.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "home/counters/gold.h"
#include "home/counters/star.h"
#include "home/flights/animation_layer.h"
#include "tests/tools/debug/debug_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Compares beginnings, because labels such as "FPS 60" end in a number that changes.
bool StartsWith(const std::vector<std::string>& texts, std::string_view start) {
  return std::ranges::any_of(texts, [start](const std::string& text) { return text.starts_with(start); });
}

class DebugBarTest : public DebugTest {
 protected:
  explicit DebugBarTest(bool debug = true) : DebugTest(debug) {}

  // Enters the level and unfolds the bar. Outside debug mode there is no "debugbar" button to
  // press, so the tests of both modes can share this.
  void Play(int level) {
    game.Do("level " + std::to_string(level));
    if (Configuration::debugmode) Press("debugbar");
  }

  int SelectedLevel() { return Stored("tilvaSelectLevel"); }
};

class NoDebugBarTest : public DebugBarTest {
 protected:
  NoDebugBarTest() : DebugBarTest(false) {}
};

// The four keys are among those that act in `TheHomesCheatKeysAct`. There U raises the level from
// 2 to 22, A gives 10 stars, D opens the debug panel and 9 changes the speed, so the values
// checked at the end are those that stay when none of them works.
TEST_F(NoDebugBarTest, OutsideDebugModeALevelShowsNoneOfItAndTheHomesKeysDoNothing) {
  Play(7);
  game.Run(2);
  EXPECT_THAT(ButtonNames(), Not(Contains("debugbar")));
  for (const char* text : {"FPS", "SkillCount", "Skill Frog", "Tools"}) {
    EXPECT_FALSE(StartsWith(VisibleTexts(), text)) << text;
  }
  EXPECT_EQ(game.Ask("state")["board"]["moves"], 19);

  game.Do("scene fishmap");
  game.Run(1);
  for (const char* key : {"U", "A", "D", "9"}) game.Do(std::string("key ") + key);
  EXPECT_EQ(Stored("tilvaPassLevel"), 2);
  EXPECT_EQ(Stored("tilvaNewStar"), 0);
  EXPECT_THAT(PanelNames(), IsEmpty());
  EXPECT_EQ(TimeScale(), 1);
}

// A jump to another level must change the selected level and leave the passed level at 2, since
// skipping is not winning.
TEST_F(DebugBarTest, StepsToOtherLevelsAtOnceAndNotToTheOneBeingPlayed) {
  Play(7);
  EXPECT_TRUE(StartsWith(VisibleTexts(), "FPS 60"));
  Press("Next");
  game.Do("settle");
  EXPECT_EQ(SelectedLevel(), 8);
  EXPECT_EQ(Stored("tilvaPassLevel"), 2) << "nothing is won or lost";

  Press("debugbar");
  game.Do("press inputField");
  game.Do("key Backspace");
  game.Do("type 3");
  Press("Go");
  game.Do("settle");
  EXPECT_EQ(SelectedLevel(), 3);

  // The bar is opened once for all four rounds, so a refused "Go" must also leave it open for the
  // next.
  Press("debugbar");
  // Nothing, a word, the level being played and 0 are all refused: level 3 stays selected and its
  // scene stays loaded.
  for (const char* text : {"", "x", "3", "0"}) {
    game.Do("press inputField");
    // Three presses are more than enough to clear what an earlier round typed, which is at most
    // one character.
    for (int key = 0; key < 3; ++key) game.Do("key Backspace");
    if (*text) game.Do(std::string("type ") + text);
    Press("Go");
    EXPECT_EQ(SelectedLevel(), 3) << text;
    EXPECT_TRUE(IsSceneLoaded(SceneType::tilvamatch3));
  }

  // Sets the level without loading it, to try the lower bound: "Last" on level 1 stays at 1.
  UserData::DB_SelectLevel.Set(1);
  Press("Last");
  EXPECT_EQ(SelectedLevel(), 1);
}

// Compares one pixel of the "Go" button with and without the tutorial. If the tutorial were drawn
// over the bar, its shade or bubble would change the colour.
TEST(DebugBarOverTutorials, IsDrawnAboveTheTutorialAndTakesItsClicks) {
  TestGame game({.start = {.first_scene = "", .debug = true}, .drawing = true});
  game.store().SetInt("tilvaPassLevel", 1);
  // The bar's "Go" as drawn on a level without a tutorial, then on level 1 under its first bubble.
  const auto go_as_drawn = [&game](int level) {
    game.Do(fmt::format("level {}", level));
    game.Run(3);
    game.Do("press debugbar");
    game.Run(.5);
    const Vec2 go = PointOfButton("Go");
    const Bitmap shot = game.Shot();
    // The button's y counts from the bottom and the picture's rows from the top, so y is turned
    // round: at a height of 1920, y 100 is row 1819.
    const int x = static_cast<int>(go.x), y = shot.height - 1 - static_cast<int>(go.y);
    // A pixel takes four bytes, of which the first three are compared.
    const auto* pixel = &shot.pixels[4 * (y * shot.width + x)];
    return std::array{pixel[0], pixel[1], pixel[2]};
  };
  const auto plain = go_as_drawn(7);
  ASSERT_EQ(game.store().GetInt("tilvaSelectLevel"), 7);
  EXPECT_EQ(go_as_drawn(1), plain);
  // Without this check, equal colours would prove nothing, as the tutorial might not have come up
  // at all.
  ASSERT_TRUE(StartsWith(VisibleTexts(), "Swap these two")) << "the tutorial is shown";

  game.Do("press inputField");
  game.Do("key Backspace");
  game.Do("type 3");
  game.Do("press Go");
  game.Run(.5);
  EXPECT_EQ(game.store().GetInt("tilvaSelectLevel"), 3);
}

// Takes a screen height and a level; two heights and three levels make six runs.
class FoldedBarTest : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FoldedBarTest, CoversNoSquareGoalOrBooster) {
  const auto [height, level] = GetParam();
  TestGame game({.start = {.first_scene = "", .debug = true}, .size = {1080, height}});
  game.Do("level " + std::to_string(level));
  std::vector<Rect> kept;
  // One unit a square.
  const Rect square_shape = Rect::Around({0, 0}, {1, 1});
  // Gathers the places that must stay free, starting with the board's squares. Inactive ones are
  // left out, as they cover nothing on the screen.
  for (const Cell* square : TheBoard().grids->GetAllInTree<Cell>()) {
    if (square->object().IsActiveInScene())
      kept.push_back(square->object().WorldTransform().Bounds(square_shape));
  }
  // Guards against a board that has not been built: with an empty list, the overlap checks below
  // would pass without testing a thing.
  ASSERT_GT(kept.size(), 20u);
  for (const char* name : {"goals", "boosters"}) kept.push_back(FindObject(name)->WorldRect());
  for (const char* name : {"debugbar", "FPSText"}) {
    const Object* part = FindObject(name);
    ASSERT_NE(part, nullptr) << name;
    // An overlap has an area, so the common part of the two rectangles must be empty.
    for (const Rect& rect : kept) EXPECT_TRUE(part->WorldRect().Intersection(rect).empty()) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FoldedBarTest,
                         testing::Combine(testing::Values(1920, 2400), testing::Values(7, 8, 40)));

// Follows a change of moves both in the board's state and in the signal that it sends, then wins
// by button and waits for the real end of the level.
TEST_F(DebugBarTest, SetsTheMovesAndWinsAtOnceThroughTheRealEnd) {
  Store("tilvaPassLevel", 7);
  Play(7);
  int moves_heard = 0;
  TheBoard().radioControls.Connect([&moves_heard](int moves) { moves_heard = moves; });
  Press("clickMoveSet1");
  // This button leaves 2 moves and `clickMoveSet11` leaves 11, so the number in a name is no sure
  // guide to the result.
  EXPECT_EQ(game.Ask("state")["board"]["moves"], 2);
  EXPECT_EQ(moves_heard, 2);
  Press("clickMoveSet11");
  EXPECT_EQ(game.Ask("state")["board"]["moves"], 11);
  EXPECT_EQ(moves_heard, 11);

  Press("clickTestWin");
  // The panel comes after the level's ending has played, hence a wait of up to 60 seconds instead
  // of a fixed one.
  ASSERT_TRUE(game.RunUntil([] { return !PanelNames().empty(); }, 60));
  EXPECT_THAT(PanelNames(), Contains("WINUIPanel"));
  EXPECT_EQ(Stored("tilvaPassLevel"), 8);
}

TEST_F(DebugBarTest, TheWinPanelShowsTheCoinsThatAreHandedToTheHome) {
  // Level 7 as the next level, then through "Go" from level 2, which the player has not reached.
  for (const int pass_level : {7, 2}) {
    SCOPED_TRACE(pass_level);
    Store("tilvaPassLevel", pass_level);
    // Emptied in each round, or the coins of the first win would be counted in the second.
    Store("tilvaquenbrol_MainCoin", 0);
    game.Do("level 7");
    Press("debugbar");
    Press("clickTestWin");
    ASSERT_TRUE(game.RunUntil([] { return !PanelNames().empty(); }, 60));
    const int handed = Stored("tilvaquenbrol_MainCoin");
    // With 7 as the next level the win hands over coins; with 2 the level lies beyond the player's
    // progress and hands over none.
    EXPECT_EQ(handed > 0, pass_level == 7) << "the win bonus's coins";
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("+{}", handed)));
    // The panel also offers the double. In the round without coins both texts are "+0".
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("+{}", 2 * handed)));
    CloseAll();
  }
}

TEST_F(DebugBarTest, OpensTheWinPanelTheDebugPanelAndTheFrameRates) {
  Play(7);
  Press("clickshowwin");
  EXPECT_THAT(PanelNames(), Contains("WINUIPanel"));
  CloseAll();
  Press("Test_Debug_BUtton");
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));
  CloseAll();

  Press("Debug_Setting_Game");
  EXPECT_THAT(VisibleTexts(), Contains("Vsync 1"));
  Press("SetFPS30");
  EXPECT_EQ(game.device().target_frame_rate, 30);
  Press("SetFPS0");
  EXPECT_EQ(game.device().target_frame_rate, 0);
  // The same button folds the list again, so the frame rate buttons must be gone.
  Press("Debug_Setting_Game");
  EXPECT_THAT(ButtonNames(), Not(Contains("SetFPS30")));
}

TEST_F(DebugBarTest, TheWinPanelShownBeforeTheGoalsAreMetOwesTheHomeNoCoins) {
  Store("tilvaPassLevel", 7);
  Play(7);
  // Makes sure that something of the first goal is still left, so that the panel is really shown
  // early.
  ASSERT_GT(game.Ask("state")["board"]["goals"][0][1], 0);
  Press("clickshowwin");
  EXPECT_THAT(VisibleTexts(), Contains("+0"));
  EXPECT_EQ(Stored("tilvaquenbrol_MainCoin"), 0);
}

TEST_F(DebugBarTest, CountsTheEffectsThatRun) {
  Play(7);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"SkillCount 0", "Skill Frog 0"}));
  // The counters are raised by hand, with no effect running, and lowered again below so that the
  // board ends balanced.
  TheBoard().AddPerformSkill();
  TheBoard().AddBombAndHRocket();
  // The labels need a frame to take up the new counts.
  game.Step();
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"SkillCount 1", "Skill Frog 1"}));
  TheBoard().RemovePerformSkill();
  TheBoard().RemoveBombAndHRocket();
}

TEST_F(DebugBarTest, TheEditorButtonOpensTheEditor) {
  Play(7);
  EXPECT_THAT(ButtonNames(), Contains("clickgoedit"));
  Press("clickgoedit");
  game.Run(2);
  EXPECT_EQ(LoadedSceneName(), "fishedit");
}

TEST_F(DebugBarTest, TheHomesCheatKeysAct) {
  game.Do("set fdebugclick 1");
  game.Do("scene fishmap");
  game.Run(1);
  // Ten stars show twice: as the plain count and as 10 of the 20 that the chest needs.
  game.Do("key A");
  EXPECT_EQ(Stored("tilvaNewStar"), 10);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"10", "10/20"})) << "the star counter and the star chest's bar";
  game.Do("key U");
  EXPECT_EQ(Stored("tilvaPassLevel"), 22);
  game.Do("key P");
  EXPECT_EQ(UserData::GetUserLoveCount(), 4);
  game.Do("key O");
  EXPECT_EQ(UserData::GetUserLoveCount(), 5);
  // The key switches between speed 5 and normal speed, so a second press brings back 1.
  game.Do("key 9");
  EXPECT_EQ(TimeScale(), 5);
  game.Do("key 9");
  EXPECT_EQ(TimeScale(), 1);
  game.Do("key B");
  game.Run(kRestTime);
  EXPECT_THAT(PanelNames(), Contains("BoxAnimationPanel"));
  // The chest is given as it opens; Back leaves it before its items have flown.
  game.Do("key Escape");
  game.Run(kRestTime);
  EXPECT_THAT(PanelNames(), testing::Not(Contains("BoxAnimationPanel")));
  CloseAll();
  game.Do("key D");
  game.Run(kRestTime);
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));

  // Typed into one of the panel's fields, they are only text.
  game.Do("press DebugPanel/number");
  // With the field focused, U must not raise the level again: it stays at 22, where another cheat
  // would make it 42.
  game.Do("key U");
  EXPECT_EQ(Stored("tilvaPassLevel"), 22);
}

// The stored values are checked while the stars and coins are still in the air, so the win is
// saved without waiting for the flight. The counters are read after it.
TEST_F(DebugBarTest, OnTheLevelMapASimulatedWinFliesStarsAndCoins) {
  Store("tilvaPassLevel", 12);
  game.Do("scene Scroll");
  game.Run(4);
  CloseAll();
  EXPECT_THAT(ButtonNames(), IsSupersetOf({"UpLevel", "ToTest1Scene"}));
  game.Do("press UpLevel");
  // The button acts a few frames after the tap; the stars fly for a second.
  game.Run(.2);
  const auto flying = [](std::string_view name) {
    int count = 0;
    // Counts the layer's direct children of that name, as true adds 1.
    for (const Object* child : AnimationLayer::animationLayer->object().children())
      count += child->name() == name;
    return count;
  };
  EXPECT_EQ(flying("star"), 2);
  // The number of flying coins is not the sum won: 15 fly for 300.
  EXPECT_EQ(flying("coin"), 15);
  EXPECT_EQ(Stored("tilvaPassLevel"), 13);
  EXPECT_EQ(Stored("tilvaNewStar"), 1);
  EXPECT_EQ(Stored("tilvaStarBoxCount"), 1);
  EXPECT_EQ(Stored("tilvaCoin"), 300);
  game.Run(5);
  EXPECT_EQ(Gold::gold->goldCountText->text(), "300");
  EXPECT_EQ(Star::star->starCountText->text(), "1");

  Press("ToTest1Scene");
  EXPECT_EQ(LoadedSceneName(), "fishhome");
}

TEST_F(NoDebugBarTest, TheLevelMapHasNoMakersButtons) {
  game.Do("scene Scroll");
  game.Run(1);
  CloseAll();
  EXPECT_THAT(ButtonNames(), Not(Contains("UpLevel")));
}

TEST_F(DebugBarTest, TheHomesDebugEntryAndGearOpenThePanel) {
  game.Do("set fdebugclick 1");
  game.Do("scene fishmap");
  game.Run(1);
  Press("newdebug");
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));
  CloseAll();

  Press("menu_settings");
  // The entry in the settings stays hidden until "Debug_Setting" unfolds it.
  EXPECT_THAT(ButtonNames(), Not(Contains("debugpanel")));
  Press("Debug_Setting");
  Press("SetFPS120");
  EXPECT_EQ(game.device().target_frame_rate, 120);
  Press("debugpanel");
  EXPECT_THAT(PanelNames(), Contains("DebugPanel"));
}

}  // namespace
}  // namespace tilva
