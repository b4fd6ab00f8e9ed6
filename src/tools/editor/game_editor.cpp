/*
 * Keeps the editor's brush and pointer state and decides what the editor does in each frame.
 * Palettes and squares call the setters, and buttons raise flags such as `play` or
 * `safetyDetectioning`; OnUpdate then runs the one job whose flag comes first, or painting when
 * none is set. The editor registers itself with the board and in `gameEditor` on creation, while
 * the widgets it refers to must be bound before OnStart.
 */
#include "tools/editor/game_editor.h"

#include <charconv>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/pieces/piece_kind.h"
#include "board/seams.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/player/configuration.h"
#include "foundation/scenes/transition.h"
#include "tools/editor/drop_lists.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/palettes.h"

namespace tilva {

// The whole text must be a number that fits an int: "-3" gives -3, while "", "-", "12a" and an
// overflowing number all give 0. Callers cannot tell a typed 0 from a bad entry, so they apply
// their own floor or test.
int NumberIn(const TextInput* field) {
  if (!field) return 0;
  const std::string& text = field->text();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

void Show(TextInput* field, int number) {
  if (field) field->SetText(std::to_string(number));
}

GameEditor::GameEditor(Developer& controller) : board(controller) {}

void GameEditor::OnCreate() {
  gameEditor = this;
  board.editor = this;
  Configuration::editor = true;
}

void GameEditor::OnStart() {
  SetPlayInteractable(false);
  stopButton->SetInteractable(false);
  ShowToggleChange();
  if (board.hint) board.hint->SetOn(false);
  // Hides the scan's panel at the start; `d_play` is still false, so the call is not refused.
  D_ClosePanel();
  Show(setLevel, services().store.GetInt("tilvaeditinputtextlv", 1));
}

void GameEditor::LogFailure(std::string_view message) { Editor_Logs::Log(message, Editor_Logs::failure); }

void GameEditor::CellBrushClick(int id) {
  useBlockBrush = false;
  editorSelectedId = id;
}

// Takes an index into `board.blocks`, and the options panel gets the kind's id instead. An index
// out of range still drops the old highlight but selects nothing.
void GameEditor::BlockBrushClick(int template_index) {
  useBlockBrush = true;
  if (editor_BlockOpitions) {
    editor_BlockOpitions->selectBlock->HideEdge();
    const auto catalogue = board.blocks;
    if (template_index >= 0 && template_index < std::ssize(catalogue))
      editor_BlockOpitions->SelectedBlock(catalogue[template_index]->id());
  }
  // An option belongs to the piece it was chosen for, so a new piece starts at option 0.
  blockOptionsId = 0;
  if (editor_Generate_AddCard) editor_Generate_AddCard->Set(template_index);
  if (editor_Cell_Generate_Card) editor_Cell_Generate_Card->Set(template_index);
}

// Choosing an option also switches back to the piece brush, in case a cell brush was picked in
// between.
void GameEditor::SetBlockOptions(int option) {
  blockOptionsId = option;
  if (editor_Cell_Generate_Card) editor_Cell_Generate_Card->SetForm(option);
  useBlockBrush = true;
}

void GameEditor::SetBuildBrushID(int id) {
  buildBrushID = id;
  LogInfo("building brush {}", id);
}

void GameEditor::SetInGrid(EditorGrid* square) { inGrid = square; }

void GameEditor::SetInBuildMapGrid(EditorBuildMapGrid* square) { inBuildMapGrid = square; }

void GameEditor::ShowToggleChange() {
  board.topTransform->SetActive(showTop->IsOn());
  board.bottomTransform->SetActive(showBottom->IsOn());
  board.normalTransform->SetActive(showBlock->IsOn());
}

// Despite the name, true shows the squares and false hides them.
void GameEditor::HideEditorGrids(bool shown) {
  for (const auto& column : editorGrids) {
    for (const Ref<EditorGrid>& square : column) {
      if (square) square->object().SetActive(shown);
    }
  }
}

void GameEditor::clickgoGame() { Transition::LoadLevel(SceneType::tilvamatch3, 1, {}, true); }

void GameEditor::D_Panel() {
  if (play) {
    Editor_Logs::Log("游戏中,无法进行检测!", Editor_Logs::failure);
    return;
  }
  Editor_Logs::Log("可以开始检测", Editor_Logs::blue);
  safetyDetection->SetActive(true);
}

// Refused while the scan runs, so D_Stop has to come first.
void GameEditor::D_ClosePanel() {
  if (d_play) {
    Editor_Logs::Log("请先停止检测", Editor_Logs::failure);
    return;
  }
  Editor_Logs::Log("关闭安全检测", Editor_Logs::blue);
  safetyDetectioning = false;
  safetyDetection->SetActive(false);
}

void GameEditor::D_Play() {
  const int typed = NumberIn(d_level_text);
  // An empty, zero or negative entry keeps the current `d_level`.
  if (typed > 0 && typed != d_level) d_level = typed;
  d_play = true;
  safetyDetectioning = true;
}

void GameEditor::D_Stop() {
  d_play = false;
  safetyDetectioning = false;
}

void GameEditor::SetPlayInteractable(bool interactable) { playButton->SetInteractable(interactable); }

void GameEditor::SetLevelText(int number) { currentLevelText->SetText(fmt::format("关卡 {}", number)); }

// The order is the priority: repairing goes before the scan, the scan before ToOne's step, and
// that before test play. Only one of them runs in a frame, and painting waits until all four flags
// are down.
void GameEditor::OnUpdate() {
  if (fixCollectNumbering) return RepairStep();
  if (safetyDetectioning) return SafetyDetection();
  if (toone) return ClampStep();
  if (play) return TellEndOfPlay();
  Paint();
}

void GameEditor::TellEndOfPlay() {
  // Once told, it stays silent, as the conditions below would otherwise hold again in each later
  // frame.
  if (playEndTold_) return;
  // The test board plays on past its end; the maker is told where the level would have ended.
  if (board.collectionNode->completed) {
    playEndTold_ = true;
    Editor_Logs::Log("目标完成，测试通关", Editor_Logs::successful);
  } else if (board.controls <= 0 && board.protect <= 0 && board.IsIdle()) {
    playEndTold_ = true;
    Editor_Logs::Log("步数用完，目标未完成", Editor_Logs::failure);
  }
}

}  // namespace tilva
