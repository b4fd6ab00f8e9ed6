// Painting the board with the mouse, and the editor's two keys.

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "engine/input/input.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/drop_lists.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

// These values are passed to `EditorGrid::SetType`, which `LoadClick` calls with the types of
// `CellData`, so the two numberings have to agree.
enum Brush { kNormal, kGenerator, kHole, kPassThrough };

// Sets all three flags every time, so that nothing of the square's former kind survives, such as a
// mask on a new generator.
void SetCell(Cell& square, bool active, bool mask, bool generator) {
  square.SetActive(active);
  square.SetMask(mask);
  square.ActiveOrDeactivateGenerator(generator);
}

/// Takes `piece` out of every square that holds it, and destroys it.
void RemovePiece(Block& piece, LayerType layer, CellMatrix& grid) {
  // Goes through the whole grid because a large piece is held by several squares. Every hold is
  // released before the object is destroyed below.
  for (Cell* square : grid.cells()) {
    if (square->Slot(layer).get() != &piece) continue;
    if (layer == LayerType::Top) {
      square->SetTop(nullptr, true);
    } else {
      square->SetSlot(layer, nullptr);
    }
  }
  piece.object().DestroyNow();
}

}  // namespace

// Called after the flags of a square have changed, and does nothing while the square is still
// playable. The goals are counted again once, however many layers were emptied.
bool GameEditor::ClearUnplayable(Cell& square) {
  if (square.IsPlayable()) return false;
  bool removed = false;
  for (const LayerType layer : {LayerType::Top, LayerType::Normal, LayerType::Bottom}) {
    Block* piece = square.Slot(layer);
    if (!piece) continue;
    // A box may reach over a hole from its anchor; nothing else can stand on one, nor can a file place it
    // there.
    const PieceKind* kind = board.KindOf(piece->id);
    // A 2x2 box anchored at (3,4) stays when (4,5) becomes a hole, but goes entirely when (3,4)
    // does.
    if (kind && kind->shape == PieceShape::kBox && piece->coordinate != square.coordinate) continue;
    RemovePiece(*piece, layer, *board.cellMatrix);
    removed = true;
  }
  if (removed) editor_CollectTarget->BlockChange();
  return removed;
}

// Choosing a square and placing or removing a building happen once per press, while painting and
// erasing go on as long as the button is held, so a drag covers many squares.
void GameEditor::Paint() {
  const Input& pointer = input();
  if (pointer.WentDown(PointerButton::kSecondary) && inBuildMapGrid) RemoveBuildingAt(*inBuildMapGrid);
  Cell* square = inGrid && board.cellMatrix ? board.cellMatrix->Find(inGrid->coordinate) : nullptr;
  if (pointer.WentDown(PointerButton::kPrimary)) {
    if (square && !useBlockBrush) editor_CellOptions->SetCell(square);
    if (inBuildMapGrid) PlaceBuildingAt(*inBuildMapGrid);
  }
  bool erased = false;
  if (square && pointer.IsHeld(PointerButton::kPrimary)) {
    if (!useBlockBrush) {
      PaintCell(*square, *inGrid);
    } else if (canEditBlock->IsOn()) {
      // The brush is an index into `board.blocks`, not a piece id, and may point to nothing.
      const int index = board.editorSelectedId;
      if (index >= 0 && index < std::ssize(board.blocks)) {
        const PieceKind& kind = *board.blocks[index];
        const Toggle& shown = kind.layer() == LayerType::Top      ? *showTop
                              : kind.layer() == LayerType::Bottom ? *showBottom
                                                                  : *showBlock;
        const Block* there = square->Slot(kind.layer());
        // A piece is placed only on a layer that is showing. The same kind already there is left
        // alone, or holding the button would build it anew on each call; to change just its form,
        // it has to be erased first.
        if (shown.IsOn() && (!there || there->id != kind.id()) && CreateBlock(*square))
          editor_CollectTarget->BlockChange();
      }
    }
  } else if (square && pointer.IsHeld(PointerButton::kSecondary)) {
    if (!useBlockBrush) {
      EraseCell(*square, *inGrid);
    } else if (canEditBlock->IsOn()) {
      // True whenever the brush's layer is showing, even over an empty slot, and the keys below
      // are then passed over for this call.
      erased = ErasePiece(*square);
    }
  }
  // Keys mean nothing while a number is being typed.
  if (erased || IsTyping()) return;
  if (pointer.WentDown(KeyOf('S'))) SaveClick();
  if (pointer.WentDown(KeyOf('A'))) editor_CollectTarget->AllAuto();
}

// `changed` keeps a held button from repeating the work on a square that already has the kind.
void GameEditor::PaintCell(Cell& square, EditorGrid& grid) {
  bool changed = true;
  switch (editorSelectedId) {
    case kNormal:
      // The plain brush only fills holes. A generator or pass-through square is active already and
      // stays as it is; erasing with its own brush makes it plain.
      changed = !square.active;
      if (changed) SetCell(square, true, false, false);
      break;
    case kGenerator:
      changed = !square.generator;
      if (changed) SetCell(square, true, false, true);
      break;
    case kHole:
      // `changed` stays true for a hole, so pieces are cleared from it even if it was one before.
      if (square.active) SetCell(square, false, false, false);
      break;
    case kPassThrough:
      changed = !square.mask;
      if (changed) SetCell(square, true, true, false);
      break;
    default:
      return;
  }
  if (!changed) return;
  // Must follow `SetCell`, since it goes by whether the square is playable now.
  ClearUnplayable(square);
  board.cellMatrix->UpdateCellImage();
  grid.SetType(editorSelectedId);
}

// Erasing with the plain brush makes a hole, so for that brush the two mouse buttons are
// opposites.
void GameEditor::EraseCell(Cell& square, EditorGrid& grid) {
  if (editorSelectedId == kNormal) {
    if (square.active) SetCell(square, false, false, false);
    ClearUnplayable(square);
    grid.SetType(kHole);
  } else {
    // The other brushes erase a square of their own kind back to a plain one.
    const bool is_of_brush = editorSelectedId == kGenerator     ? square.generator
                             : editorSelectedId == kHole        ? !square.active
                             : editorSelectedId == kPassThrough ? square.mask
                                                                : false;
    if (!is_of_brush) return;
    SetCell(square, true, false, false);
    grid.SetType(kNormal);
  }
  board.cellMatrix->UpdateCellImage();
}

// Removes what lies on the layer of the chosen brush, whatever its kind. False means that there is
// no valid brush or that its layer is hidden.
bool GameEditor::ErasePiece(Cell& square) {
  const int index = board.editorSelectedId;
  if (index < 0 || index >= std::ssize(board.blocks)) return false;
  const LayerType layer = board.blocks[index]->layer();
  Ref<Block>* slot = nullptr;
  if (showTop->IsOn() && layer == LayerType::Top) {
    slot = &square.top;
  } else if (showBlock->IsOn() && layer == LayerType::Normal) {
    slot = &square.block;
  } else if (showBottom->IsOn() && layer == LayerType::Bottom) {
    slot = &square.bottom;
  } else {
    return false;
  }
  if (*slot) {
    (*slot)->object().DestroyNow();
    // A cover is taken off through `SetTop`, as in `RemovePiece`; the other layers just have their
    // slot emptied.
    if (layer == LayerType::Top) {
      square.SetTop(nullptr, true);
    } else {
      *slot = nullptr;
    }
    editor_CollectTarget->BlockChange();
  }
  return true;
}

}  // namespace tilva
