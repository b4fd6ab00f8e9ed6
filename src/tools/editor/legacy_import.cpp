// Rebuilding an old-format level on the editor's board, through the older engine's reader.

#include <algorithm>
#include <optional>
#include <set>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/piece_kind.h"
#include "engine/core/log.h"
#include "engine/draw/label.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/legacy_level.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/legacy_keys.h"

namespace tilva {
namespace {

using Reader = legacy::LevelManager;
using namespace legacy_keys;

constexpr char kLevelKey[] = "tilvaeditinputtextlv";
constexpr float kImportWait = 0.5f;
constexpr int kCurtainlessAnchor = 3;
constexpr int kLampAnchor = 7;

bool Has(std::string_view key, std::string_view part) { return key.find(part) != key.npos; }

/// A weight of 10 or more keeps its leading digit.
int LeadingDigit(int value) {
  while (value >= 10) value /= 10;
  return value;
}

/// "@" is none; any other text that is no number stops the import.
struct NotANumber {
  std::string text;
};

int Number(const std::string& text) {
  if (text == "@") return 0;
  const auto number = TryParseInt<int>(text);
  if (!number) throw NotANumber{text};
  return *number;
}

/// The special piece, 1 to 4, that a cell's third field makes of it, or 0. Only the digits themselves do.
int SpecialOf(const std::string& field) {
  if (Number(field) <= 0) return 0;
  return field.size() == 1 && field[0] >= '1' && field[0] <= '4' ? field[0] - '0' : 0;
}

/// A layer of an old-format level: the reader's key of a cell there, how its text reads, and its name in the
/// log.
struct ImportedLayer {
  std::string (Reader::*key)(int row, int column) const;
  LayerKey (*read)(std::string_view key);
  std::string_view name;
};

constexpr ImportedLayer kImportedLayers[] = {
    {&Reader::GetDownKey_0, ReadUnderKey, "底层"},
    {&Reader::GetTopKey_0, ReadCoverKey, "盖层"},
};

/// The piece that the text of a cell of `layer` places, or none. A key that comes otherwise than it stands
/// is told once, by `told`.
std::optional<LayerKey> LayerToPlace(const Developer& board, const ImportedLayer& layer,
                                     const std::string& text, std::set<std::string>& told) {
  if (text.empty() || text == "N") return std::nullopt;
  const LayerKey key = layer.read(text);
  if (!key.known || !board.KindOf(IdOf(key.kind))) {
    if (told.insert(text).second)
      Editor_Logs::Log(fmt::format("{} {} 没有对应的方块，未导入", layer.name, text), Editor_Logs::failure);
    return std::nullopt;
  }
  if (key.stages > 0 && told.insert(text).second) {
    Editor_Logs::Log(
        fmt::format("{} {} 有 {} 层，导入为 {} 层", layer.name, text, key.stages, std::max(key.form, 1)),
        Editor_Logs::orange);
  }
  return key;
}

}  // namespace

int GameEditor::getlevelinput() {
  if (setLevel->text().empty()) setLevel->SetText("1");
  const int lv = NumberIn(setLevel);
  setLevelinput(lv);
  return lv;
}

void GameEditor::setLevelinput(int lv) {
  services().store.SetInt(kLevelKey, lv);
  Show(setLevel, lv);
}

void GameEditor::clicktestinput() {
  const int n = getlevelinput();
  loadfile(n);
  setLevelinput(n);
}

void GameEditor::clicktestinputzuo(int count) {
  int lv = getlevelinput() - count;
  if (lv < 2) lv = 1;
  setLevelinput(lv);
  loadfile(lv);
}

void GameEditor::clicktestinputyou(int count) {
  const int lv = getlevelinput() + count;
  Show(setLevel, lv);
  loadfile(lv);
}

void GameEditor::loadfile(int lv) { StartSequence(LoadLevel(lv)); }

Sequence GameEditor::LoadLevel(int n) {
  co_await Seconds(kImportWait);
  ImportLegacyLevel(n);
}

void GameEditor::ImportLegacyLevel(int n) {
  Reader* reader = ownLevel().levelManager;
  if (!reader) {
    LogWarning("there is no reader of old-format levels in this scene");
    return;
  }
  try {
    reader->LoadLevelData(n);
  } catch (const std::exception& error) {
    // The maker looks at the editor's log, where a level that did not come says so as the other loads do,
    // and why.
    LogWarning("{}", error.what());
    Editor_Logs::Log(fmt::format("无关卡数据: {}", error.what()), Editor_Logs::failure);
    return;
  }
  level = n;
  SetLevelText(n);
  for (Toggle* toggle : {showTop.get(), showBottom.get(), showBlock.get()}) toggle->SetOnSilently(true);
  ShowToggleChange();
  board.generateIDs.clear();

  const int width = reader->GribVisibleSize.width;
  const int height = reader->GribVisibleSize.height;
  myheight = height;
  ImportFields(*reader);
  ImportGoals(*reader);

  if (board.cellMatrix) {
    Clear();
    DestroyBoard();
  }
  if (width < 1 || width > kMaxWidth || height < 1 || height > kMaxHeight) return;
  CreateBoard(width, height);
  ImportSquares(width, height);
  try {
    ImportPieces(width, height);
  } catch (const NotANumber& stop) {
    LogWarning("old-format level {}: \"{}\" is not a number; the import stops there", n, stop.text);
    return;
  }
  ImportLayers(width, height);
  editor_CollectTarget->BlockChange();
  SetPlayInteractable(true);
}

void GameEditor::ImportFields(const legacy::LevelManager& reader) {
  Show(setWidth, reader.GribVisibleSize.width);
  Show(setHeight, reader.GribVisibleSize.height);
  Show(controlCount, reader.moveStep);
  board.SetControls(reader.moveStep);

  Show(oldlist[6], reader.gamend);
  Show(oldlist[7], reader.crush3);
  constexpr std::pair<std::string_view, int> kSkillKeys[] = {{"X", 0}, {"H", 1}, {"V", 2},
                                                             {"T", 3}, {"C", 4}, {"S", 5}};
  for (const legacy::LevelObject& weight : reader.gemSpawnChanceSkill) {
    const auto slot =
        std::ranges::find(kSkillKeys, std::string_view(weight.key), &std::pair<std::string_view, int>::first);
    if (slot != std::end(kSkillKeys)) Show(oldlist[slot->second], weight.value);
  }
  setGameTime->SetText("0");
  // The weights' letters go in the order of the colour fields, not of the piece keys, where "B" is yellow.
  const std::pair<std::string_view, TextInput*> kColourKeys[] = {
      {"A", redPro}, {"B", greenPro}, {"C", bluePro}, {"D", yellowPro}, {"E", purplePro}};
  for (TextInput* field : {redPro.get(), greenPro.get(), bluePro.get(), yellowPro.get(), purplePro.get(),
                           coinPro.get(), eggPro.get()})
    field->SetText("0");
  for (const legacy::LevelObject& weight : reader.gemSpawnChance) {
    const auto colour = std::ranges::find(kColourKeys, std::string_view(weight.key),
                                          &std::pair<std::string_view, TextInput*>::first);
    if (colour != std::end(kColourKeys)) Show(colour->second, LeadingDigit(weight.value));
  }
}

void GameEditor::ImportGoals(const legacy::LevelManager& reader) {
  // The previous level's goals go, whatever this one has.
  Editor_CollectTarget& goals = *editor_CollectTarget;
  goals.HideAll();
  std::vector<CollectData> targets;
  for (const legacy::LevelObject& goal : reader.NewTarget) {
    const ObjectKey key = ReadObjectKey(goal.key);
    const int id = IdOf(key.kind);
    // A key that no row names would give the coins' id; it is none of ours.
    const bool ours = key.known && board.KindOf(id) && id < std::ssize(goals.images);
    if (!ours) {
      Editor_Logs::Log(fmt::format("目标 {} 没有对应的方块，未导入", goal.key), Editor_Logs::failure);
      continue;
    }
    goals.ShowRow(id);
    Show(goals.inputTexts[id], goal.value);
    targets.push_back({id, goal.value});
  }
  if (!Reader::checkNew() && reader.hasObjTarget) {
    // A level of one goal counts it off its board as it plays; the editor's goals are counts of pieces.
    Editor_Logs::Log(fmt::format("单一目标 {} 未导入，请设置收集目标", reader.ObjTarget_Queue.key),
                     Editor_Logs::failure);
  }
  goals.Arrange();
  board.collectionNode->SetTarget(targets);
}

void GameEditor::ImportSquares(int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Cell& square = board.cellMatrix->At({x, y});
      const int type =
          getdowntype(*ownLevel().levelManager, ownLevel().levelManager->GetfloorKey_0(y, x), y, x, height);
      switch (type) {
        case 0:
          square.SetActive(true);
          break;
        case 1:
          square.ActiveOrDeactivateGenerator(true);
          break;
        case 2:
          square.SetActive(false);
          break;
        default:
          square.SetMask(true);
          break;
      }
      editorGrids[x][y]->SetType(type);
    }
  }
  board.cellMatrix->UpdateCellImage();
}

