#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/pieces/block_type.h"
#include "board/records/level_data.h"
#include "board/seams.h"
#include "engine/core/math.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
namespace legacy {
class LevelManager;
}
namespace legacy_keys {
struct ObjectKey;
}

class BaseBuild;
class Block;
class Button;
class Cell;
class Developer;
class EditorBuildMapGrid;
class EditorGrid;
class Editor_BlockOpitions;
class Editor_CellOptions;
class Editor_Cell_Generate_Card;
class Editor_CollectTarget;
class Editor_Generate_AddCard;
class Editor_Generate_List;
class Editor_Save_Warning;
class Editor_SelectBlock;
class Label;
class TextInput;
class Toggle;

/// The level editor's controller. It paints on the live board, turns it into a level record and back, checks
/// and saves that record, and lets the maker play it on the spot.
class GameEditor final : public BoardEditor, public legacy::LevelPart<GameEditor> {
 public:
  /// The last editor made; it counts as absent once its scene has gone.
  static inline Ref<GameEditor> gameEditor;

  static constexpr int kMaxWidth = kMaxColumns;
  static constexpr int kMaxHeight = kMaxRows;

  explicit GameEditor(Developer& board);

  bool IsTestPlaying() const override { return play; }
  void LogFailure(std::string_view message) override;

  // Brushes and pointer (the palettes and the squares call these).

  void CellBrushClick(int id);
  void BlockBrushClick(int template_index);
  void SetBlockOptions(int option);
  void SetBuildBrushID(int id);
  void SetInGrid(EditorGrid* square);
  void SetInBuildMapGrid(EditorBuildMapGrid* square);
  void ShowToggleChange();
  void HideEditorGrids(bool shown);
  void clickgoGame();

  // The batch scan's panel.

  void D_Panel();
  void D_ClosePanel();
  void D_Play();
  void D_Stop();

  // Size, clearing and filling (board_making.cpp).

  void ApplySize();
  void Clear();
  void ClearBlock();
  void ClearNoBlock();
  void AutoFill();
  void AutoFillNoBlock();
  /// The colour to put into `square` in place of `preferred` (template indexes), or -1.
  int NoEliminate(const Cell& square, int preferred, int id) const;
  int NoEliminate2(const Cell& square, int preferred) const;
  void AutoFill2(const LevelData* level);

  // Placement (editor_placement.cpp).

  /// The record placement, as the editor places: from pools, without updates, a lamp's colour from `form`.
  Block* CreateBlock(Cell& square, int template_index, int form, int w, int h, int l);
  /// The brush: `Developer::editorSelectedId` with the brush's fields.
  Block* CreateBlock(Cell& square);
  void CreateEditor2(int columns, int rows);
  void OnBuildChange();
  /// Buildings of a loaded record.
  void LoadBuildings(const LevelData& level);
  void PlaceBuildingAt(EditorBuildMapGrid& square);
  void RemoveBuildingAt(EditorBuildMapGrid& square);

  // Records (level_records.cpp).

  void MemoryData();
  /// The record of the board and the fields, as a save would write it.
  LevelData BuildLevelData();
  void SaveLevelData();
  /// Of level `level`; none when it has no file. Fills the fields and the board's drop settings.
  std::shared_ptr<LevelData> LoadLevelData();
  void LoadClick();
  void ApplyLevel();
  void LastLevel(int n);
  void NextLevel(int n, bool automatic = false);
  void DefaultGenerte();
  void SaveClick();

  // Test play (test_play.cpp).

  void Play();
  void PlayGame();
  void Stop();
  void ClickGetSkillBlockButton(int n);

  // Batch tools (batch_tools.cpp).

  void Fix() { fixCollectNumbering = !fixCollectNumbering; }
  void ToOne() { toone = true; }
  void SafetyDetection();

  // The importer of old-format levels (legacy_import.cpp).

  int getlevelinput();
  void setLevelinput(int lv);
  void clicktestinput();
  void clicktestinputzuo(int count);
  void clicktestinputyou(int count);
  void loadfile(int lv);
  /// The import of old-format level `n`, without the half second that the buttons wait first.
  void ImportLegacyLevel(int n);

  // State.

