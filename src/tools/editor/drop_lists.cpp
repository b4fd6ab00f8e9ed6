/*
 * Keeps the editor's two drop lists in step with their widgets: the level's further drops with
 * their weights, and the entries that one chosen cell generates. A card remembers the kind on the
 * brush and hands it to AddID of its list on a click, and an item keeps a reference to its list so
 * that its remove button reaches RemoveID. SetCell copies a cell into the widgets and has to come
 * before any edit. After that the fixed toggles write to the cell at once, while changes to the
 * list wait for ApplyList.
 */
#include "tools/editor/drop_lists.h"

#include <algorithm>
#include <utility>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/pieces/block.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "level/piece_catalogue.h"
#include "tools/editor/collect_target.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/editor_widgets.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/palettes.h"

namespace tilva {
namespace {

constexpr int kRocket = IdOf(BlockType::rocket);
constexpr float kIconSide = 30;
constexpr float kDropItemPitch = 120;
constexpr float kListItemPitch = 36;
constexpr int kListItemsAcross = 8;

// An id that FindKind does not know arrives here as null and counts as not placed, so both lists
// accept it.
bool IsPlaced(const PieceKind* kind) {
  return kind && (kind->family == PieceFamily::kObstacle || kind->family == PieceFamily::kCover ||
                  kind->family == PieceFamily::kUnderLayer);
}

std::string PictureOfTemplate(int template_index) {
  const auto catalogue = PieceCatalogue();
  if (template_index < 0 || template_index >= std::ssize(catalogue)) return {};
  return std::string(catalogue[template_index]->art);
}

/// The template of a drop-list item: its picture, its weight and a button that takes it off.
Editor_Generate_List_Item& MakeDropItem(Editor_Generate_List& list) {
  // The item is 6 narrower than the pitch of 120, which leaves that gap between neighbours.
  const kit::Box row = list.object().AddChild("item").SetSize({kDropItemPitch - 6, editor_kit::kRowHeight});
  Sprite& icon = row.Icon("", kIconSide).At(-40, 0).part();
  TextInput& weight = editor_kit::Field(row, "proText", "", {-20, 0}, 44);
  // The item has to exist before the button, whose callback is bound to it. Its master stays unset
  // until Set runs, and Remove needs it.
  auto& item = row.object().Add<Editor_Generate_List_Item>(icon, weight);
  row.PictureButton("Remove", "ui/close", {&item, &Editor_Generate_List_Item::Remove}, {24, 24}).At(45, 0);
  return item;
}

}  // namespace

// Form 0 of a rocket gives the first picture and any other form the vertical one. Other kinds
// ignore the form, and an unknown id gives an empty name.
std::string ListPicture(int id, int form) {
  if (id == kRocket) return form == 0 ? "pieces/rocket" : "pieces/rocket_vertical";
  const PieceKind* kind = FindKind(id);
  return kind ? std::string(kind->art) : std::string();
}

Editor_Generate_List_Item::Editor_Generate_List_Item(Sprite& icon, TextInput& weight)
    : image(&icon), proText(&weight) {}

void Editor_Generate_List_Item::Set(int kind, int weight, Editor_Generate_List& list,
                                    const std::string& picture) {
  id = kind;
  pro = weight;
  master = &list;
  proText->SetText(std::to_string(weight));
  image->SetPicture(picture);
}

void Editor_Generate_List_Item::Remove() { master->RemoveID(*this); }

void Editor_Generate_List::AddID(int id, int weight, const std::string& picture) {
  // The coin and the colours drop by the level's weights, and special pieces and eggs by their own.
  constexpr int kFirstExtra = IdOf(BlockType::wood);
  // Both ends count: the airplane, the shell and the ids between them are refused. So are ids
  // below the wood, and placed kinds. A refusal is silent.
  const bool own_weight = id >= IdOf(BlockType::airplane) && id <= IdOf(BlockType::shell);
  if (id < kFirstExtra || own_weight || IsPlaced(FindKind(id))) return;
  // The search covers hidden items too, so a kind has at most one item here, shown or not.
  const auto same =
      std::ranges::find(items, id, [](const Ref<Editor_Generate_List_Item>& item) { return item->id; });
  if (same != items.end()) {
    // One that comes back keeps its place, so that the level's extra drops keep their order in the file.
    Ref<Editor_Generate_List_Item> item = *same;
    item->object().SetActive(true);
    // This also runs for a kind that is still on show: adding it with weight 1 while it stands at
    // 5 sets it to 1. The picture stays the one from the first time.
    item->pro = weight;
    item->proText->SetText(std::to_string(weight));
  } else {
    Editor_Generate_List_Item& item = MakeDropItem(*this);
    item.Set(id, weight, *this, picture);
    items.emplace_back(&item);
  }
  Arrange();
}

void Editor_Generate_List::RemoveID(Editor_Generate_List_Item& item) {
  // The item stays in the vector, so whoever walks the items has to test IsActive, as Arrange
  // does.
  item.object().SetActive(false);
  Arrange();
}

void Editor_Generate_List::ResetTextCount() {
  // The items go, not only out of sight: one that a load brought back in the place that it had for an earlier
  // level would put the drops of the level just loaded in another order, and its save would rewrite them.
  for (const Ref<Editor_Generate_List_Item>& item : std::exchange(items, {})) {
    item->object().SetActive(false);
    item->object().Destroy();
  }
}

void Editor_Generate_List::Arrange() {
  int shown = 0;
  for (const Ref<Editor_Generate_List_Item>& item : items) {
    // Only shown items use up a place. With the second of three hidden, the first stands at 0 and
    // the third at 120.
    if (item->object().IsActive()) item->object().At(shown++ * kDropItemPitch, 0);
  }
}

void Editor_Generate_AddCard::Set(int template_index) {
  const auto catalogue = PieceCatalogue();
  // An index outside the catalogue leaves the card with its former kind and picture. Until a first
  // valid index the id is -1, and Click does nothing.
  if (template_index < 0 || template_index >= std::ssize(catalogue)) return;
  image->SetPicture(catalogue[template_index]->art);
  id = catalogue[template_index]->id();
}

void Editor_Generate_AddCard::Click() {
  if (id >= 0) list->AddID(id, 1, std::string(image->picture().name()));
}

void Editor_CellSettings_List_Item::Set(int kind, int shape, Editor_Cell_Generate_List& list,
                                        const std::string& picture) {
  id = kind;
  form = shape;
  master = &list;
  image->SetPicture(picture);
}

void Editor_CellSettings_List_Item::Remove() { master->RemoveID(*this); }

void Editor_Cell_Generate_List::AddID(int id, int form, const std::string& picture) {
  // Unlike the level's list, this one takes coins, colours and repeated kinds, since the same kind
  // may come several times in a sequence of entries.
  if (IsPlaced(FindKind(id))) return;
  const kit::Box entry = object().AddChild("entry").SetSize({kListItemPitch - 4, kListItemPitch - 4});
  Sprite& icon = entry.Icon(picture, kIconSide).part();
  auto& item = entry.object().Add<Editor_CellSettings_List_Item>(icon);
  entry.PictureButton("RemoveEntry", "ui/close", {&item, &Editor_CellSettings_List_Item::Remove}, {14, 14})
      .At(12, 12);
  item.Set(id, form, *this, picture);
  items.emplace_back(&item);
  Arrange();
}

void Editor_Cell_Generate_List::RemoveID(Editor_CellSettings_List_Item& item) {
  // The reference leaves the vector before the object is destroyed, so Arrange closes the gap and
  // never meets the removed entry.
  std::erase(items, &item);
  item.object().Destroy();
  Arrange();
}

void Editor_Cell_Generate_List::ResetTextCount() {
  for (const Ref<Editor_CellSettings_List_Item>& item : items) {
    if (item) item->object().DestroyNow();
  }
  items.clear();
}

void Editor_Cell_Generate_List::Arrange() {
  for (int at = 0; at < std::ssize(items); ++at)
    items[at]->object().At(at % kListItemsAcross * kListItemPitch, -(at / kListItemsAcross) * kListItemPitch);
}

void Editor_Cell_Generate_Card::Set(int template_index) {
  const auto catalogue = PieceCatalogue();
  if (template_index < 0 || template_index >= std::ssize(catalogue)) return;
  index = template_index;
  id = catalogue[template_index]->id();
  // SetForm reads both the index and the id, so it comes after them.
  SetForm(0);
}

void Editor_Cell_Generate_Card::SetForm(int shape) {
  if (id == kRocket) {
    // A rocket ignores the shape passed in and takes the form from the editor's block options, or
    // 0 while there is no editor. Its picture depends on that form, so the form is set first.
    form = GameEditor::gameEditor ? GameEditor::gameEditor->blockOptionsId : 0;
    image->SetPicture(ListPicture(kRocket, form));
    return;
  }
  image->SetPicture(PictureOfTemplate(index));
  form = shape;
}

void Editor_Cell_Generate_Card::Click() {
  if (id >= 0) list->AddID(id, form, std::string(image->picture().name()));
}

void Editor_CellOptions::OnStart() {
  image->object().SetActive(false);
  HideToggle();
  cellSettingList->SetActive(false);
  SetGoalButtons(false);
}

void Editor_CellOptions::SetGoalButtons(bool active) {
  addToTargetButton->Get<Button>()->SetInteractable(active);
  removeTargetButton->Get<Button>()->SetInteractable(active);
}

void Editor_CellOptions::HideToggle() {
  // The parents of the two toggles are hidden, taking along whatever else stands under them, while
  // the count field hides its own object.
  isFixedToggle->object().parent()->SetActive(false);
  isFixedCount->object().parent()->SetActive(false);
  fixedCountText->object().SetActive(false);
}

void Editor_CellOptions::SetCell(Cell* cell) {
  // The cell is forgotten first and set again only in the last line. In between, FixedToggleChange
  // finds no cell and returns, so filling the widgets cannot write half-loaded values back. A cell
  // without a piece ends here as no cell at all.
  currentCell = nullptr;
  SetGoalButtons(false);
  if (!cell || !cell->block) {
    image->object().SetActive(false);
    return;
  }
  SetGoalButtons(true);
  image->object().SetActive(true);
  image->SetPicture(cell->block->kind().art);
  HideToggle();
  Editor_Cell_Generate_List& list = *editor_Cell_Generate_List;
  if (cell->generator) {
    // The fixed settings are offered only for a piece that falls, the same test that
    // FixedToggleChange makes before it writes. The list below is shown for any generator.
    if (cell->block->Falls()) {
      isFixedToggle->object().parent()->SetActive(true);
      isFixedCount->object().parent()->SetActive(true);
      fixedCountText->object().SetActive(true);
      isFixedToggle->SetOnSilently(cell->isFixedGenerate);
      isFixedCount->SetOnSilently(cell->isfixedTargetCount);
      fixedCountText->SetText(std::to_string(cell->fixedCount));
    }
    cellSettingList->SetActive(true);
    list.ResetTextCount();
    // A list without forms is one of plain forms. Showing only lists with a form for every entry would show
    // the lists of many levels as empty, and applying that would wipe the square's list.
    for (int at = 0; at < std::ssize(cell->generateList); ++at) {
      const int id = cell->generateList[at];
      // With the list 3, 5, 7 and the single form 1, the entries get the forms 1, 0 and 0.
      const int form = at < std::ssize(cell->generateForm) ? cell->generateForm[at] : 0;
      list.AddID(id, form, ListPicture(id, form));
    }
  } else {
    cellSettingList->SetActive(false);
  }
  // The flags are set by hand beside the silent toggles, because ApplyList reads the flags and not
  // the toggles.
  list.loop = cell->loop;
  list.once = cell->once;
  list.loopToggle->SetOnSilently(cell->loop);
  list.onceToggle->SetOnSilently(cell->once);
  currentCell = cell;
}

void Editor_CellOptions::FixedToggleChange() {
  Cell* cell = currentCell;
  if (!cell || !cell->block || !cell->block->Falls()) return;
  // The four values go over together, whichever of the three widgets was changed.
  cell->SetGenerator(isFixedToggle->IsOn(), isFixedCount->IsOn(), cell->block->id, NumberIn(fixedCountText));
}

void Editor_CellOptions::AddToTarget() {
  if (Cell* cell = currentCell; cell && cell->block)
    GameEditor::gameEditor->editor_CollectTarget->AddID(cell->block->id);
}

void Editor_CellOptions::RemoveTarget() {
  if (Cell* cell = currentCell; cell && cell->block)
    GameEditor::gameEditor->editor_CollectTarget->RemoveID(cell->block->id);
}

void Editor_CellOptions::ApplyList() {
  Cell* cell = currentCell;
  if (!cell) {
    Editor_Logs::Log("没有选择有效的格子", Editor_Logs::failure);
    return;
  }
  std::vector<int> ids;
  std::vector<int> forms;
  for (const Ref<Editor_CellSettings_List_Item>& item : editor_Cell_Generate_List->items) {
    if (!item || !item->object().IsActive()) continue;
    ids.push_back(item->id);
    forms.push_back(item->form);
  }
  // Both vectors are replaced whole and have equal lengths afterwards. An empty editor list
  // therefore clears the cell's list.
  cell->generateList = ids;
  cell->generateForm = forms;
  cell->loop = editor_Cell_Generate_List->loop;
  cell->once = editor_Cell_Generate_List->once;
  Editor_Logs::Log("已应用到此格子", Editor_Logs::successful);
  GameEditor& editor = *GameEditor::gameEditor;
  const Vec2i at = cell->coordinate;
  // The outer index is x and the inner one y. The test of x comes first because the second test
  // already reads the column at x.
  if (at.x < std::ssize(editor.editorGrids) && at.y < std::ssize(editor.editorGrids[at.x])) {
    EditorGrid& square = *editor.editorGrids[at.x][at.y];
    square.LocalGenerate(!ids.empty());
    square.SetType(square.type);
  }
}

}  // namespace tilva