void GameEditor::PlaceImported(Vec2i at, int id, int form, Vec2i size, int length, bool last) {
  int index = -1;
  for (int slot = 0; slot < std::ssize(board.blocks); ++slot) {
    if (board.blocks[slot]->id() != id) continue;
    index = slot;
    if (!last) break;
  }
  if (index >= 0) CreateBlock(board.cellMatrix->At(at), index, form, size.x, size.y, length);
}

void GameEditor::ImportPieces(int width, int height) {
  // Each key that has no piece of ours is told once.
  std::set<std::string> told;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const std::string k0 = ownLevel().levelManager->GetObjKey_0(r, c);
      const std::string k1 = ownLevel().levelManager->GetObjKey_1(r, c);
      const std::string k2 = ownLevel().levelManager->GetObjKey_2(r, c);
      if (Has(k0, "NSUO") || k0 == "@" || k0.empty() || k1 == "@") continue;
      const ObjectKey key = ReadObjectKey(k0);
      if (!key.known && told.insert(k0).second)
        Editor_Logs::Log(fmt::format("方块 {} 没有对应的方块，导入为金币", k0), Editor_Logs::failure);
      ImportPiece({c, r}, key, k1, Has(k0, "NWJJ") ? 0 : SpecialOf(k2), width);
    }
  }
}

