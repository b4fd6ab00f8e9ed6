// The level record of the editor's board: the snapshot for test play, the save, the load and the stepping
// from level to level.

#include <algorithm>
#include <array>
#include <charconv>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board_elements/buildings/base_build.h"
#include "board_elements/floors/jelly_block.h"
#include "engine/core/log.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/nrbf/binding.h"
#include "level/level_check.h"
#include "level/loader_steps.h"
#include "level/piece_catalogue.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/drop_lists.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/level_folder.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

// The id doubles as the row index in `RecordGoals`, which passes over the jelly's row and writes
// its goal from a count of the board.
constexpr int kJelly = IdOf(BlockType::nianye);
/// The old-format weights of a record, in the order of `oldlist`, and what an empty one shows.
constexpr std::array kLegacyWeights{&LevelData::oldskillx, &LevelData::oldskillh, &LevelData::oldskillv,
                                    &LevelData::oldskillt, &LevelData::oldskillC, &LevelData::oldskillcc,
                                    &LevelData::oldskillp, &LevelData::oldcrushp};
// Entry n belongs to `kLegacyWeights[n]` and to row n of `oldlist`, so the three have to be
// changed together. An `oldskillcc` of 0, for example, is entry 5 and shows as 1.
constexpr std::array<int, 8> kLegacyDefaults{100, 40, 40, 60, 10, 1, 35, 5};

/// A number field of the editor and the member of the record that it shows. A drop weight stores nothing
/// below 0.
struct NumberOfRecord {
  // Pointers to members, so that one loop in `BuildLevelData` reads the fields and one in
  // `LoadLevelData` fills them from the same table; a number added here is both loaded and saved.
  Ref<TextInput> GameEditor::*field;
  int LevelData::*value;
  bool is_weight = false;
};
// A row without the third value is stored as it was read: -3 in `skillPro` stays -3, while -3 in
// `redPro` becomes 0.
constexpr NumberOfRecord kNumbers[] = {{&GameEditor::redPro, &LevelData::redProbability, true},
                                       {&GameEditor::greenPro, &LevelData::greenProbability, true},
                                       {&GameEditor::bluePro, &LevelData::blueProbability, true},
                                       {&GameEditor::yellowPro, &LevelData::yellowProbability, true},
                                       {&GameEditor::purplePro, &LevelData::purpleProbability, true},
                                       {&GameEditor::coinPro, &LevelData::coinProbability, true},
                                       {&GameEditor::eggPro, &LevelData::eggProbability, true},
                                       {&GameEditor::skillPro, &LevelData::skillProbability},
                                       {&GameEditor::clearPro, &LevelData::clearProbability},
                                       {&GameEditor::airPro, &LevelData::airplaneProbability},
                                       {&GameEditor::rocHPro, &LevelData::rocketHProbability},
                                       {&GameEditor::rocVPro, &LevelData::rocketVProbability},
                                       {&GameEditor::bombPro, &LevelData::bombProbability},
                                       {&GameEditor::ballPro, &LevelData::ballProbability},
                                       {&GameEditor::k_Text, &LevelData::k},
                                       {&GameEditor::n_Text, &LevelData::pn},
                                       {&GameEditor::p1_Text, &LevelData::p1},
                                       {&GameEditor::p2_Text, &LevelData::p2},
                                       {&GameEditor::x_Text, &LevelData::px},
                                       {&GameEditor::lastCountText, &LevelData::lastCount}};

// The pieces of a board sorted by layer, as both the test-play snapshot and the level record keep
// them.
struct PieceRecords {
  std::vector<BlockDtat> pieces;
  std::vector<BlockDtat> covers;
  std::vector<BlockDtat> unders;
};

// A piece larger than one square is held by several squares, but its coordinate equals that of
// just one. Testing for that square gives a 2x2 piece one record instead of four. An empty slot is
// not anchored.
bool Anchored(const Block* piece, const Cell& square) {
  return piece && piece->coordinate == square.coordinate;
}

// `MemoryData` and `BuildLevelData` both take their pieces from here, so a test play is restored
// from the same selection of pieces that a save would write.
PieceRecords RecordsOf(const CellMatrix& grid) {
  PieceRecords records;
  for (const Cell* square : grid.cells()) {
    // A level places nothing on a hole or a square passed through, so nothing there is written.
    if (!square->IsPlayable()) continue;
    if (Anchored(square->block, *square)) records.pieces.push_back(square->block->Record());
    if (Anchored(square->top, *square)) records.covers.push_back(square->top->Record());
    const Block* under = square->bottom;
    // A jelly that has still to be spread is laid again as the level loads.
    const auto* jelly = under ? dynamic_cast<const JellyBlock*>(under) : nullptr;
    // An under-layer that is not a jelly is written whenever it is anchored here; a jelly must
    // also have spread. `RecordSquares` counts the squares of the unspread ones as still to be
    // covered.
    if (Anchored(under, *square) && (!jelly || jelly->IsSpread())) records.unders.push_back(under->Record());
  }
  return records;
}

