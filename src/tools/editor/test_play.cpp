// Playing the painted level on the spot, and going back to the painting as it was.

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/seams.h"
#include "board_elements/buildings/base_build.h"
#include "board_elements/buildings/fire_system.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "level/loader_steps.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

void SetToggles(const GameEditor& editor, bool interactable) {
  for (Toggle* toggle : {editor.showTop.get(), editor.showBottom.get(), editor.showBlock.get()}) {
    toggle->SetOnSilently(true);
    toggle->SetInteractable(interactable);
  }
}

}  // namespace

void GameEditor::Play() {
  if (play || !board.cellMatrix) return;
  MemoryData();
  // Play uses up the lists of generators; they are put back when it stops.
  memoryLists_.clear();
  for (const Cell* square : board.cellMatrix->cells())
    memoryLists_.emplace_back(square->generateList, square->generateForm);
  // Test play plays what a save would write, saved or not: its colours, drops, moves and goals.
  const LevelData painted = BuildLevelData();
  LoadColours(board, painted);
  LoadDropList(board, painted);
  board.SetControls(painted.controls);
  board.collectionNode->SetTarget(painted.collects);
  board.collectionNode->RealGenerateCount();
  // The editor's own fill: unlike the level's, it places no colour where the level gives none a weight.
  AutoFill2(&painted);
  // Buildings placed or removed since the load decide whether the colours fire at them, as in the game.
  board.leveldata = std::make_shared<const LevelData>(BuildLevelData());
  playEndTold_ = false;

  play = true;
  back->SetActive(false);
  gridBrushs->SetActive(false);
  playButton->SetInteractable(false);
  stopButton->SetInteractable(true);
  SetToggles(*this, false);
  ShowToggleChange();
  PlayGame();
  skillNode->SetActive(true);
  getSkillBlockNode->SetActive(true);

  board.setLowCount = NumberIn(setEasyCountText);
  board.setCurrentCount = NumberIn(currentTotalCountText);
  board.setMK(NumberIn(skillPro), NumberIn(k_Text));
  // Curtains, drills and the throwers' trackers, once the goals are set.
  RegisterPieces(board);
  StartGenerators(board);
  Editor_Logs::Log("游戏开始", Editor_Logs::blue);
}

void GameEditor::PlayGame() {
  for (Cell* square : board.cellMatrix->cells()) {
    square->SetEnabled(true);
    for (Block* piece : {square->top.get(), square->block.get(), square->bottom.get()}) {
      if (piece) piece->SetEnabled(true);
    }
  }
  HideEditorGrids(false);
}

void GameEditor::Stop() {
  if (!play) return;
  board.completed = false;
  board.collectionNode->completed = false;
  board.curtainTokens.clear();
  board.drillBlocks.clear();
  board.lamps.clear();
  board.ResetBombAndHRocket();
  board.ResetPerformSkill();
  for (const Ref<BaseBuild>& building : builds) {
    if (building) building->ReSet();
  }
  if (FireSystem::self) FireSystem::self->Clear();
  std::erase_if(board.builds, [](const Ref<BaseBuild>& building) { return !building; });
  board.buildsCount = std::ssize(board.builds);

  Clear();
  for (const auto* records : {&memoryBlockData, &memoryTopData, &memoryBottomData}) {
    for (const BlockDtat& record : *records) {
      Cell* square = board.cellMatrix->Find({record.x, record.y});
      const int index = board.IndexOf(record.id);
      if (square && index >= 0) CreateBlock(*square, index, record.form, record.w, record.h, record.l);
    }
  }
  const auto& cells = board.cellMatrix->cells();
  for (std::size_t at = 0; at < cells.size() && at < memoryLists_.size(); ++at)
    std::tie(cells[at]->generateList, cells[at]->generateForm) = memoryLists_[at];
  // The jelly that had still to be spread is not in the snapshot.
  if (loadData) LoadJelly(board, *loadData);
  for (Cell* square : cells) {
    if (square->bottom) square->bottom->SetEnabled(false);
  }

  stopButton->SetInteractable(false);
  SetToggles(*this, true);
  ShowToggleChange();
  playButton->SetInteractable(true);
  gridBrushs->SetActive(true);
  back->SetActive(true);
  play = false;
  HideEditorGrids(true);
  skillNode->SetActive(false);
  getSkillBlockNode->SetActive(false);
  if (board.hint) board.hint->SetOn(false);

  board.leveldata = loadData;
  board.SetControls(NumberIn(controlCount));
  board.probabilityIDs = memoryPIDs;
  // A board drawn without a record has no goals to go back to.
  board.collectionNode->SetTarget(loadData ? std::span<const CollectData>(loadData->collects)
                                           : std::span<const CollectData>());
  board.collectionNode->RealGenerateCount();
  Editor_Logs::Log("游戏停止", Editor_Logs::orange);
}

void GameEditor::ClickGetSkillBlockButton(int n) {
  if (!play || board.protect > 0) return;
  if (n >= 1 && n <= 3) board.GetLevelSkillBlock(n);
}

}  // namespace tilva