void GameEditor::ImportPiece(Vec2i at, const ObjectKey& key, const std::string& anchor, int special,
                             int width) {
  const auto create = [&](BlockType kind, int form, Vec2i size = {1, 1}, int length = 0) {
    PlaceImported(at, IdOf(kind), form, size, length, true);
  };
  // The third field makes a special piece of it: 1 and 2 the rocket's two forms, 3 a bomb, 4 a propeller.
  constexpr BlockType kSpecials[] = {BlockType::rocket, BlockType::rocket, BlockType::bomb,
                                     BlockType::airplane};
  if (special > 0) {
    create(kSpecials[special - 1], special <= 2 ? special == 2 : key.form);
    return;
  }
  switch (key.shape) {
    case KeyShape::kLarge:
      if (Number(anchor) == kCurtainlessAnchor) create(key.kind, key.form, {2, 2});
      break;
    case KeyShape::kLamp:
      if (Number(anchor) == kLampAnchor)
        for (const int stage : key.forms) create(key.kind, stage);
      break;
    case KeyShape::kIceHead:
      for (const int direction : key.forms)
        create(key.kind, direction, {1, 1},
               geticelen(*ownLevel().levelManager, direction, at.y, at.x, width, myheight));
      break;
    case KeyShape::kPipeHead:
      for (const int direction : key.forms)
        create(key.kind, direction, {1, 1},
               geticelenmax(*ownLevel().levelManager, direction, at.y, at.x, width, myheight));
      break;
    case KeyShape::kSingle:
      for (const int form : key.forms) create(key.kind, form);
      break;
  }
}

void GameEditor::ImportLayers(int width, int height) {
  const Reader& reader = *ownLevel().levelManager;
  // Each key that comes otherwise than it stands is told once.
  std::set<std::string> told;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      for (const ImportedLayer& layer : kImportedLayers) {
        const std::string text = (reader.*layer.key)(r, c);
        if (const std::optional<LayerKey> key = LayerToPlace(board, layer, text, told))
          PlaceImported({c, r}, IdOf(key->kind), key->form, {1, 1}, 0, false);
      }
    }
  }
}

}  // namespace tilva