// The number in a field, or 0 when the field is missing, empty or not a number as a whole.
float FloatIn(const TextInput* field) {
  if (!field) return 0;
  const std::string& text = field->text();
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not belong to the number, so the end has to be
  // compared too: "12.5" gives 12.5, but "12s" gives 0 and not 12.
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

int Positive(int number) { return number > 0 ? number : 0; }

// Prefers the icon made for goals and falls back to the kind's ordinary art; an id without a kind
// gives an empty name.
std::string PictureOfKind(int id) {
  const PieceKind* kind = FindKind(id);
  if (!kind) return {};
  return std::string(kind->goal_icon.empty() ? kind->art : kind->goal_icon);
}

}  // namespace

// Without a board the previous snapshot stays as it is. Otherwise all three lists are replaced
// together, so they describe the same moment.
void GameEditor::MemoryData() {
  if (!board.cellMatrix) return;
  PieceRecords records = RecordsOf(*board.cellMatrix);
  memoryBlockData = std::move(records.pieces);
  memoryTopData = std::move(records.covers);
  memoryBottomData = std::move(records.unders);
}

namespace {

/// The squares of the board into `level`; the number of playable squares that a jelly has still to spread
/// to, which the jelly's goal counts.
int RecordSquares(const CellMatrix& grid, LevelData& level) {
  // The fixed counts lie in a grid of their own beside the squares. It takes its size from
  // `cellDatas`, which the caller must have sized to the board first.
  nrbf::Grid<int> fixed_counts(level.cellDatas.columns, level.cellDatas.rows);
  int bare = 0;
  for (const Cell* square : grid.cells()) {
    const auto [x, y] = std::pair(square->coordinate.x, square->coordinate.y);
    CellData& data = level.cellDatas.at(x, y);
    // A square has one type in the file though it has three flags on the board, so the order
    // decides: an inactive square is a hole whatever else is set, and a mask wins over a
    // generator.
    data.type = !square->active     ? CellData::kHole
                : square->mask      ? CellData::kPassThrough
                : square->generator ? CellData::kGenerator
                                    : CellData::kNormal;
    data.generatorData = {square->fixedGenerateType, square->isFixedGenerate, square->isfixedTargetCount};
    // A square with an empty drop list gets no script at all, and a script with no forms leaves
    // `form` unset, so the record tells "none" apart from an empty list.
    if (!square->generateList.empty()) {
      GenerateListData script{.list = square->generateList, .loop = square->loop, .once = square->once};
      if (!square->generateForm.empty()) script.form = square->generateForm;
      data.generateListData = std::move(script);
    }
    // An endless drop is stored as none.
    fixed_counts.at(x, y) = square->originFixedCount == Cell::kEndless ? 0 : square->originFixedCount;
    const Block* under = square->bottom;
    const auto* jelly = under ? dynamic_cast<const JellyBlock*>(under) : nullptr;
    // Counts playable squares that have nothing below or only an unspread jelly. With 20 playable
    // squares, 12 of them under spread jelly and 3 over another under-layer, the result is 5.
    if (square->IsPlayable() && (!under || (jelly && !jelly->IsSpread()))) ++bare;
  }
  level.cellFixedCounts = std::move(fixed_counts);
  return bare;
}

// Appends to `level.collects`, which must be empty on entry. The row index of a goal is its id,
// and only rows that are showing count.
void RecordGoals(const GameEditor& editor, const CellMatrix& grid, int bare, LevelData& level) {
  const Editor_CollectTarget& goals = *editor.editor_CollectTarget;
  for (int id = 0; id < std::ssize(goals.images); ++id) {
    // The jelly's goal is counted from the board, below.
    if (id == kJelly || !goals.images[id]->object().IsActive()) continue;
    const int count = NumberIn(goals.inputTexts[id]);
    // A goal of 0 is dropped, except for coins, where an active row showing 0 is kept as a goal in
    // its own right.
    if (count > 0 || (id == Editor_CollectTarget::kCoins && count == 0))
      level.collects.push_back({id, count});
  }
  // One jelly anywhere below the squares is enough to make this a jelly level. Its goal is then
  // written even when `bare` is 0.
  const bool jelly_level = std::ranges::any_of(grid.cells(), [](const Cell* square) {
    return square->bottom && square->bottom->id == BlockType::nianye;
  });
  if (jelly_level) level.collects.push_back({kJelly, bare});
  // The goals keep the order of the file that was loaded, which is the goal panel's; new ones follow.
  if (const auto& loaded = editor.loadData) {
    // The position of the goal in the loaded file, or the length of that list when it was not
    // there, which puts new goals behind all the old ones.
    const auto place = [&loaded](const CollectData& goal) {
      return std::ranges::find(loaded->collects, goal.id, &CollectData::id) - loaded->collects.begin();
    };
    // The sort has to be stable because new goals all share one place and must keep their row
    // order. With 5, 2 in the file and 2, 5, 7 gathered here, the places are 1, 0, 2 and the
    // result is 5, 2, 7.
    std::ranges::stable_sort(level.collects, {}, place);
  }
}

void RecordDropsAndBuildings(const GameEditor& editor, LevelData& level) {
  std::vector<FallData> drops;
  for (const Ref<Editor_Generate_List_Item>& item : editor.editor_Generate_List->items) {
    const int weight = NumberIn(item->proText);
    if (item->object().IsActive() && weight > 0) drops.push_back({item->id, weight});
  }
  // With no active row above 0 the list stays unset rather than empty; `LoadLevelData` then adds
  // no rows.
  if (!drops.empty()) level.fallDatas = std::move(drops);

  std::vector<BuildData> buildings;
  // A building's strength is its kind's; one that stands where it was loaded keeps the number of its file.
  const auto loaded_hp = [&editor](const BaseBuild& building) {
    const LevelData* loaded = editor.loadData.get();
    if (!loaded || !loaded->builds) return building.sethp;
    // Both id and place must match. A building that was moved, or one of another kind on the same
    // spot, takes the strength of its kind.
    const auto same = std::ranges::find_if(*loaded->builds, [&building](const BuildData& record) {
      return record.id == building.id && Vec2i{record.x, record.y} == building.coordinate;
    });
    return same != loaded->builds->end() ? same->hp : building.sethp;
  };
  for (const Ref<BaseBuild>& building : editor.builds) {
    if (building)
      buildings.push_back(
          {building->id, loaded_hp(*building), building->coordinate.x, building->coordinate.y});
  }
  LogInfo("建筑数量 {}", buildings.size());
  // The flag and the list go together: without buildings the flag is false and `builds` stays
  // unset.
  level.buildLevel = !buildings.empty();
  if (level.buildLevel) level.builds = std::move(buildings);
}

}  // namespace

