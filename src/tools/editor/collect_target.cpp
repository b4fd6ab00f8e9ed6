/*
 * Keeps the rows of the goals panel in step with the board being painted. A row's position in the
 * lists is its piece id, so pictures, count fields and items are all reached with the same index.
 * An edit calls BlockChange, which wakes the component; OnUpdate then runs UpdateImages and puts
 * it back to sleep. `useid` decides which rows that refresh shows, while `ids` holds the few most
 * recently added through AddID. Counting is separate: AutoClick writes a row's number from the
 * board when asked.
 */
#include "tools/editor/collect_target.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "level/piece_catalogue.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

/// Goals that are counted elsewhere, or not from the board.
constexpr int kUncounted[] = {
    IdOf(BlockType::zero),         IdOf(BlockType::red),      IdOf(BlockType::green),
    IdOf(BlockType::blue),         IdOf(BlockType::yellow),   IdOf(BlockType::purple),
    IdOf(BlockType::mail),         IdOf(BlockType::jar),      IdOf(BlockType::pumpkin),
    IdOf(BlockType::pumpkin_jar),  IdOf(BlockType::chain),    IdOf(BlockType::pouch),
    IdOf(BlockType::grow_flowers), IdOf(BlockType::candybox), IdOf(BlockType::ufo),
    IdOf(BlockType::nianye)};
// The hat and the pumpkin jar each bring up the row of another piece, purple and pumpkin, during a
// refresh.
constexpr int kHat = IdOf(BlockType::hat);
constexpr int kPumpkinJar = IdOf(BlockType::pumpkin_jar);
constexpr int kPurple = IdOf(BlockType::purple);
constexpr int kPumpkin = IdOf(BlockType::pumpkin);
constexpr int kRowsAcross = 2;
constexpr Vec2 kRowPitch{178, 38};

/// The last kind of that id, as the panel shows it.
const PieceKind* LastKindOf(int id) {
  // The loop runs to the end on purpose: when kinds share an id, the later one supplies the
  // picture. An id without a kind gives null, on which ShowRow leaves the row alone.
  const PieceKind* found = nullptr;
  for (const PieceKind* kind : PieceCatalogue()) {
    if (kind->id() == id) found = kind;
  }
  return found;
}

bool IsPlaced(const PieceKind& kind) {
  return kind.family == PieceFamily::kObstacle || kind.family == PieceFamily::kCover ||
         kind.family == PieceFamily::kUnderLayer;
}

// A piece with `multipleCollection` counts once per hit point it was set with, so one set to 3
// adds 3 to the goal.
int Worth(const Block& piece) { return piece.multipleCollection ? piece.setHP : 1; }

}  // namespace

Editor_CollectsItem::Editor_CollectsItem(int row_id, TextInput& count) : id(row_id), inputText(&count) {}

// Overwrites the count field with what the board holds. For ids that are not counted here, or
// without a grid, it returns before the write, so a number typed by hand survives.
void Editor_CollectsItem::AutoClick() {
  if (std::ranges::count(kUncounted, id) > 0) return;
  if (GameEditor* editor = GameEditor::gameEditor; editor && std::ranges::count(editor->notCollects, id) > 0)
    return;
  const Developer& board = TheBoard();
  if (!board.cellMatrix) return;
  // The first placed kind of the id decides which layer is counted. If there is none, the count
  // looks at the middle layer.
  const PieceKind* placed = nullptr;
  for (const PieceKind* kind : PieceCatalogue()) {
    if (kind->id() == id && IsPlaced(*kind)) {
      placed = kind;
      break;
    }
  }
  int total = 0;
  for (const Cell* square : board.cellMatrix->cells()) {
    // A piece can be held by more than one square; comparing coordinates counts it only at its
    // own, so one held by four squares adds 1 and not 4.
    const auto anchored = [&](const Block* piece) {
      return piece && piece->id == id && piece->coordinate == square->coordinate;
    };
    if (placed && placed->family == PieceFamily::kUnderLayer) {
      if (anchored(square->bottom)) total += Worth(*square->bottom);
    } else if (placed && placed->family == PieceFamily::kCover) {
      // A cover counts as one, whatever its hit points; Worth applies to unders and obstacles.
      if (anchored(square->top)) total += 1;
    } else if (const Block* piece = square->block) {
      if (!piece->IsObstacle()) {
        // The condition itself is added, as 1 or 0. Ids up to purple add nothing.
        total += piece->id > kPurple && piece->id == id;
      } else if (anchored(piece)) {
        total += Worth(*piece);
      }
    }
  }
  inputText->SetText(std::to_string(total));
}

void Editor_CollectsItem::ZeroClick() { inputText->SetText("0"); }

// The lists must grow together, as one index is used across them. A row starts hidden until
// ShowRow brings it up.
void Editor_CollectTarget::AddRow(Sprite& image, TextInput& count, Button& automatic, Button& zero,
                                  Editor_CollectsItem& item) {
  images.emplace_back(&image);
  inputTexts.emplace_back(&count);
  autoButtons.emplace_back(&automatic);
  nullButtons.emplace_back(&zero);
  items.emplace_back(&item);
  image.object().SetActive(false);
}

