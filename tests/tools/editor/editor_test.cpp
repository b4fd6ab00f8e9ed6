#include <gmock/gmock.h>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/specials/skill_blocks.h"
#include "board_elements/buildings/base_build.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/ui/toggle.h"
#include "tests/support/board.h"
#include "tests/tools/editor/editor_fixture.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/drop_lists.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum BlockType;

class Editor : public testing::Test {
 protected:
  GameEditor& editor() { return game.editor(); }
  Developer& board() { return TheBoard(); }
  Cell& At(int x, int y) { return board().cellMatrix->At({x, y}); }

  /// An empty board of that size, as the size fields and their button make it.
  void Size(int width, int height) {
    editor().setWidth->SetText(std::to_string(width));
    editor().setHeight->SetText(std::to_string(height));
    editor().ApplySize();
    game.Log();
  }
  Block* Place(int x, int y, BlockType kind, int form = 0, int w = 1, int h = 1, int l = 1) {
    return editor().CreateBlock(At(x, y), board().IndexOf(IdOf(kind)), form, w, h, l);
  }
  /// Chooses a brush as its palette button does.
  void Brush(BlockType kind) {
    board().editorSelectedId = board().IndexOf(IdOf(kind));
    editor().BlockBrushClick(board().editorSelectedId);
  }

  EditorGame game;
};

TEST_F(Editor, AppliesSizesWithinTheBoardsLimits) {
  const std::tuple<int, int, bool> cases[] = {
      {9, 11, true}, {1, 1, true}, {10, 11, false}, {9, 12, false}, {0, 5, false}};
  for (const auto& [width, height, valid] : cases) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    editor().setWidth->SetText(std::to_string(width));
    editor().setHeight->SetText(std::to_string(height));
    editor().ApplySize();
    EXPECT_THAT(game.Log(), ElementsAre(valid ? "设置成功" : "无效的参数"));
    EXPECT_EQ(board().cellMatrix != nullptr, valid);
    EXPECT_EQ(editor().playButton->IsInteractable(), valid);
  }
  editor().setWidth->SetText("nine");
  editor().ApplySize();
  EXPECT_THAT(game.Log(), ElementsAre("无效的参数"));
}

TEST_F(Editor, ANewSizeLeavesNothingOfTheOldBoard) {
  Size(9, 11);
  for (int x = 0; x < 9; ++x) {
    Place(x, 0, red);
    Place(x, 1, honey);
    Place(x, 2, grass, 1);
  }
  Size(3, 3);
  game.Step();
  EXPECT_EQ(std::ssize(board().cellMatrix->cells()), 9);
  int squares = 0;
  for (const Object* child : editor().editorNode->children())
    squares += child->IsActive() && !child->IsGone();
  EXPECT_EQ(squares, 9);
  for (const Object* layer :
       {board().normalTransform.get(), board().topTransform.get(), board().bottomTransform.get()})
    EXPECT_EQ(std::ranges::count_if(layer->children(), [](const Object* piece) { return piece->IsActive(); }),
              0);
}

TEST_F(Editor, ClearReleasesEveryLockAndOccupation) {
  Size(4, 4);
  game.Run(2.5f);
  for (int lock = 0; lock < 3; ++lock) board().AddProtect();
  for (int taken = 0; taken < 3; ++taken) At(1, 1).AddOccupy();
  board().AddPerformSkill();
  board().AddCollecting();
  editor().Clear();
  EXPECT_EQ(board().protect, 0);
  EXPECT_EQ(At(1, 1).occupyed, 0);
  EXPECT_EQ(board().performSkillNumber, 0);
  EXPECT_EQ(board().collecting, 0);
  game.Run(3);
  EXPECT_EQ(board().protect, 0) << "the board's own start lock is not released twice";
}