// Needs a board, since `cellMatrix` is dereferenced untested; `SaveClick` checks for it. `size`
// must be the size of that board, because the grid made from it is indexed by the squares'
// coordinates.
LevelData GameEditor::BuildLevelData() {
  LevelData level;
  level.x = size.x;
  level.y = size.y;
  level.cellDatas = nrbf::Grid<CellData>(size.x, size.y);
  const CellMatrix& grid = *board.cellMatrix;
  // Has to run before `RecordGoals`, which needs the count of bare squares for the jelly's goal.
  const int bare = RecordSquares(grid, level);
  PieceRecords records = RecordsOf(grid);
  level.blockData = std::move(records.pieces);
  level.topData = std::move(records.covers);
  level.bottomData = std::move(records.unders);

  level.controls = Positive(NumberIn(controlCount));
  for (std::size_t at = 0; at < oldlist.size(); ++at) {
    const int shown = NumberIn(oldlist[at]);
    // A weight below 1 shows its default on loading; left as it showed, it is saved as it was loaded, or a
    // level loaded and saved unchanged would not be the same file.
    const int loaded = loadData ? (*loadData).*kLegacyWeights[at] : 0;
    // A file with `oldskillt` 0 shows 60. If 60 still stands there, 0 is saved; if it was changed
    // to 70, 70 is saved. A file that itself holds 60 fails the test `loaded < 1` and saves the 60
    // shown.
    const bool left_as_loaded = loadData && loaded < 1 && shown == kLegacyDefaults[at];
    level.*kLegacyWeights[at] = left_as_loaded ? loaded : shown;
  }
  level.levelTime = std::max(FloatIn(setGameTime), 0.f);
  RecordGoals(*this, grid, bare, level);
  for (const auto& [field, value, is_weight] : kNumbers) {
    const int number = NumberIn(this->*field);
    level.*value = is_weight ? Positive(number) : number;
  }
  RecordDropsAndBuildings(*this, level);
  return level;
}