// Takes the first free slot, or drops the oldest entry: with 3, 5, 7, 9 held, adding 12 gives 5,
// 7, 9, 12. An id already held changes nothing, and one without a row is not stored.
void Editor_CollectTarget::AddID(int id) {
  if (std::ranges::count(ids, id) > 0) return;
  if (id >= 0 && id < std::ssize(images)) {
    const auto empty = std::ranges::find_if(ids, [](int slot) { return slot < 0; });
    if (empty != ids.end()) {
      *empty = id;
    } else {
      std::shift_left(ids.begin(), ids.end(), 1);
      ids.back() = id;
    }
  }
  // The rows that the board shows stay: a save writes only the goals of rows shown, so hiding them until the
  // next paint would drop their goals from a save made before it.
  for (const int slot : ids) {
    if (slot >= 0) ShowRow(slot);
  }
  Arrange();
}

// The slot is freed in place, without moving the others, so the next AddID fills that gap before
// it pushes anything out.
void Editor_CollectTarget::RemoveID(int id) {
  for (int& slot : ids) {
    if (slot != id) continue;
    images.at(id)->object().SetActive(false);
    slot = -1;
  }
  Arrange();
}

// The component is disabled between refreshes, and enabling it is what lets OnUpdate run.
void Editor_CollectTarget::BlockChange() {
  frame = 1;
  SetEnabled(true);
}

void Editor_CollectTarget::OnUpdate() {
  if (--frame > 0) return;
  UpdateImages();
  SetEnabled(false);
}

// Only shown rows are counted; the text of hidden ones stays as it is. RepairStep runs this just
// before it saves.
void Editor_CollectTarget::AllAuto() {
  for (const Ref<Editor_CollectsItem>& item : items) {
    if (item->object().IsActive()) item->AutoClick();
  }
}

void Editor_CollectTarget::ResetTextCount() {
  // Emptied rather than set to "0", because "0" in the coins' row is a goal in itself.
  for (const Ref<TextInput>& field : inputTexts) field->SetText("");
}

// Forgets rows without a positive count, marks those whose piece is on the board, then shows or
// hides each row. Marks of rows with a positive count carry over and keep growing from one refresh
// to the next, so `useid` is no piece count: only whether it is at least 1 matters.
void Editor_CollectTarget::UpdateImages() {
  const Developer* board = Developer::developer;
  if (!board || !board->cellMatrix) {
    SetEnabled(false);
    return;
  }
  for (int id = 0; id < kRows; ++id) {
    // A coin level has no coins on its board to keep the row, which holds its goal.
    const bool coin_goal = id == kCoins && inputTexts.at(id)->text() == "0";
    if (NumberIn(inputTexts.at(id)) <= 0 && !coin_goal) useid[id] = 0;
  }
  const auto use = [&](const Block* piece) {
    // Ids outside the rows are skipped, since they would index past the array.
    if (piece && piece->id >= 0 && piece->id < kRows) ++useid[piece->id];
  };
  for (const Cell* square : board->cellMatrix->cells()) {
    use(square->block);
    use(square->top);
    use(square->bottom);
    if (!square->block) continue;
    // A purple goal can depend on a hat alone, so its row is shown even with no purple piece on
    // the board.
    if (square->block->id == kHat) useid[kPurple] = std::max(useid[kPurple], 1);
    if (square->block->id == kPumpkinJar) useid[kPumpkin] = std::max(useid[kPumpkin], 1);
  }
  for (int id = 0; id < kRows; ++id) {
    if (useid[id] < 1) {
      images[id]->object().SetActive(false);
    } else {
      ShowRow(id);
    }
  }
  Arrange();
}

void Editor_CollectTarget::ShowRow(int id) {
  const PieceKind* kind = LastKindOf(id);
  if (!kind) return;
  images.at(id)->SetPicture(kind->goal_icon.empty() ? kind->art : kind->goal_icon);
  images[id]->object().SetActive(true);
  // Shown once, a row stays while its count is positive, though its piece is not on the board: a grower's
  // grass, say. Else the next refresh would hide it, and the save would lose its goal.
  useid.at(id) = std::max(useid[id], 1);
}

// Pieces still on the board bring their rows back at the next refresh, but with empty counts.
void Editor_CollectTarget::HideAll() {
  for (const Ref<Sprite>& image : images) image->object().SetActive(false);
  ResetTextCount();
  useid.fill(0);
  ids.fill(-1);
}

// Hidden rows take no place, so the shown ones close up without gaps. The fourth shown row, number
// 3 from zero, lands at 178 across and 38 down.
void Editor_CollectTarget::Arrange() {
  int shown = 0;
  for (const Ref<Sprite>& image : images) {
    if (!image->object().IsActive()) continue;
    image->object().At(shown % kRowsAcross * kRowPitch.x, -(shown / kRowsAcross) * kRowPitch.y);
    ++shown;
  }
}

}  // namespace tilva