TEST_F(Editor, FillsWithoutMatchesWhileAnotherColourIsFree) {
  Size(9, 11);
  board().generateIDs = {0, 1, 2};
  board().probabilityIDs = {1, 2, 3};
  editor().AutoFill();
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 9; ++x) {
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

TEST_F(Editor, NoEliminateGivesUpOnlyWithOneColourAndLeavesOtherDrops) {
  Size(3, 1);
  Place(0, 0, red);
  Place(1, 0, red);
  board().generateIDs = {0};
  EXPECT_EQ(editor().NoEliminate(At(2, 0), 0, 1), -1);
  const int coin = board().IndexOf(IdOf(zero));
  EXPECT_EQ(editor().NoEliminate(At(2, 0), coin, 0), coin);
  board().probabilityIDs = {1};
  editor().AutoFill();
  EXPECT_EQ(At(2, 0).block->id, red) << "the drawn piece goes in anyway";
}

TEST_F(Editor, PlacesLargePiecesOnlyWhereTheyFit) {
  Size(6, 6);
  EXPECT_FALSE(Place(0, 2, drillred, 2)) << "its second square would be column -1";
  EXPECT_TRUE(Place(0, 2, drillred, 1));
  EXPECT_FALSE(Place(4, 0, lamp)) << "anchored at width - 2";
  Block* lamp_piece = Place(3, 0, lamp, 2);
  ASSERT_TRUE(lamp_piece);
  for (int y = 0; y < 3; ++y) {
    for (int x = 3; x < 6; ++x) EXPECT_EQ(At(x, y).block.get(), lamp_piece);
  }
  EXPECT_EQ(lamp_piece->Record().form, 2) << "the lamp's first colour";
  EXPECT_FALSE(Place(0, 0, redcurtain, 0, 2, 2, 3)) << "its second row would be row -1";
  EXPECT_TRUE(Place(0, 5, redcurtain, 0, 2, 2, 3));
}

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

TEST_F(Editor, PaintedJellyIsSavedAsSpread) {
  Size(2, 1);
  Brush(nianye);
  ASSERT_TRUE(editor().CreateBlock(At(0, 0)));
  EXPECT_THAT(editor().BuildLevelData().bottomData, ElementsAre(BlockDtat{0, 0, IdOf(nianye)}));
  EXPECT_THAT(editor().BuildLevelData().collects, ElementsAre(CollectData{IdOf(nianye), 1}));
}

TEST_F(Editor, ARocketOfForm2TakesEitherWay) {
  Size(9, 1);
  std::set<RocketBlock::RocketHV> ways;
  for (int x = 0; x < 9; ++x) ways.insert(Place(x, 0, rocket, 2)->As<RocketBlock>()->vOrh);
  EXPECT_EQ(ways.size(), 2u);
}

TEST_F(Editor, PlacesABuildingThatReachesOffTheMapAndMarksOnlyItsSquares) {
  Size(4, 4);
  editor().onBuild->SetOn(true);
  ASSERT_EQ(std::ssize(editor().editorGridsBuildMap), 4);
  editor().SetBuildBrushID(2);
  editor().PlaceBuildingAt(*editor().editorGridsBuildMap[3][8]);
  EXPECT_THAT(game.Log(), ElementsAre("放置成功"));
  EXPECT_EQ(std::ssize(editor().builds), 1);
  for (int y = 0; y < kBuildMapRows; ++y) {
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(editor().editorGridsBuildMap[x][y]->build != nullptr, x == 3 && y >= 8) << x << "," << y;
  }
  editor().PlaceBuildingAt(*editor().editorGridsBuildMap[3][9]);
  EXPECT_THAT(game.Log(), ElementsAre("当前位置被占用，无法放置"));
  editor().RemoveBuildingAt(*editor().editorGridsBuildMap[0][0]);
  EXPECT_THAT(game.Log(), ElementsAre("当前位置是空的"));
}

TEST_F(Editor, RefusesToSaveWhatCannotBePlayedAndWritesNothing) {
  Size(3, 3);
  const auto refusal = [&](const std::function<void()>& set) {
    set();
    editor().SaveClick();
    const std::vector<std::string> log = game.Log();
    return log.empty() ? std::string() : log.front();
  };
  editor().setLevel->SetText("5");
  EXPECT_EQ(refusal([] {}), "无法保存,无法保存，一种颜色无法保存");
  editor().redPro->SetText("11");
  editor().greenPro->SetText("1");
  EXPECT_EQ(refusal([] {}), "无法保存,无法保存，红色概率太高收集物品类型不合法！");
  editor().redPro->SetText("10");
  EXPECT_EQ(refusal([] {}), "无法保存,非法数据，收集物超出范围") << "no goal and no building";
  Place(0, 0, wood, 1);
  Place(1, 0, wood, 1);
  editor().editor_CollectTarget->UpdateImages();
  editor().editor_CollectTarget->inputTexts[6]->SetText("3");
  EXPECT_EQ(refusal([] {}), "无法保存,方块与收集数量不匹配");
  EXPECT_FALSE(std::filesystem::exists(game.folder / "tilva5.t"));
  editor().editor_CollectTarget->inputTexts[6]->SetText("2");
  editor().setLevel->SetText("0");
  EXPECT_EQ(refusal([] {}), "无效的参数") << "below level 1";
  editor().setLevel->SetText("5");
  EXPECT_EQ(refusal([] {}), "保存成功");
  EXPECT_TRUE(std::filesystem::exists(game.folder / "tilva5.t"));
}

TEST_F(Editor, ASaveThatCannotBeWrittenIsAFailure) {
  Size(3, 3);
  Place(0, 0, wood, 1);
  editor().editor_CollectTarget->UpdateImages();
  editor().editor_CollectTarget->inputTexts[6]->SetText("1");
  editor().DefaultGenerte();
  editor().setLevel->SetText("5");
  std::filesystem::create_directory(game.folder / "tilva5.t");
  std::filesystem::create_directory(game.folder / "tilva5.t/inside");
  editor().SaveClick();
  const std::vector<std::string> log = game.Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log.front(), testing::StartsWith("保存失败"));
}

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
  options.SetCell(&At(0, 0));
  options.AddToTarget();
  options.ApplyList();
  EXPECT_THAT(game.Log(), ElementsAre("没有选择有效的格子"));
  EXPECT_EQ(editor().editor_CollectTarget->ids, (std::array{-1, -1, -1, -1})) << "no piece, no goal";
}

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
  goals.items[IdOf(soloredpotion)]->AutoClick();
  EXPECT_EQ(goals.inputTexts[IdOf(soloredpotion)]->text(), "4") << "its anchor only, by its hit points";
  goals.items[1]->AutoClick();
  EXPECT_EQ(goals.inputTexts[1]->text(), "");
  Editor_Generate_List& drops = *editor().editor_Generate_List;
  for (const BlockType kind : {red, rocket, shell, wood}) drops.AddID(IdOf(kind), 1, "");
  EXPECT_TRUE(drops.items.empty());
  drops.AddID(IdOf(pig), 2, "");
  EXPECT_EQ(drops.items.size(), 1u);
}