// Builds the record, has it checked, reads the number and only then writes. Each failure logs its
// reason and returns, so nothing reaches the disk before every test has passed.
void GameEditor::SaveLevelData() {
  const LevelData level = BuildLevelData();
  // Only the returned text stops the save, and an empty one means that it may go on. Warnings
  // arrive through the callback, which shows them and does nothing more.
  const std::string refusal =
      SaveDetection(level, onBuild && onBuild->IsOn(), [this](const std::string& warning) {
        if (warningPanel) warningPanel->Show(warning);
      });
  if (!refusal.empty()) {
    Editor_Logs::Log("无法保存," + refusal, Editor_Logs::failure);
    return;
  }
  // The file is chosen by the number in the field, not by the member `level`, so a level can be
  // saved under another number.
  const int number = NumberIn(setLevel);
  if (number < 1) {
    Editor_Logs::Log("无效的参数", Editor_Logs::failure);
    return;
  }
  try {
    level_folder::Write(number, level);
  } catch (const std::exception& error) {
    Editor_Logs::Log(fmt::format("保存失败: {}", error.what()), Editor_Logs::failure);
    return;
  }
  Editor_Logs::Log("保存成功", Editor_Logs::successful);
  // Loading the file again makes `loadData` the record just written, which the next save compares
  // its legacy weights, goal order and building strengths with. `ApplyLevel` also moves `level` to
  // the number saved.
  if (!fixCollectNumbering) ApplyLevel();
}

// Reads the file of `level` and fills the fields, goals and drop rows from it; the squares are
// left to `LoadClick`. Null means that there is no such file, and an exception from `Read` passes
// through to the caller.
std::shared_ptr<LevelData> GameEditor::LoadLevelData() {
  std::optional<LevelData> read = level_folder::Read(level);
  if (!read) return nullptr;
  auto record = std::make_shared<LevelData>(std::move(*read));
  const LevelData& data = *record;
  LoadColours(board, data);
  if (data.x > 0 && data.y > 0) {
    Show(setWidth, data.x);
    Show(setHeight, data.y);
  }
  // A level without a move count leaves the field blank, and the board keeps the controls it had.
  if (data.controls >= 1) {
    Show(controlCount, data.controls);
    board.SetControls(data.controls);
  } else {
    controlCount->SetText("");
  }
  for (std::size_t at = 0; at < oldlist.size(); ++at) {
    const int weight = data.*kLegacyWeights[at];
    // The default shown here must be the one that `BuildLevelData` compares with, or an untouched
    // weight would be saved as a new value.
    Show(oldlist[at], weight < 1 ? kLegacyDefaults[at] : weight);
  }
  setGameTime->SetText(fmt::format("{}", data.levelTime));
  for (const auto& [field, value, is_weight] : kNumbers) Show(this->*field, data.*value);

  Editor_CollectTarget& goals = *editor_CollectTarget;
  // Every row is hidden first, since `RecordGoals` takes each row that shows for a goal and would
  // otherwise pick up those of the level before.
  for (const Ref<Sprite>& image : goals.images) image->object().SetActive(false);
  for (const CollectData& goal : data.collects) {
    // The id is used as an index into the rows, so one outside them is passed over.
    if (goal.id < 0 || goal.id >= std::ssize(goals.images)) continue;
    goals.ShowRow(goal.id);
    Show(goals.inputTexts[goal.id], goal.count);
  }
  goals.Arrange();
  board.collectionNode->SetTarget(data.collects);

  LoadDropList(board, data);
  memoryPIDs = board.probabilityIDs;
  memoryPIDLength = std::ssize(memoryPIDs);
  for (const FallData& drop : data.fallDatas.value_or(std::vector<FallData>())) {
    if (FindKind(drop.id)) editor_Generate_List->AddID(drop.id, drop.pro, PictureOfKind(drop.id));
  }
  Editor_Logs::Log("加载成功", Editor_Logs::successful);
  return record;
}

