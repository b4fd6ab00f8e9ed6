// Making the editor's board, emptying it and filling it.

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/match/magician.h"
#include "board/pieces/block.h"
#include "board/seams.h"
#include "board/specials/delivery_skill.h"
#include "board_elements/layers/cup_block.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "level/loader_steps.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

/// The catalogue's placeholder, which the fills find by its id.
constexpr BlockType kPlaceholder = BlockType::no;

// The slot is taken by reference, so the square's own handle is emptied together with the piece.
// An empty slot passes through unchanged.
void DestroyPiece(Ref<Block>& slot) {
  if (slot) slot->object().DestroyNow();
  slot = nullptr;
}

}  // namespace

// Relies on `size` still holding the dimensions of the board being removed, so ApplySize calls it
// before CreateBoard sets new ones. Pieces go first, while the grid can still find their squares,
// then the markers, and the grid last. Without a grid it returns at once.
void GameEditor::DestroyBoard() {
  if (!board.cellMatrix) return;
  CellMatrix& grid = *board.cellMatrix;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Cell* square = grid.Find({x, y});
      if (!square) continue;
      DestroyPiece(square->top);
      DestroyPiece(square->block);
      DestroyPiece(square->bottom);
    }
  }
  for (const auto& column : editorGrids) {
    for (const Ref<EditorGrid>& square : column) {
      if (square) square->object().DestroyNow();
    }
  }
  editorGrids.clear();
  inGrid = nullptr;
  grid.object().DestroyNow();
  board.cellMatrix = nullptr;
  SetPlayInteractable(false);
}

// Does not remove an earlier board; ApplySize does that first. `size` is kept because the loops in
// Clear and DestroyBoard run by it.
void GameEditor::CreateBoard(int columns, int rows) {
  size = {columns, rows};
  CellMatrix& grid = board.CreateCellMatrix(columns, rows);
  // Sized before the loop, since MarkSquare stores by [x][y] without growing the lists. A board of
  // 9 columns and 7 rows gets nine lists of seven empty handles.
  editorGrids.assign(columns, std::vector<Ref<EditorGrid>>(rows));
  for (Cell* square : grid.cells()) {
    // Squares stay disabled while the board is edited, the same state in which Clear leaves them.
    square->SetEnabled(false);
    MarkSquare(*square);
  }
}

// The square's coordinate must lie within the columns and rows for which `editorGrids` was last
// sized, as the indexing checks nothing.
EditorGrid& GameEditor::MarkSquare(const Cell& square) {
  const auto [x, y] = std::pair(square.coordinate.x, square.coordinate.y);
  Object& marker = editorNode->AddChild("editor square");
  marker.SetWorldPosition(square.position());
  EditorGrid& editor_square = marker.Add<EditorGrid>();
  editor_square.SetCoordinate(x, y);
  editorGrids[x][y] = &editor_square;
  return editor_square;
}

void GameEditor::ApplySize() {
  if (play) {
    Editor_Logs::Log("游戏模式下无法应用设置", Editor_Logs::failure);
    return;
  }
  if (board.cellMatrix) {
    // Clear comes first because it stops running work while the squares and their pieces still
    // exist; DestroyBoard then takes the grid itself away.
    Clear();
    DestroyBoard();
  }
  const int width = NumberIn(setWidth);
  const int height = NumberIn(setHeight);
  // Both bounds are inclusive: 1 and the maximum are accepted, 0 is refused.
  if (width < 1 || width > kMaxWidth || height < 1 || height > kMaxHeight) {
    Editor_Logs::Log("无效的参数", Editor_Logs::failure);
    return;
  }
  CreateBoard(width, height);
  board.cellMatrix->UpdateCellImage();
  SetPlayInteractable(true);
  Editor_Logs::Log("设置成功", Editor_Logs::successful);
}

