// Painting the editor's board: brushes, forms, large pieces, buildings and the automatic fill.

#include <gmock/gmock.h>

#include "board/specials/skill_blocks.h"
#include "board_elements/buildings/base_build.h"
#include "engine/draw/camera.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/support/test_game.h"
#include "tests/tools/editor/editor_fixture.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum BlockType;

// The board is 9 by 11, so each run of three is looked for from its leftmost or lowest square: a
// match on columns 4 to 6 shows up at x = 4. Yellow and purple keep no weight here, which leaves
// the fill three colours to choose from.
TEST_F(Editor, FillsWithoutMatchesWhileAnotherColourIsFree) {
  Size(9, 11);
  // The fill draws from the weights as painted: three colours, with no level loaded.
  for (TextInput* weight : {editor().redPro.get(), editor().greenPro.get(), editor().bluePro.get()})
    weight->SetText("1");
  editor().AutoFill();
  // These are positions in the board's own table, as IndexOf gives them, and not piece ids: red is
  // 0 here but has id 1. Only the weighted colours may be listed.
  EXPECT_EQ(board().generateIDs, (std::vector{0, 1, 2}));
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Find gives null beyond the edge, and an empty square has no block. Both count as
      // different, so a run cut short by the border is no match.
      const auto same = [&](int dx, int dy) {
        const Cell* other = board().cellMatrix->Find({x + dx, y + dy});
        return other && other->block && At(x, y).block && other->block->id == At(x, y).block->id;
      };
      EXPECT_FALSE(same(1, 0) && same(2, 0)) << x << "," << y;
      EXPECT_FALSE(same(0, 1) && same(0, 2)) << x << "," << y;
    }
  }
  EXPECT_THAT(game.Log(), Contains("自动填充方块"));
}

// A red at x = 2 would complete the row of three, and red is the only colour that can be drawn.
// NoEliminate must then report -1 instead of searching on for another colour.
TEST_F(Editor, NoEliminateGivesUpOnlyWithOneColourAndLeavesOtherDrops) {
  Size(3, 1);
  Place(0, 0, red);
  Place(1, 0, red);
  board().generateIDs = {0};
  EXPECT_EQ(editor().NoEliminate(At(2, 0), 0, 1), -1);
  const int coin = board().IndexOf(IdOf(zero));
  // A coin is no colour and cannot complete the red row, so its index comes back unchanged even
  // though generateIDs holds red alone.
  EXPECT_EQ(editor().NoEliminate(At(2, 0), coin, 0), coin);
  editor().redPro->SetText("1");
  // The fill meets the same dead end as above. It must still leave no square empty, so the -1 may
  // not be used as an index or skip the square.
  editor().AutoFill();
  ASSERT_TRUE(At(2, 0).block);
  EXPECT_EQ(At(2, 0).block->id, red) << "the drawn piece goes in anyway";
}

// The first fill has no weights to draw from and must stop before it clears anything. The second
// has green alone, so the painted red turns green, while the crate is no colour and keeps its
// square.
TEST_F(Editor, FillsABoardNeverLoadedFromItsWeightsOrSaysWhyItCannot) {
  Size(3, 1);
  Place(0, 0, red);
  Place(1, 0, wood, 1);
  editor().AutoFill();
  // Reading the log also empties it, so an exact match here means that the failed fill wrote this
  // line and nothing else.
  EXPECT_THAT(game.Log(), ElementsAre("无法填充：掉落权重都是 0"));
  ASSERT_TRUE(At(0, 0).block) << "the painting stays";
  EXPECT_EQ(At(0, 0).block->id, red);
  EXPECT_FALSE(At(2, 0).block);
  editor().greenPro->SetText("2");
  editor().AutoFill();
  ASSERT_TRUE(At(0, 0).block && At(2, 0).block);
  EXPECT_EQ(At(0, 0).block->id, green) << "the colours are painted again";
  EXPECT_EQ(At(2, 0).block->id, green);
  EXPECT_EQ(At(1, 0).block->id, wood);
}