// Loads `level` and rebuilds the board from it: fields and goals first, then squares, pieces,
// jelly and buildings, each of which needs what came before it.
void GameEditor::LoadClick() {
  for (Toggle* toggle : {showTop.get(), showBottom.get(), showBlock.get()}) toggle->SetOnSilently(true);
  ShowToggleChange();
  Show(setLevel, level);
  if (play) {
    Editor_Logs::Log("游戏中无法加载", Editor_Logs::failure);
    return;
  }
  // The rows are reset before the load because `LoadLevelData` fills them; the other way round the
  // new counts would be lost.
  editor_CollectTarget->ResetTextCount();
  editor_Generate_List->ResetTextCount();
  std::shared_ptr<LevelData> record;
  try {
    record = LoadLevelData();
  } catch (const std::exception& error) {
    // A damaged file ends the load here, before `board.leveldata`, `loadData` or the squares have
    // been touched.
    Editor_Logs::Log(fmt::format("关卡文件已损坏: {}", error.what()), Editor_Logs::failure);
    return;
  }
  board.leveldata = record;
  if (!record) {
    Editor_Logs::Log("无关卡数据", Editor_Logs::failure);
    return;
  }
  loadData = record;
  // The old board is taken down before the size is tested, so by the time a bad size is refused it
  // is already gone.
  if (board.cellMatrix) {
    Clear();
    DestroyBoard();
  }
  const LevelData& data = *record;
  if (!HasPlayableSize(data)) {
    Editor_Logs::Log("无效参数,应在(1~9,1~11)之间", Editor_Logs::failure);
    return;
  }
  LoadCells(board, data);
  size = {data.x, data.y};
  // Indexed by column and then row, and sized before the loop below marks the squares.
  editorGrids.assign(size.x, std::vector<Ref<EditorGrid>>(size.y));
  for (Cell* square : board.cellMatrix->cells()) {
    square->SetEnabled(false);
    EditorGrid& editor_square = MarkSquare(*square);
    const CellData& cell = data.cellDatas.at(square->coordinate.x, square->coordinate.y);
    // Only a generator with a script or a fixed drop of its own is marked as local; a plain
    // generator is not.
    editor_square.LocalGenerate(cell.type == CellData::kGenerator &&
                                (cell.generateListData || cell.generatorData.fixedGenerate));
    editor_square.SetType(cell.type);
  }
  for (const auto* records : {&data.blockData, &data.bottomData, &data.topData}) {
    for (const BlockDtat& piece : *records) {
      Cell* square = board.cellMatrix->Find({piece.x, piece.y});
      // An id unknown to the board gives a negative index. Such a piece, or one off the board or
      // without room, is logged and left out while the rest of the level still loads.
      const int index = board.IndexOf(piece.id);
      if (!square || index < 0 || !CreateBlock(*square, index, piece.form, piece.w, piece.h, piece.l))
        LogInfo("piece {} does not fit at {},{}", piece.id, piece.x, piece.y);
    }
  }
  // Runs after the records because they hold no unspread jelly; this step lays it.
  LoadJelly(board, data);
  // Comes after `LoadJelly`, so that the under-layers which that step laid are switched off as
  // well.
  for (Cell* square : board.cellMatrix->cells()) {
    if (square->bottom) square->bottom->SetEnabled(false);
  }
  board.collectionNode->RealGenerateCount();
  LoadBuildings(data);
  editor_CollectTarget->BlockChange();
  SetPlayInteractable(true);
}

// Takes the number from the field, raising anything below 1 to 1, and writes it back so that
// label, field and `level` agree.
void GameEditor::ApplyLevel() {
  if (play) {
    Editor_Logs::Log("游戏中无法应用", Editor_Logs::failure);
    return;
  }
  level = std::max(NumberIn(setLevel), 1);
  SetLevelText(level);
  LoadClick();
}

// Play is stopped first because `LoadClick` refuses to load while a game is running.
void GameEditor::LastLevel(int n) {
  if (play) Stop();
  if (level == 1) {
    Editor_Logs::Log("已经是第一关", Editor_Logs::failure);
    return;
  }
  level -= n;
  SetLevelText(level);
  LoadClick();
}

void GameEditor::NextLevel(int n, bool automatic) {
  if (play) Stop();
  level += n;
  SetLevelText(level);
  LoadClick();
  if (automatic) Play();
}

// Gives the five colours equal weights and turns coins and eggs off. Only the fields change; the
// record takes the numbers at the next save.
void GameEditor::DefaultGenerte() {
  for (TextInput* field : {redPro.get(), greenPro.get(), bluePro.get(), yellowPro.get(), purplePro.get()})
    field->SetText("1");
  coinPro->SetText("0");
  eggPro->SetText("0");
}

// The way in for a save, also from the S key in `Paint`. The test for a board is what lets
// `BuildLevelData` dereference it.
void GameEditor::SaveClick() {
  if (play) {
    Editor_Logs::Log("游戏中无法保存", Editor_Logs::failure);
    return;
  }
  if (!board.cellMatrix) {
    Editor_Logs::Log("没有数据，无法保存", Editor_Logs::failure);
    return;
  }
  SaveLevelData();
}

}  // namespace tilva