// Empties the board but keeps the grid and the editor's markers, so painting can go on over the
// same squares. Running work is ended before the pieces it may refer to are destroyed, and the
// locks are released last. Without a grid the steps outside the squares still run.
void GameEditor::Clear() {
  // The board's start releases a lock of its own; it must not come after the release of all of them.
  if (!board.play) board.Play();
  // A running delivery would turn pieces of the next board; its lock goes with the others below.
  if (board.deliverySkill && board.deliverySkill->IsEnabled()) board.deliverySkill->Cancel();
  board.ResetBombAndHRocket();
  board.ResetPerformSkill();
  board.lamps.clear();
  if (CupsBlock::self) CupsBlock::self->DestroyComponentNow();
  // Swaps, timers, removals, threes, waits for landing and flyers.
  board.DestroyRunningWork();
  board.effectTranform->DestroyChildren();
  board.guideMask->SetActive(false);
  if (board.component) board.component->DestroyComponentNow();
  board.lawDirection.Open();

  if (board.cellMatrix) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        Cell* square = board.cellMatrix->Find({x, y});
        if (!square) continue;
        DestroyPiece(square->top);
        DestroyPiece(square->block);
        DestroyPiece(square->bottom);
        square->ResetFixedCount();
        square->ResetOnceCount();
        while (square->occupyed > 0) square->RemoveOccupy();
        // The loop above ends at zero or below, so this matters for a negative count, which the
        // loop would leave as it is.
        square->occupyed = 0;
        square->SetEnabled(false);
      }
    }
  }
  board.bottomTransform->DestroyChildren();
  while (board.protect > 0) board.RemoveProtect();
  // As with the squares, a count below zero is brought back to 0.
  board.protect = 0;
  // The count was just assigned directly, so the change is announced by hand, once the final value
  // is in place.
  board.PortectChange();
  board.collecting = 0;
}

// Logs the reason itself, so a caller needs only to return on true. Play is tested first, and then
// a missing grid is not mentioned.
bool GameEditor::RefusesClearing() const {
  if (play) {
    Editor_Logs::Log("游戏中无法清除", Editor_Logs::failure);
  } else if (!board.cellMatrix) {
    Editor_Logs::Log(board.grids ? "无关卡矩阵" : "无关卡数据", Editor_Logs::failure);
  }
  return play || !board.cellMatrix;
}

// Removes colour pieces only: obstacles, covers and unders stay. AutoFill relies on this to redraw
// the colours around what was painted by hand.
void GameEditor::ClearBlock() {
  if (RefusesClearing()) return;
  for (Cell* square : board.cellMatrix->cells()) {
    if (square->block && square->block->IsColour()) DestroyPiece(square->block);
  }
  editor_CollectTarget->BlockChange();
}

void GameEditor::ClearNoBlock() {
  if (RefusesClearing()) return;
  for (Cell* square : board.cellMatrix->cells()) {
    if (square->IsPlayable() && square->block && square->block->id == kPlaceholder) {
      DestroyPiece(square->block);
      // Repeated calls only rearm one pending refresh, so removing many pieces does not rebuild
      // the goal rows once for each.
      editor_CollectTarget->BlockChange();
    }
  }
}

// Replaces the colour pieces with a new draw and fills the other empty playable squares. Squares
// that still hold a piece after ClearBlock are skipped.
void GameEditor::AutoFill() {
  if (play) {
    Editor_Logs::Log("游戏中无法填充", Editor_Logs::failure);
    return;
  }
  // Called for its message alone: without a grid RefusesClearing logs why and nothing is cleared.
  if (!board.cellMatrix) return ClearBlock();
  // The fill draws from the weights as painted, which a save would write, whether a level was loaded or not.
  const LevelData painted = BuildLevelData();
  LoadColours(board, painted);
  LoadDropList(board, painted);
  if (board.probabilityIDs.empty()) {
    // Said before anything is cleared, so that the painting stays.
    Editor_Logs::Log("无法填充：掉落权重都是 0", Editor_Logs::failure);
    return;
  }
  ClearBlock();
  for (Cell* square : board.cellMatrix->cells()) {
    if (!square->IsPlayable() || square->block) continue;
    // The draw gives a piece id, while CreateBlock takes an index. NoEliminate needs both: the id
    // to tell whether this is a colour, the index as the preferred result.
    const int id = RulesRandom().Pick(board.probabilityIDs);
    const int drawn = board.IndexOf(id);
    const int chosen = NoEliminate(*square, drawn, id);
    // With -1 from NoEliminate the drawn piece is used even if it completes a match. AutoFill2
    // leaves the square empty in that case.
    const int index = chosen >= 0 ? chosen : drawn;
    if (index >= 0) CreateBlock(*square, index, 0, 1, 1, 1);
    editor_CollectTarget->BlockChange();
  }
  Editor_Logs::Log("自动填充方块", Editor_Logs::blue);
}