// A piece is refused when a square of its footprint falls off the board, and the anchor's own
// square being free is not enough. The direction in which a footprint grows depends on the kind
// and its form.
TEST_F(Editor, PlacesLargePiecesOnlyWhereTheyFit) {
  Size(6, 6);
  EXPECT_FALSE(Place(0, 2, drillred, 2)) << "its second square would be column -1";
  EXPECT_TRUE(Place(0, 2, drillred, 1));
  // The lamp covers three columns to the right of its anchor, counting the anchor: from x = 4 that
  // is 4 to 6 on a board whose last column is 5. From x = 3 it ends exactly on the edge.
  EXPECT_FALSE(Place(4, 0, lamp)) << "anchored at width - 2";
  Block* lamp_piece = Place(3, 0, lamp, 2);
  ASSERT_TRUE(lamp_piece);
  for (int y = 0; y < 3; ++y) {
    // All nine squares must point to the one lamp. Separate pieces with the same id would be hit
    // and saved nine times over.
    for (int x = 3; x < 6; ++x) EXPECT_EQ(At(x, y).block.get(), lamp_piece);
  }
  EXPECT_EQ(lamp_piece->Record().form, 2) << "the lamp's first colour";
  EXPECT_FALSE(Place(0, 0, redcurtain, 0, 2, 2, 3)) << "its second row would be row -1";
  // The curtain grows downwards, so from row 5 its two rows are 5 and 4, clear of the drill on row
  // 2.
  EXPECT_TRUE(Place(0, 5, redcurtain, 0, 2, 2, 3));
}

// AddWork marks the piece as busy. CreateBlock must then return false and leave it in place, since
// whatever is working on the piece still counts on it. RemoveWork takes that one mark back and the
// same call succeeds.
TEST_F(Editor, PaintsColoursOverIdlePiecesOnly) {
  Size(3, 1);
  Block* first = Place(0, 0, green);
  first->AddWork();
  Brush(red);
  EXPECT_FALSE(editor().CreateBlock(At(0, 0)));
  EXPECT_EQ(At(0, 0).block->id, green);
  first->RemoveWork();
  EXPECT_TRUE(editor().CreateBlock(At(0, 0)));
  EXPECT_EQ(At(0, 0).block->id, red);
}

// The brush puts jelly on the square as a piece, but the record has to list it with the bottom
// layer. A goal of one jelly follows from the painting alone, as nobody typed a count.
TEST_F(Editor, PaintedJellyIsSavedAsSpread) {
  Size(2, 1);
  Brush(nianye);
  ASSERT_TRUE(editor().CreateBlock(At(0, 0)));
  EXPECT_THAT(editor().BuildLevelData().bottomData, ElementsAre(BlockDtat{0, 0, IdOf(nianye)}));
  EXPECT_THAT(editor().BuildLevelData().collects, ElementsAre(CollectData{IdOf(nianye), 1}));
}

// One rocket can show only one direction, so nine are placed and the set keeps the distinct ones.
// A size of 2 means that both turned up.
TEST_F(Editor, ARocketOfForm2TakesEitherWay) {
  Size(9, 1);
  std::set<RocketBlock::RocketHV> ways;
  for (int x = 0; x < 9; ++x) ways.insert(Place(x, 0, rocket, 2)->As<RocketBlock>()->vOrh);
  EXPECT_EQ(ways.size(), 2u);
}

// The building is three columns wide and anchored on the last column, so two of its columns lie
// beyond the map. Those must be skipped without indexing past the map's end, and only x = 3 from
// row 8 up is marked.
TEST_F(Editor, PlacesABuildingThatReachesOffTheMapAndMarksOnlyItsSquares) {
  Size(4, 4);
  editor().onBuild->SetOn(true);
  // The map is indexed by column first and then by row, with one column for each of the board's.
  // The assert guards the direct indexing below.
  ASSERT_EQ(std::ssize(editor().editorGridsBuildMap), 4);
  editor().SetBuildBrushID(2);
  editor().PlaceBuildingAt(*editor().editorGridsBuildMap[3][8]);
  EXPECT_THAT(game.Log(), ElementsAre("放置成功"));
  EXPECT_EQ(std::ssize(editor().builds), 1);
  for (int y = 0; y < kBuildMapRows; ++y) {
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(editor().editorGridsBuildMap[x][y]->build != nullptr, x == 3 && y >= 8) << x << "," << y;
  }
  // Row 9 is not the building's anchor, yet the square is taken all the same: every marked square
  // blocks a new building.
  editor().PlaceBuildingAt(*editor().editorGridsBuildMap[3][9]);
  EXPECT_THAT(game.Log(), ElementsAre("当前位置被占用，无法放置"));
  editor().RemoveBuildingAt(*editor().editorGridsBuildMap[0][0]);
  EXPECT_THAT(game.Log(), ElementsAre("当前位置是空的"));
}