TEST_F(Editor, ShippedLevelsKeepTheirGoalsInTheirOrderThroughTheGoalsRefreshAndASave) {
  // Goals listed out of id order, and a coin level whose coins come from the drops alone, with none on the
  // board to keep its goal's row.
  for (const int level : {13, 20, 120}) {
    SCOPED_TRACE(level);
    game.Ship(level);
    const std::vector<CollectData> shipped = DecodeLevel(game.folder.Read(LevelFileName(level))).collects;
    game.Load(level);
    game.Step(3);
    game.Log();
    editor().SaveClick();
    EXPECT_THAT(game.Log(), Contains("保存成功"));
    EXPECT_EQ(DecodeLevel(game.folder.Read(LevelFileName(level))).collects, shipped);
  }
}

TEST_F(Editor, LogsStackAndAnUnknownColourIsBlue) {
  Editor_Logs& logs = *Editor_Logs::editor_Logs;
  game.Run(2.5f);
  std::erase_if(logs.logs, [](const Ref<Editor_Log>& line) { return !line; });
  for (const int type : {7, -1, static_cast<int>(Editor_Logs::failure)}) Editor_Logs::Log("line", type);
  ASSERT_EQ(logs.logs.size(), 3u);
  game.Run(0.5f);
  EXPECT_GT(logs.logs[0]->object().LocalPosition().y, logs.logs[1]->object().LocalPosition().y);
  EXPECT_GT(logs.logs[1]->object().LocalPosition().y, logs.logs[2]->object().LocalPosition().y);
  EXPECT_EQ(logs.logs[0]->image->color(), logs.logs[1]->image->color());
  EXPECT_NE(logs.logs[1]->image->color(), logs.logs[2]->image->color());
  game.Run(2.5f);
  EXPECT_TRUE(std::ranges::all_of(logs.logs, [](const Ref<Editor_Log>& line) { return !line; }));
}

