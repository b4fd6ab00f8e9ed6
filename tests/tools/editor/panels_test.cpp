// The editor's panels: a cell's options, the goals, the log, the camera and the scan.

#include <gmock/gmock.h>

#include "board_elements/buildings/base_build.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "tests/tools/editor/editor_fixture.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/drop_lists.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using enum BlockType;

// The generator has three ids and no forms at all. The panel shows each missing form as 0, and
// applying the list writes those zeros back, so that afterwards both lists have the same length.
TEST_F(Editor, ShowsACellsListWithItsMissingFormsAsPlain) {
  Size(3, 3);
  Cell& generator = At(1, 2);
  generator.ActiveOrDeactivateGenerator(true);
  generator.generateList = {1, 11, 2};
  Place(1, 2, red);
  Editor_CellOptions& options = *editor().editor_CellOptions;
  options.SetCell(&generator);
  const auto& items = options.editor_Cell_Generate_List->items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1]->form, 0);
  options.ApplyList();
  EXPECT_EQ(generator.generateList, (std::vector<int>{1, 11, 2}));
  EXPECT_EQ(generator.generateForm, (std::vector<int>{0, 0, 0}));
  EXPECT_THAT(game.Log(), ElementsAre("已应用到此格子"));
  // This square is no generator and holds no piece. Both buttons must cope with that: the list is
  // refused with a message, and the goals keep -1 in all four slots.
  options.SetCell(&At(0, 0));
  options.AddToTarget();
  options.ApplyList();
  EXPECT_THAT(game.Log(), ElementsAre("没有选择有效的格子"));
  EXPECT_EQ(editor().editor_CollectTarget->ids, (std::array{-1, -1, -1, -1})) << "no piece, no goal";
}

// A fifth id pushes out the oldest: after 6, 7, 8 and 9, adding 14 drops the 6 and moves the rest
// down one slot.
TEST_F(Editor, TheGoalsPanelKeepsFourSlotsAndCountsAnchorsOnly) {
  Size(6, 6);
  Editor_CollectTarget& goals = *editor().editor_CollectTarget;
  for (const int id : {6, 7, 8, 9, 14}) goals.AddID(id);
  EXPECT_EQ(goals.ids, (std::array{7, 8, 9, 14}));
  Place(0, 0, hat);
  Place(2, 2, soloredpotion);
  Place(4, 0, red);
  goals.UpdateImages();
  EXPECT_TRUE(goals.images[5]->object().IsActive()) << "a hat throws purple";
  // The automatic count adds up hit points, and a large piece is counted once, at its anchor.
  // Adding the 4 again for each square it covers would ask for more than the board can give.
  goals.items[IdOf(soloredpotion)]->AutoClick();
  EXPECT_EQ(goals.inputTexts[IdOf(soloredpotion)]->text(), "4") << "its anchor only, by its hit points";
  // Id 1 is red. A red piece is on the board, but a colour gets no automatic count, so the field
  // stays empty.
  goals.items[1]->AutoClick();
  EXPECT_EQ(goals.inputTexts[1]->text(), "");
  Editor_Generate_List& drops = *editor().editor_Generate_List;
  // Colours, rockets, shells and crates are turned away from the extra drops without adding a row,
  // while the pig is accepted.
  for (const BlockType kind : {red, rocket, shell, wood}) drops.AddID(IdOf(kind), 1, "");
  EXPECT_TRUE(drops.items.empty());
  drops.AddID(IdOf(pig), 2, "");
  EXPECT_EQ(drops.items.size(), 1u);
}

// The pig is removed and added again with another number. It must return to the front, both in the
// list and on the screen, and not behind the pumpkin.
TEST_F(Editor, ADropAddedAgainComesBackInItsPlace) {
  Size(3, 3);
  Editor_Generate_List& drops = *editor().editor_Generate_List;
  for (const BlockType kind : {pig, bird, pumpkin}) drops.AddID(IdOf(kind), 1, "");
  drops.items[0]->Remove();
  drops.AddID(IdOf(pig), 3, "");
  const auto ids = [&drops] {
    std::vector<int> shown;
    for (const auto& item : drops.items) {
      // A removed row can remain in the list as an inactive object, so only the active ones count
      // as shown.
      if (item->object().IsActive()) shown.push_back(item->id);
    }
    return shown;
  };
  EXPECT_THAT(ids(), ElementsAre(IdOf(pig), IdOf(bird), IdOf(pumpkin)));
  EXPECT_LT(drops.items[0]->object().LocalPosition().x, drops.items[1]->object().LocalPosition().x);
}