// The kinds are tried one after another on the same panel, so buttons shown for an earlier kind
// must be hidden again: chain shows two and honey, right after it, none.
TEST_F(Editor, OffersFormsByKind) {
  const std::pair<BlockType, int> cases[] = {{rocket, 2}, {chain, 2},    {honey, 0}, {redcurtain, 0},
                                             {grass, 2},  {drillred, 4}, {red, 0},   {bowtie, 2}};
  for (const auto& [kind, forms] : cases) {
    Brush(kind);
    const auto& buttons = editor().editor_BlockOpitions->buttons;
    // Hidden buttons stay in the list, so the active ones are counted and not the list's size.
    EXPECT_EQ(std::ranges::count_if(buttons, [](const auto& button) { return button->object().IsActive(); }),
              forms)
        << NameOf(kind);
  }
  editor().CellBrushClick(1);
  EXPECT_FALSE(editor().useBlockBrush);
}

// Choosing a square brush switches the piece brush off but must not reset its form, which is still
// 1 when the user returns to it. The layer switches only hide the board's layers and remove
// nothing from the squares.
TEST_F(Editor, BrushesAndLayerSwitchesKeepWhatTheyDoNotChange) {
  Size(2, 1);
  Place(0, 0, red);
  Brush(rocket);
  editor().SetBlockOptions(1);
  editor().CellBrushClick(2);
  EXPECT_FALSE(editor().useBlockBrush);
  EXPECT_EQ(editor().blockOptionsId, 1);
  for (Toggle* toggle : {editor().showTop.get(), editor().showBottom.get(), editor().showBlock.get()})
    toggle->SetOn(false);
  EXPECT_FALSE(board().normalTransform->IsActive());
  EXPECT_FALSE(board().topTransform->IsActive());
  EXPECT_FALSE(board().bottomTransform->IsActive());
  EXPECT_EQ(At(0, 0).block->id, red);
}

TEST(EditorHoles, KeepNoPieceAndASaveWritesNone) {
  // This test starts the whole game on the editor's scene, so that button names and mouse drags go
  // through the real input and not straight to the editor's methods.
  TestGame game({.start = {.first_scene = "fishedit", .debug = true}, .size = {1920, 1080}});
  for (const char* line :
       {"wait 1", "press setWidth", "type 3", "press setHeight", "type 3", "press ApplySize", "wait 0.5"})
    game.Do(line);
  GameEditor& editor = *GameEditor::gameEditor;
  // A press held for a moment, as a painting hand does.
  const auto tap = [&](Vec2i at, std::string_view button) {
    // The point is worked out anew for each tap, because the board's place on the screen depends
    // on the camera at that moment.
    const Vec2 point = WorldToScreen(TheBoard().cellMatrix->At(at).position());
    game.Do(fmt::format("drag {} {} {} {} {}", point.x, point.y, point.x + 1, point.y, button));
    game.Do("wait 0.2");
  };
  game.Do("press red");
  tap({1, 1}, "");
  tap({2, 1}, "");
  game.Do("press grass");
  tap({2, 1}, "");
  ASSERT_TRUE(TheBoard().cellMatrix->At({1, 1}).block);
  // The second square needs both a piece and grass under it, or the checks below could not show
  // that a hole clears both layers.
  ASSERT_TRUE(TheBoard().cellMatrix->At({2, 1}).block && TheBoard().cellMatrix->At({2, 1}).bottom);
  // The normal square's brush erases to a hole with the right button, the hole's paints one with the left.
  game.Do("press cellNormal");
  tap({1, 1}, "right");
  game.Do("press cellHole");
  tap({2, 1}, "");
  for (const Vec2i& at : {Vec2i{1, 1}, Vec2i{2, 1}}) {
    SCOPED_TRACE(at.x);
    const Cell& square = TheBoard().cellMatrix->At(at);
    EXPECT_FALSE(square.active);
    EXPECT_FALSE(square.block);
    EXPECT_FALSE(square.bottom);
  }
  EXPECT_TRUE(editor.BuildLevelData().blockData.empty());

  // However it came there, a piece on a hole is not written.
  game.Do("press red");
  tap({0, 0}, "");
  // Switching the square off directly goes round the brush and its clearing, so the save itself
  // has to leave out pieces on inactive squares.
  TheBoard().cellMatrix->At({0, 0}).SetActive(false);
  EXPECT_TRUE(editor.BuildLevelData().blockData.empty());
}

}  // namespace
}  // namespace tilva