TEST_F(Editor, TheCameraZoomsWithinItsLimits) {
  for (const auto& [notches, size] :
       {std::pair(-40.f, EditorCamera::kSize.y), std::pair(40.f, EditorCamera::kSize.x)}) {
    input().TurnWheel(notches);
    game.Run(3);
    EXPECT_NEAR(Camera::Main()->size(), size, 0.01f);
  }
}

TEST_F(Editor, OffersFormsByKind) {
  const std::pair<BlockType, int> cases[] = {{rocket, 2}, {chain, 2},    {honey, 0}, {redcurtain, 0},
                                             {grass, 2},  {drillred, 4}, {red, 0},   {bowtie, 2}};
  for (const auto& [kind, forms] : cases) {
    Brush(kind);
    const auto& buttons = editor().editor_BlockOpitions->buttons;
    EXPECT_EQ(std::ranges::count_if(buttons, [](const auto& button) { return button->object().IsActive(); }),
              forms)
        << NameOf(kind);
  }
  editor().CellBrushClick(1);
  EXPECT_FALSE(editor().useBlockBrush);
}

TEST_F(Editor, ALevelOfAnImpossibleSizeLeavesNoBoardAndUnknownBuildingsAreSkipped) {
  Size(3, 3);
  LevelData wide = LevelOf({"???"});
  wide.x = 10;
  game.Put(3, wide);
  game.Load(3);
  EXPECT_THAT(game.Log(), Contains("无效参数,应在(1~9,1~11)之间"));
  EXPECT_FALSE(board().cellMatrix);
  EXPECT_FALSE(editor().playButton->IsInteractable());

  LevelData built = LevelOf({"???", "???"}, {.goals = "red=3"});
  built.buildLevel = true;
  built.builds = std::vector<BuildData>{{7, 10, 0, 0}, {0, 12, 1, 2}};
  game.Put(4, built);
  game.Load(4);
  ASSERT_EQ(std::ssize(editor().builds), 1);
  EXPECT_EQ(editor().builds.front()->coordinate, (Vec2i{1, 2}));
  EXPECT_EQ(editor().BuildLevelData().builds, (std::vector<BuildData>{{0, 12, 1, 2}}));
}

TEST_F(Editor, TheScanPanelKeepsItsLevelAndStaysOpenWhileItRuns) {
  editor().d_level = 4;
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
  EXPECT_THAT(game.Log(), ElementsAre("可以开始检测", "请先停止检测"));
}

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

TEST_F(Editor, FieldsHoldWholeNumbersOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"a1b2", "12"}, {"-5", "-5"}, {"3-4", "34"}, {"7.5", "75"}};
  for (const auto& [typed, kept] : cases) {
    editor().setLevel->SetText(typed);
    EXPECT_EQ(editor().setLevel->text(), kept) << typed;
  }
}

TEST_F(Editor, TheKeysSaveAndCountOnlyWhileNoFieldIsTyped) {
  editor().setLevel->Focus();
  input().SetKey(KeyOf('S'), true);
  input().SetKey(KeyOf('S'), false);
  game.Step(3);
  EXPECT_THAT(game.Log(), testing::IsEmpty());
  editor().setLevel->Unfocus();
  input().SetKey(KeyOf('S'), true);
  input().SetKey(KeyOf('S'), false);
  game.Step(3);
  EXPECT_THAT(game.Log(), ElementsAre("没有数据，无法保存"));
}

}  // namespace
}  // namespace tilva