  Developer& board;
  Vec2i size{0, 0};
  int editorSelectedId = 0;
  int blockOptionsId = 0;
  bool useBlockBrush = false;
  /// [column][row].
  std::vector<std::vector<Ref<EditorGrid>>> editorGrids;
  Ref<EditorGrid> inGrid;
  Ref<EditorBuildMapGrid> inBuildMapGrid;
  bool play = false;
  std::vector<BlockDtat> memoryBlockData;
  std::vector<BlockDtat> memoryTopData;
  std::vector<BlockDtat> memoryBottomData;
  int level = 1;
  /// Null until a level has been loaded.
  std::shared_ptr<const LevelData> loadData;
  std::vector<int> memoryPIDs;
  int memoryPIDLength = 0;
  std::vector<int> notCollects{
      IdOf(BlockType::airplane),    IdOf(BlockType::rocket),        IdOf(BlockType::bomb),
      IdOf(BlockType::colorball),   IdOf(BlockType::redcurtain),    IdOf(BlockType::greencurtain),
      IdOf(BlockType::bluecurtain), IdOf(BlockType::yellowcurtain), IdOf(BlockType::hat),
      IdOf(BlockType::drillred),    IdOf(BlockType::drillgreen),    IdOf(BlockType::drillblue),
      IdOf(BlockType::drillyellow), IdOf(BlockType::drillpurple),   IdOf(BlockType::chain),
      IdOf(BlockType::pouch),       IdOf(BlockType::pumpkin_jar),   IdOf(BlockType::grow_flowers),
      IdOf(BlockType::nianye)};
  std::vector<int> isPotion{IdOf(BlockType::soloredpotion), IdOf(BlockType::sologreenpotion),
                            IdOf(BlockType::solobluepotion), IdOf(BlockType::soloyellowpotion),
                            IdOf(BlockType::solopurplepotion)};
  std::vector<int> isColorWood{IdOf(BlockType::redwood), IdOf(BlockType::greenwood),
                               IdOf(BlockType::bluewood), IdOf(BlockType::yellowwood),
                               IdOf(BlockType::purplewood)};
  bool safetyDetectioning = false;
  bool d_play = false;
  int d_level = 1;
  float d_time = 0.1f;
  float d_timer = 0;
  bool toone = false;
  int tooneLevel = 1;
  bool fixCollectNumbering = false;
  float fixtime = 0.01f;
  /// [column][row] of the building map.
  std::vector<std::vector<Ref<EditorBuildMapGrid>>> editorGridsBuildMap;
  std::vector<Ref<BaseBuild>> builds;
  std::vector<Ref<EditorBuildMapGrid>> buildGrids;
  int buildBrushID = 0;
  int myheight = 0;

  // The scene's fields, toggles, buttons and panels.

  Ref<TextInput> setWidth, setHeight, setLevel;
  Ref<Label> currentLevelText;
  Ref<TextInput> redPro, greenPro, bluePro, yellowPro, purplePro, coinPro, eggPro;
  Ref<TextInput> skillPro, clearPro, airPro, rocHPro, rocVPro, bombPro, ballPro;
  Ref<TextInput> controlCount, setGameTime, k_Text, n_Text, x_Text, p1_Text, p2_Text, lastCountText;
  std::array<Ref<TextInput>, 8> oldlist;
  Ref<TextInput> setEasyCountText, currentTotalCountText;
  Ref<TextInput> blockLength, blockSizeX, blockSizeY;
  Ref<Toggle> showTop, showBottom, showBlock;
  Ref<Toggle> canEditBlock, detectionMask, generateDetection, onBuild;
  Ref<Button> playButton, stopButton;
  Ref<Object> editorNode;
  Ref<Object> gridBrushs, back, skillNode, getSkillBlockNode, safetyDetection, buildBursh;
  Ref<Editor_CollectTarget> editor_CollectTarget;
  Ref<Editor_Generate_List> editor_Generate_List;
  Ref<Editor_Generate_AddCard> editor_Generate_AddCard;
  Ref<Editor_Cell_Generate_Card> editor_Cell_Generate_Card;
  Ref<Editor_BlockOpitions> editor_BlockOpitions;
  Ref<Editor_SelectBlock> blockSelection;
  Ref<Editor_CellOptions> editor_CellOptions;
  Ref<Editor_Save_Warning> warningPanel;
  Ref<TextInput> d_level_text;
  Ref<Label> fixLevelText;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // The per-frame branches.
  void RepairStep();
  void ClampStep();
  void Paint();
  void PaintCell(Cell& square, EditorGrid& grid);
  void EraseCell(Cell& square, EditorGrid& grid);
  bool ErasePiece(Cell& square);
  /// A square that is a hole or passed through keeps no piece of its own; true when one went.
  bool ClearUnplayable(Cell& square);

  // The importer's steps, on the level that the reader holds.
  void ImportFields(const legacy::LevelManager& reader);
  void ImportGoals(const legacy::LevelManager& reader);
  void ImportSquares(int width, int height);
  void ImportPieces(int width, int height);
  /// `special` is the number of the cell's third field, which makes a special piece of it.
  void ImportPiece(Vec2i at, const legacy_keys::ObjectKey& key, const std::string& anchor, int special,
                   int width);
  void ImportLayers(int width, int height);
  /// Places a piece of kind `id` from `at`; `last` takes the last of the palette's pieces of that kind.
  void PlaceImported(Vec2i at, int id, int form, Vec2i size, int length, bool last);

  /// Logs why the board cannot be cleared now, if it cannot.
  bool RefusesClearing() const;
  /// Destroys the grid and its squares of the size that was applied last.
  void DestroyBoard();
  /// A new grid of `columns` by `rows` with a square over each cell.
  void CreateBoard(int columns, int rows);
  /// The editor's square over `square`, kept in `editorGrids`.
  EditorGrid& MarkSquare(const Cell& square);
  void SetPlayInteractable(bool interactable);
  void SetLevelText(int number);
  /// The import sequence, which waits half a second first.
  Sequence LoadLevel(int n);

  /// Logs once in a test play that its goals are met, or that its moves are spent.
  void TellEndOfPlay();
  bool playEndTold_ = false;

  /// The lists of each cell while test play runs, which play may use up.
  std::vector<std::pair<std::vector<int>, std::vector<int>>> memoryLists_;
};

/// The number in a field; 0 when it holds none.
int NumberIn(const TextInput* field);
/// The field shows `number`.
void Show(TextInput* field, int number);

}  // namespace tilva