TEST_F(Editor, LogsStackAndAnUnknownColourIsBlue) {
  Editor_Logs& logs = *Editor_Logs::editor_Logs;
  // Lines written during the start fade within this time and leave null references behind. Erasing
  // those makes indices 0 to 2 below mean the three lines logged here.
  game.Run(2.5f);
  std::erase_if(logs.logs, [](const Ref<Editor_Log>& line) { return !line; });
  // 7 and -1 lie outside the known types on either side. Both must fall back to one colour without
  // indexing a table out of range, and failure must look different from it.
  for (const int type : {7, -1, static_cast<int>(Editor_Logs::failure)}) Editor_Logs::Log("line", type);
  ASSERT_EQ(logs.logs.size(), 3u);
  game.Run(0.5f);
  // The list runs from oldest to newest, and older lines are pushed upwards.
  EXPECT_GT(logs.logs[0]->object().LocalPosition().y, logs.logs[1]->object().LocalPosition().y);
  EXPECT_GT(logs.logs[1]->object().LocalPosition().y, logs.logs[2]->object().LocalPosition().y);
  EXPECT_EQ(logs.logs[0]->image->color(), logs.logs[1]->image->color());
  EXPECT_NE(logs.logs[1]->image->color(), logs.logs[2]->image->color());
  game.Run(2.5f);
  EXPECT_TRUE(std::ranges::all_of(logs.logs, [](const Ref<Editor_Log>& line) { return !line; }));
}

// Forty notches are far more than the range needs, so the size has to stop at its limit. The
// camera glides there, hence the three seconds and the small tolerance.
TEST_F(Editor, TheCameraZoomsWithinItsLimits) {
  for (const auto& [notches, size] :
       {std::pair(-40.f, EditorCamera::kSize.y), std::pair(40.f, EditorCamera::kSize.x)}) {
    input().TurnWheel(notches);
    game.Run(3);
    EXPECT_NEAR(Camera::Main()->size(), size, 0.01f);
  }
}

TEST_F(Editor, AGoalAddedFromASquareKeepsTheOtherGoalsAndTheirSave) {
  Size(3, 3);
  Place(0, 0, wood, 1);
  Editor_CollectTarget& goals = *editor().editor_CollectTarget;
  goals.UpdateImages();
  goals.inputTexts[IdOf(wood)]->SetText("1");
  // Adding the frog refreshes the panel. The crate's goal and the count typed for it must survive
  // that and still reach the record.
  goals.AddID(IdOf(frog));
  EXPECT_TRUE(goals.images[IdOf(wood)]->object().IsActive()) << "the painted crate's goal stays";
  EXPECT_TRUE(goals.images[IdOf(frog)]->object().IsActive());
  const LevelData level = editor().BuildLevelData();
  EXPECT_THAT(level.collects, testing::Contains(CollectData{IdOf(wood), 1}));
}

TEST_F(Editor, TheFirstViewHoldsEveryBoardSizeWithItsBuildingMap) {
  const Vec2 screen = ScreenSize();
  const auto on_screen = [&screen](Vec2 world) {
    const Vec2 point = WorldToScreen(world);
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
  };
  for (const auto& [width, height] : {std::pair(9, 11), std::pair(9, 9), std::pair(1, 1), std::pair(3, 11)}) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    Size(width, height);
    // The camera needs a frame to fit the new size before positions are turned into screen points.
    game.Step();
    for (const Cell* square : board().cellMatrix->cells()) {
      // Squares are one unit wide, so the two opposite corners are enough to show that the whole
      // square is in view.
      for (const Vec2& corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, 0.5f}})
        EXPECT_TRUE(on_screen(square->position() + corner))
            << square->coordinate.x << "," << square->coordinate.y;
    }
    // This is the building map's far corner. The map keeps its full number of rows on a 1 by 1
    // board too, so there it decides how far out the view has to be.
    EXPECT_TRUE(on_screen(BuildMapSquarePosition(*board().cellMatrix, {width - 1, kBuildMapRows - 1})));
  }
}

TEST_F(Editor, TheScanPanelKeepsItsLevelAndStaysOpenWhileItRuns) {
  editor().d_level = 4;
  // Nothing, a word and a negative number are all no level. The scan still starts, from the level
  // it had before.
  for (const std::string typed : {"", "many", "-3"}) {
    editor().d_level_text->SetText(typed);
    editor().D_Play();
    EXPECT_EQ(editor().d_level, 4);
    EXPECT_TRUE(editor().safetyDetectioning);
    editor().D_Stop();
  }
  editor().D_Panel();
  editor().D_Play();
  editor().D_ClosePanel();
  EXPECT_TRUE(editor().safetyDetection->IsActive());
  EXPECT_TRUE(editor().safetyDetectioning);
  // The three starts in the loop would appear here had they logged anything. The first line comes
  // from opening the panel, the second from the refused close.
  EXPECT_THAT(game.Log(), ElementsAre("可以开始检测", "请先停止检测"));
}

}  // namespace
}  // namespace tilva
