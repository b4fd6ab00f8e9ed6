/*
 * Test play turns the painted board into a running level and, when stopped, must put the painting
 * back exactly. The TestPlay cases take a snapshot of the record, drops, goals and moves after
 * loading, then play, stop and compare. The others build their own boards, some through the
 * editor's methods and some through the real game's input. They cover drawn boards, coin levels,
 * buildings, falling pieces and the move counter. Play must come before the bot or a delivery, and
 * Stop before any comparison.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/specials/delivery_skill.h"
#include "board_elements/buildings/base_build.h"
#include "board_elements/generators/grow_flowers_block.h"
#include "board_elements/generators/piece_throwers.h"
#include "devtools/bot/bot.h"
#include "engine/draw/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/support/board.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_game.h"
#include "tests/tools/editor/editor_fixture.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/level_folder.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What test play must give back.
struct Painting {
  // The record is what a save would write, while the other three are the board's live values. Play
  // changes the live ones, so comparing records alone could miss a board that was not reset.
  LevelData record;
  std::vector<int> drops;
  std::vector<std::pair<int, int>> goals;
  int moves = 0;

  bool operator==(const Painting&) const = default;
};

Painting PaintingOf(GameEditor& editor) {
  // The empty braces stand for the goals, which the loop fills in. The values follow the order of
  // the members, so a new member in between would shift them.
  Painting painting{editor.BuildLevelData(), TheBoard().probabilityIDs, {}, TheBoard().controls};
  for (const auto& goal : TheBoard().collectionNode->cts) painting.goals.emplace_back(goal->id, goal->count);
  return painting;
}

/// A level with the three throwers, a drill, wood and a generator with a list.
class TestPlay : public testing::Test {
 protected:
  void SetUp() override {
    game.Put(1, LevelOf({"??????",  //
                         "??????",  //
                         "?d+???",  //
                         "hjg???",  //
                         "?w????",  //
                         "??????"},
                        {.keys = "h hat; j pumpkin_jar; g grow_flowers; d drillred form=1 l=3; w wood form=1;"
                                 "L square generator list=rocket,red forms=1,0 loop",
                         .goals = "purple=4 pumpkin=3 grass=6 wood=1",
                         .moves = 25,
                         .cells = {"vLvvvv", "......", "......", "......", "......", "......"}}));
    game.Load(1);
    // The snapshot is taken after loading and before any play, so it already holds whatever
    // loading itself fills in.
    painted = PaintingOf(game.editor());
  }

  // The parts are compared one by one, so that a failure names the one that was not restored. No
  // lock and no occupied square may be left either, or the editor would ignore the next stroke.
  void ExpectPaintingBack() {
    EXPECT_FALSE(game.editor().play);
    const Painting back = PaintingOf(game.editor());
    EXPECT_EQ(back.record, painted.record);
    EXPECT_EQ(back.drops, painted.drops);
    EXPECT_EQ(back.goals, painted.goals);
    EXPECT_EQ(back.moves, painted.moves);
    EXPECT_EQ(TheBoard().protect, 0);
    for (const Cell* square : TheBoard().cellMatrix->cells())
      EXPECT_FALSE(square->IsOccupied()) << square->id;
  }

  EditorGame game;
  Painting painted;
};

TEST_F(TestPlay, GivesTheThrowersTheirGoalsAndStopsOnThePaintingWithoutAMove) {
  game.editor().Play();
  ASSERT_TRUE(game.editor().play);
  // Each thrower's counter takes its number from the level's goals: purple=4 gives the hat 4, and
  // pumpkin=3 gives the jar 3.
  EXPECT_EQ(HatTarget::self->count, 4);
  EXPECT_EQ(PumpkinTarget::self->count, 3);
  // Counted in grass, whose sown tiles take two hits each.
  EXPECT_EQ(GrassTarget::self->count, 6);
  EXPECT_THAT(game.Log(), testing::Contains("游戏开始"));
  game.Run(0.5f);
  game.editor().Stop();
  ExpectPaintingBack();
  EXPECT_THAT(game.Log(), testing::Contains("游戏停止"));
}

TEST_F(TestPlay, StopsOnThePaintingAfterTwelveMoves) {
  game.editor().Play();
  // Fewer than its goals take: once they are met, test play spends no more moves.
  Bot([this] { game.Step(); }).PlayLevel(12);
  // Had the goals been met early, fewer than twelve moves would be spent and the next check would
  // mean nothing.
  ASSERT_FALSE(TheBoard().collectionNode->completed);
  // The level starts with 25 moves, so 13 are left.
  EXPECT_EQ(TheBoard().controls, painted.moves - 12);
  game.editor().Stop();
  ExpectPaintingBack();
}

TEST_F(TestPlay, StopsOnThePaintingInTheMiddleOfADelivery) {
  // The board's own start holds the input for a moment.
  game.Run(2.5f);
  game.editor().Play();
  game.editor().ClickGetSkillBlockButton(3);
  ASSERT_TRUE(TheBoard().deliverySkill && TheBoard().deliverySkill->IsEnabled());
  // The delivery holds one lock while it runs. Stop has to release it, which ExpectPaintingBack
  // checks through protect being 0.
  EXPECT_EQ(TheBoard().protect, 1);
  // Long enough for the delivery to be under way and too short for it to finish.
  game.Run(0.6f);
  game.editor().Stop();
  EXPECT_FALSE(TheBoard().deliverySkill->IsEnabled());
  ExpectPaintingBack();
  // The second comparison comes two seconds later, to catch a part of the stopped delivery that
  // would still land on the painting.
  game.Run(2);
  ExpectPaintingBack();
}

// A null deliverySkill means that no delivery was ever started. A finished one leaves its object
// behind, so the refused presses can only be told apart on a board that has had none.
TEST_F(TestPlay, DeliveryButtonsDoNothingOutsidePlayOrUnderALock) {
  game.editor().ClickGetSkillBlockButton(2);
  EXPECT_FALSE(TheBoard().deliverySkill);
  game.editor().Play();
  TheBoard().AddProtect();
  game.editor().ClickGetSkillBlockButton(2);
  EXPECT_FALSE(TheBoard().deliverySkill);
  TheBoard().RemoveProtect();
  // Play is on and the lock is gone, so here it is the number 4 itself that starts nothing.
  game.editor().ClickGetSkillBlockButton(4);
  EXPECT_FALSE(TheBoard().deliverySkill);
  game.editor().Stop();
}

// This board was never loaded from a file, so Stop has no earlier goals to restore. It must leave
// the list empty and not fail.
TEST(TestPlayOfADrawnBoard, HasNoGoalsToGoBackTo) {
  EditorGame game;
  game.editor().setWidth->SetText("3");
  game.editor().setHeight->SetText("3");
  game.editor().ApplySize();
  game.editor().Play();
  game.editor().Stop();
  EXPECT_THAT(TheBoard().collectionNode->cts, IsEmpty());
  EXPECT_THAT(game.Log(), ElementsAre("设置成功", "游戏开始", "游戏停止"));
}

TEST(TestPlayOfACoinLevel, FillsNoColoursWhereTheLevelDropsNone) {
  EditorGame game;
  game.Put(1, LevelOf({"...", "...", "..."}, {.keys = "weights coin=5 egg=5", .goals = "zero=0"}));
  game.Load(1);
  game.editor().Play();
  const auto& cells = TheBoard().cellMatrix->cells();
  // The weights hold only coins and eggs. Filling the open squares with colours anyway would give
  // the level pieces that it never drops.
  EXPECT_EQ(std::ranges::count_if(cells, [](const Cell* square) { return square->block != nullptr; }), 0);
  game.editor().Stop();
}

TEST(TestPlayOfACoinLevel, EmptiesTheSquaresThatStartEmptyAndFillsThemFromAbove) {
  EditorGame game;
  // Three empty squares lie under a generator that gives three colours once. That is exactly
  // enough, so one square filled by other means, or one piece lost, would show.
  game.Put(1, LevelOf({"_", "_", "_"},
                      {.keys = "V square generator list=red,green,blue once", .cells = {"V", ".", "."}}));
  game.Load(1);
  game.editor().Play();
  game.Run(3);
  const auto& cells = TheBoard().cellMatrix->cells();
  EXPECT_TRUE(std::ranges::all_of(
      cells, [](const Cell* square) { return square->block && square->block->IsColour(); }));
  game.editor().Stop();
}

TEST(TestPlayOfADrawnBoard, PlaysWhatASaveWouldWriteAndTheDriveEndsItsAutoplay) {
  TemporaryFolder folder;
  // The editor's levels go to a temporary folder, so that nothing here touches real level files.
  TestGame game({.start = {.first_scene = "fishedit", .debug = true, .editor_levels = folder.path()},
                 .size = {1920, 1080}});
  game.Boot();
  // A board drawn from nothing, never saved: a row of crates under a row of generators.
  GameEditor& editor = *GameEditor::gameEditor;
  editor.setWidth->SetText("6");
  editor.setHeight->SetText("6");
  game.Do("press ApplySize");
  for (int x = 0; x < 6; ++x) {
    // CreateBlock takes the piece's index on the board, hence the IndexOf around the id. The
    // crates fill row 0, and the generators sit on row 5, the top of six.
    editor.CreateBlock(TheBoard().cellMatrix->At({x, 0}), TheBoard().IndexOf(IdOf(BlockType::wood)), 1, 1, 1,
                       1);
    TheBoard().cellMatrix->At({x, 5}).ActiveOrDeactivateGenerator(true);
  }
  editor.editor_CollectTarget->UpdateImages();
  editor.controlCount->SetText("30");
  game.Do("press DefaultGenerte");
  game.Do("press AllAuto");
  game.Do("press Play");
  // The press has acted by the time that it answers.
  nlohmann::json state = game.Ask("state");
  ASSERT_EQ(state["editor"]["play"], true);
  EXPECT_EQ(state["board"]["moves"], 30);
  // One goal of piece id 6, the crate, with a count of 6: one for each crate drawn, though no
  // number was typed.
  EXPECT_EQ(state["board"]["goals"], nlohmann::json::parse("[[6, 6]]"));
  for (const auto& row : state["board"]["pieces"]) {
    // Null marks an empty square. Each one must hold a real piece as soon as the press is
    // answered, without waiting for pieces to fall.
    for (const auto& piece : row) EXPECT_TRUE(piece.is_number() && piece != IdOf(BlockType::no)) << row;
  }

  const nlohmann::json played = game.Ask("autoplay");
  state = game.Ask("state");
  // Autoplay may end in either way, as the drops are random. The test only asks that it ends for a
  // reason, and that the log line matches the result.
  EXPECT_TRUE(played["won"] == true || state["board"]["moves"] <= 0) << played;
  EXPECT_EQ(played["won"], TheBoard().collectionNode->completed);
  EXPECT_EQ(state["editor"]["play"], true) << "test play goes on until it is stopped";
  EXPECT_THAT(state["editor"]["log"],
              testing::Contains(played["won"] == true ? "目标完成，测试通关" : "步数用完，目标未完成"));
}

TEST(TestPlayOfBuildings, PlaysTheBuildingsOnTheBoardAsTheGameWouldPlayTheSavedLevel) {
  EditorGame game;
  game.Put(1, LevelOf({"??????", "??????", "??????"}, {.goals = "wood=1", .refill = true}));
  game.Load(1);
  GameEditor& editor = game.editor();
  // Two forts, three columns wide, over the six columns: every colour that leaves fires at one.
  editor.onBuild->SetOn(true);
  editor.SetBuildBrushID(2);
  // Anchors at 0 and 3 cover columns 0 to 2 and 3 to 5, so the two do not overlap and no column is
  // left without a target.
  for (const int x : {0, 3}) editor.PlaceBuildingAt(*editor.editorGridsBuildMap[x][0]);
  const auto hit_points = [] {
    int total = 0;
    for (const Ref<BaseBuild>& building : TheBoard().builds) total += building->hp;
    return total;
  };
  ASSERT_EQ(TheBoard().builds.size(), 2u);
  // The total is read before play, as the bot's moves take hit points away and Stop must restore
  // them.
  const int whole = hit_points();
  game.Run(2.5f);

  editor.Play();
  EXPECT_TRUE(TheBoard().IsBuildingLevel());
  Bot([&game] { game.Step(); }).PlayLevel(3);
  EXPECT_LT(hit_points(), whole) << "the colours that leave fire at the buildings";
  editor.Stop();
  // The painted buildings stay on the board, but the level's kind goes back to that of the loaded
  // file.
  EXPECT_FALSE(TheBoard().IsBuildingLevel()) << "the file that was loaded has none";
  EXPECT_EQ(hit_points(), whole);
}

TEST(TestPlayInTheGame, LetsThePaintedPiecesFallIntoWhatAMatchLeaves) {
  TemporaryFolder folder;
  TestGame game({.start = {.first_scene = "fishedit", .debug = true, .editor_levels = folder.path()},
                 .size = {1920, 1080}});
  game.Boot();
  // The game's editor takes its colours from pools that it fills ahead.
  level_folder::Write(1, LevelOf({"BYBY",  //
                                  "YGYG",  //
                                  "RRGR"},
                                 {.goals = "purple=9"}));
  for (const char* line :
       {"wait 1", "press ApplyLevel", "wait 1", "press Play", "wait 2", "swap 2 0 3 0", "settle"})
    game.Do(line);
  // Rows are listed from the bottom. The swap turns RRGR into RRRG, the three reds leave, and
  // columns 0 to 2 drop by one. Yellow, green, yellow, green (4, 2, 4, 2) now lie at the bottom,
  // and blue is 3. Nothing refills the top, so only the untouched last column still reaches it.
  EXPECT_EQ(game.Ask("state")["board"]["pieces"],
            nlohmann::json::parse("[[4, 2, 4, 2], [3, 4, 3, 2], [null, null, null, 4]]"));
}

TEST(TestPlayMoves, ShowAsTheLevelsTopBarShowsThemAndTakeTheSecondColourBelowZero) {
  TemporaryFolder folder;
  TestGame game({.start = {.first_scene = "fishedit", .debug = true, .editor_levels = folder.path()},
                 .size = {1920, 1080}});
  game.Boot();
  // Two matches on a board that has no refill: blue along the top, then red along the bottom.
  level_folder::Write(1, LevelOf({"BBYB",  //
                                  "YGYG",  //
                                  "RRGR"},
                                 {.goals = "purple=9", .moves = 1}));
  for (const char* line : {"wait 1", "press ApplyLevel", "wait 1", "press Play", "wait 2"}) game.Do(line);
  const auto moves_shown = [&game] {
    // The number is the text right after its caption. Without a caption, or with nothing behind
    // it, the result is empty and the comparison fails instead of reading past the end.
    const auto texts = game.Ask("state")["texts"];
    const auto caption = std::ranges::find(texts, "Moves");
    return caption == texts.end() || caption + 1 == texts.end() ? std::string()
                                                                : (caption + 1)->get<std::string>();
  };
  const Object* counter = GameEditor::gameEditor->skillNode->Find("moves/count");
  ASSERT_TRUE(counter && counter->Get<Label>());
  const Label& count = *counter->Get<Label>();
  EXPECT_EQ(moves_shown(), "1");
  const Color first_colour = count.color();

  // The top row BBYB becomes BBBY, which matches and spends the only move. Nothing lies above it,
  // so the bottom row stays as it was for the second swap.
  game.Do("swap 2 2 3 2");
  game.Do("settle");
  EXPECT_EQ(moves_shown(), "0");
  EXPECT_EQ(count.color(), first_colour);
  // RRGR becomes RRRG. Test play does not end at 0 moves, so this swap is still accepted and takes
  // the counter to -1.
  game.Do("swap 2 0 3 0");
  game.Do("settle");
  EXPECT_EQ(game.Ask("state")["editor"]["play"], true);
  EXPECT_EQ(moves_shown(), "-1");
  EXPECT_NE(count.color(), first_colour) << "below 0 it takes its second colour";

  game.Do("press Stop");
  game.Do("wait 0.5");
  ASSERT_EQ(game.Ask("state")["editor"]["play"], false);
  // The counter's own object may stay switched on while a parent is hidden, so the check asks
  // about the whole chain above it.
  EXPECT_FALSE(count.object().IsActiveInScene()) << "it is shown only while the level is played";
}

}  // namespace
}  // namespace tilva
