// Rebuilding an old-format level on the editor's board, through the older engine's reader.

#include <algorithm>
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
constexpr int kRocket = 11;
constexpr int kChain = 62;
constexpr std::string_view kCoinsKey = "NGB";
/// The kinds of two squares by two, placed from their anchor.
constexpr int kLarge[] = {8, 15, 22, 23, 45, 47, 65, 68, 72};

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

bool IsLayer(const PieceKind* kind, PieceFamily family) { return kind && kind->family == family; }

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
  Reader* reader = Reader::instance;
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
  Show(setWidth, width);
  Show(setHeight, height);
  Show(controlCount, reader->moveStep);
  board.SetControls(reader->moveStep);

  Show(oldlist[6], reader->gamend);
  Show(oldlist[7], reader->crush3);
  constexpr std::pair<std::string_view, int> kSkillKeys[] = {{"X", 0}, {"H", 1}, {"V", 2},
                                                             {"T", 3}, {"C", 4}, {"S", 5}};
  for (const legacy::LevelObject& weight : reader->gemSpawnChanceSkill) {
    const auto slot =
        std::ranges::find(kSkillKeys, std::string_view(weight.key), &std::pair<std::string_view, int>::first);
    if (slot != std::end(kSkillKeys)) Show(oldlist[slot->second], weight.value);
  }
  setGameTime->SetText("0");
  // In the order of the piece keys, so that "B" drops the yellow pieces that it stands for.
  const std::pair<std::string_view, TextInput*> kColourKeys[] = {
      {"A", redPro}, {"B", yellowPro}, {"C", bluePro}, {"D", greenPro}, {"E", purplePro}};
  for (TextInput* field : {redPro.get(), greenPro.get(), bluePro.get(), yellowPro.get(), purplePro.get(),
                           coinPro.get(), eggPro.get()})
    field->SetText("0");
  for (const legacy::LevelObject& weight : reader->gemSpawnChance) {
    for (const auto& [key, field] : kColourKeys) {
      if (weight.key == key) Show(field, LeadingDigit(weight.value));
    }
  }

  // The previous level's goals go, whatever this one has.
  Editor_CollectTarget& goals = *editor_CollectTarget;
  goals.HideAll();
  std::vector<CollectData> targets;
  for (const legacy::LevelObject& goal : reader->NewTarget) {
    const int id = getidforKey(goal.key);
    // Only the coins' own key stands for the coins; any other key that gives their id is none of ours.
    const bool ours = (id != Editor_CollectTarget::kCoins || Has(goal.key, kCoinsKey)) && board.KindOf(id) &&
                      id < std::ssize(goals.images);
    if (!ours) {
      Editor_Logs::Log(fmt::format("目标 {} 没有对应的方块，未导入", goal.key), Editor_Logs::failure);
      continue;
    }
    goals.ShowRow(id);
    Show(goals.inputTexts[id], goal.value);
    targets.push_back({id, goal.value});
  }
  if (!Reader::checkNew() && reader->hasObjTarget) {
    // A level of one goal counts it off its board as it plays; the editor's goals are counts of pieces.
    Editor_Logs::Log(fmt::format("单一目标 {} 未导入，请设置收集目标", reader->ObjTarget_Queue.key),
                     Editor_Logs::failure);
  }
  goals.Arrange();
  board.collectionNode->SetTarget(targets);

  if (board.cellMatrix) {
    Clear();
    DestroyBoard();
  }
  if (width < 1 || width > kMaxWidth || height < 1 || height > kMaxHeight) return;
  CreateBoard(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Cell& square = board.cellMatrix->At({x, y});
      const int type = getdowntype(Reader::GetfloorKey_0(y, x), y, x, height);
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

  const auto place = [&](int x, int y, int id, int form, int w, int h, int l, bool last) {
    int index = -1;
    for (int at = 0; at < std::ssize(board.blocks); ++at) {
      if (board.blocks[at]->id() != id) continue;
      index = at;
      if (!last) break;
    }
    if (index >= 0) CreateBlock(board.cellMatrix->At({x, y}), index, form, w, h, l);
  };
  // Each key that has no piece of ours is told once.
  std::set<std::string> told;
  try {
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        const std::string k0 = Reader::GetObjKey_0(r, c);
        const std::string k1 = Reader::GetObjKey_1(r, c);
        const std::string k2 = Reader::GetObjKey_2(r, c);
        if (Has(k0, "NSUO") || k0 == "@" || k0.empty() || k1 == "@") continue;
        int id = getidforKey(k0);
        int f = getformforkey(k0);
        if (id == Editor_CollectTarget::kCoins && !Has(k0, kCoinsKey) && !told.contains(k0)) {
          told.insert(k0);
          Editor_Logs::Log(fmt::format("方块 {} 没有对应的方块，导入为金币", k0), Editor_Logs::failure);
        }
        if (!Has(k0, "NWJJ") && Number(k2) > 0) {
          if (k2 == "1" || k2 == "2") {
            id = kRocket;
            f = k2 == "2";
          } else if (k2 == "3") {
            id = 12;
          } else if (k2 == "4") {
            id = 10;
          }
        }
        const auto create = [&](int form, int w = 1, int h = 1, int l = 0) {
          place(c, r, id, form, w, h, l, true);
        };
        if (std::ranges::count(kLarge, id) > 0) {
          if (Number(k1) == kCurtainlessAnchor) create(f, 2, 2);
        } else if (id == 18) {
          for (int stage = 1; stage <= 3; ++stage) {
            if (k0 == fmt::format("NST{}", stage)) create(stage);
          }
        } else if (id >= 25 && id <= 29) {
          for (int stage = 1; stage <= 3; ++stage) {
            if (Has(k0, std::to_string(stage))) create(stage);
          }
        } else if (id == 30) {
          if (k0.size() == 4 && k0.starts_with("NDJ") && k0[3] >= '1' && k0[3] <= '4') {
            const int direction = geticelfx(k0);
            create(direction, 1, 1, geticelen(direction, r, c, width, myheight));
          }
        } else if (id == 55) {
          if (Number(k1) == kLampAnchor) {
            if (k0 == "NCD1") create(1);
            if (k0 == "NCD2") create(2);
            if (k0 == "NCD3" || k0 == "NCD4" || k0 == "NCD5") create(3);
          }
        } else if (id == 57) {
          if (k0.size() == 5 && k0.starts_with("NXDJ") && k0[4] >= '1' && k0[4] <= '4') {
            const int direction = geticemaxlfx(k0);
            create(direction, 1, 1, geticelenmax(direction, r, c, width, myheight));
          }
        } else if (id == 59) {
          if (k0 == "NHDJ1") create(1);
          if (k0 == "NHDJ2") create(0);
        } else {
          create(f);
        }
      }
    }
  } catch (const NotANumber& stop) {
    LogWarning("old-format level {}: \"{}\" is not a number; the import stops there", n, stop.text);
    return;
  }
  // A down key is an under-layer, and a top key a cover; what is not is no part of those layers.
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const std::string down = Reader::GetDownKey_0(r, c);
      if (!down.empty() && down != "N" && !Has(down, "NSUO")) {
        const int id = getidforKey(down);
        if (IsLayer(board.KindOf(id), PieceFamily::kUnderLayer))
          place(c, r, id, getformforkey(down), 1, 1, 0, false);
      }
      const std::string top = Reader::GetTopKey_0(r, c);
      if (!top.empty() && top != "N" && !Has(top, "NSUO")) {
        const int id = getidforKey(top);
        const int form = id == kChain ? (top == "NTS" ? 1 : 2) : getformforkey(top);
        if (IsLayer(board.KindOf(id), PieceFamily::kCover)) place(c, r, id, form, 1, 1, 0, false);
      }
    }
  }
  editor_CollectTarget->BlockChange();
  SetPlayInteractable(true);
}

}  // namespace tilva