void GameEditor::AutoFillNoBlock() {
  if (play) {
    Editor_Logs::Log("游戏中无法填充", Editor_Logs::failure);
    return;
  }
  if (!board.cellMatrix) return;
  // Looked up once, since the same placeholder goes into every square filled below.
  const int placeholder = board.IndexOf(IdOf(kPlaceholder));
  for (Cell* square : board.cellMatrix->cells()) {
    if (!square->IsPlayable() || square->block) continue;
    CreateBlock(*square, placeholder, 0, 1, 1, 1);
    editor_CollectTarget->BlockChange();
  }
  // The pieces above fall into those squares as the level starts, and may clear its goals before a move.
  Editor_Logs::Log("空位开局为空，上方方块落下可能提前消除目标", Editor_Logs::orange);
}

// Keeps the preferred colour unless it would complete a match. With colours 0, 1 and 2 and 1
// preferred, a match on 1 leaves 0 and 2 as candidates, if they complete none, and one is picked
// at random. A piece that is no colour comes back unchanged.
int GameEditor::NoEliminate(const Cell& square, int preferred, int id) const {
  if (!IsColourId(id)) return preferred;
  std::vector<int> free;
  for (const int colour : board.generateIDs) {
    // `generateIDs` holds indexes counted from 0, and the match test is given the index plus one.
    if (Magician::CompletesMatch(square, colour + 1, Developer::IsBlockForAutoFill)) continue;
    if (colour == preferred) return preferred;
    free.push_back(colour);
  }
  if (!free.empty()) return RulesRandom().Pick(free);
  // Here every colour completes a match. With two or more colours one is taken regardless; with
  // fewer the answer is -1 and the caller decides.
  return board.generateIDs.size() < 2 ? -1 : RulesRandom().Pick(board.generateIDs);
}

// The `tilva::` prefix is needed: inside the class the plain name would find the member
// NoEliminate, which takes other arguments.
int GameEditor::NoEliminate2(const Cell& square, int preferred) const {
  // The level's own fill, whose neighbours may lie under covers.
  return tilva::NoEliminate(board, square, preferred);
}

// Removes placeholders and fills the squares that were already empty. A placeholder's square stays
// empty, because the fill is the other branch of the same test.
void GameEditor::AutoFill2(const LevelData* level) {
  if (!level || !board.cellMatrix) return;
  const int weights[] = {level->redProbability, level->greenProbability, level->blueProbability,
                         level->yellowProbability, level->purpleProbability};
  // Each colour index is repeated as often as its weight: weights 3, 0, 1, 0, 0 give 0, 0, 0, 2,
  // so red comes up three times in four. Negative weights count as 0. If the list stays empty,
  // placeholders are still removed but nothing is filled.
  std::vector<int> weighted;
  for (int colour = 0; colour < 5; ++colour)
    weighted.insert(weighted.end(), std::max(weights[colour], 0), colour);
  for (Cell* square : board.cellMatrix->cells()) {
    if (!square->IsPlayable()) continue;
    if (square->block && square->block->id == kPlaceholder) {
      // At once, as the level's fill does: the generators start next, and one must find its square empty.
      square->block->object().DestroyNow();
    } else if (!square->block && !weighted.empty()) {
      const int index = NoEliminate2(*square, RulesRandom().Pick(weighted));
      if (index >= 0) CreateBlock(*square, index, 0, 1, 1, 1);
    }
  }
}

}  // namespace tilva
