/*
 * Shows a long list with a handful of pooled cells, which pass between localCellsPool and
 * cellsInUse through ShowCell and FreeCell. initWithData stores the data and fills the pool, and
 * SetMap then builds the first window. From there OnUpdate turns the content's position into an
 * index; once that is two cells away from index1, the centre of the last window, Cover hides the
 * tiles and UP or Down builds the window again.
 */
#include "home/maps/scroll_loop.h"

#include <cmath>

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_view.h"
#include "foundation/player/level_handover.h"
#include "home/maps/fish_map.h"

namespace tilva {
namespace {

constexpr float kRebuildDelay = .01f;

}  // namespace

bool ScrollLoopController::horizontal() const { return scrollRect->axes() == Axes::kHorizontal; }

// Rounds up, so that a partly filled row counts: 7 elements in 3 columns make 3 rows.
int ScrollLoopController::Rows() const {
  const int count = static_cast<int>(allData.size());
  return (count + numberOfColumns - 1) / numberOfColumns;
}

void ScrollLoopController::initWithData(std::vector<int> cellDataList) {
  // Has to come before cellDataList is moved from. ShowCell checks against allData and then
  // indexes cellsInUse, so the two must be equally long.
  cellsInUse.assign(cellDataList.size(), nullptr);
  if (localCellsPool.empty()) {
    for (int made = 0; made < kPoolSize; ++made) {
      ScrollCell& cell = cellTemplate(scrollRect->content());
      cell.object().SetActive(false);
      localCellsPool.push_back(&cell);
    }
  }
  allData = std::move(cellDataList);
  // Reads allData through Rows, so the data must be stored by now.
  setContentSize();
  index1 = 0;
}

void ScrollLoopController::SetMap(int mapid, int maxMap) {
  // With equal indices InternalCellsUpdate has no way to walk, provided the content stands at
  // `mapid`: OnUpdate reads firstVisibleIndex from its position again.
  index1 = preFirstVisibleIndex = firstVisibleIndex = mapid;
  // Freeing comes first because the new window can take six cells, the whole pool. A shown cell at
  // `maxMap` or above would stay in use.
  for (int cell = 0; cell < maxMap; ++cell) FreeCell(cell);
  for (const int above : {3, 2, 1}) {
    if (mapid + above < std::ssize(allData)) ShowCell(mapid + above);
  }
  for (const int below : {0, -1, -2}) ShowCell(mapid + below);
}

void ScrollLoopController::ShowCell(int cellIndex) {
  // Callers ask for windows that reach past the list's ends or overlap the last one; a cell
  // already shown keeps its place and data.
  if (cellIndex < 0 || cellIndex >= std::ssize(allData) || cellsInUse[cellIndex]) return;
  ScrollCell* cell = GetCellFromPool();
  if (cell == nullptr) return;
  cellsInUse[cellIndex] = cell;
  PositionCell(*cell, cellIndex);
  cell->object().SetActive(true);
  cell->SetDataObject(allData[cellIndex], cellIndex);
}

void ScrollLoopController::FreeCell(int cellIndex) {
  if (cellIndex < 0 || cellIndex >= std::ssize(cellsInUse) || !cellsInUse[cellIndex]) return;
  ScrollCell& cell = *cellsInUse[cellIndex];
  cellsInUse[cellIndex] = nullptr;
  cell.object().SetActive(false);
  // To the back, while GetCellFromPool takes from the front, so the cell that has been idle
  // longest is used next.
  localCellsPool.push_back(&cell);
}

ScrollCell* ScrollLoopController::GetCellFromPool() {
  if (localCellsPool.empty()) return nullptr;
  ScrollCell* cell = localCellsPool.front().get();
  localCellsPool.pop_front();
  return cell;
}

void ScrollLoopController::PositionCell(ScrollCell& cell, int index) {
  // Index 7 in 3 columns is row 2, column 1.
  const int row = index / numberOfColumns;
  const int column = index % numberOfColumns;
  if (horizontal()) {
    cell.object().At(cellOffset.x + row * CellSize.x, cellOffset.y - column * CellSize.y);
  } else {
    cell.object().At(column * CellSize.x + cellOffset.x, cellOffset.y + row * CellSize.y);
  }
}

void ScrollLoopController::setContentSize() {
  Object& content = scrollRect->content();
  const Vec2 size = content.Size();
  content.SetSize(horizontal() ? Vec2(Rows() * CellSize.x, size.y) : Vec2(size.x, Rows() * CellSize.y));
}

void ScrollLoopController::CalculateCurrentIndex() {
  const Vec2 at = scrollRect->content().AnchoredPosition();
  // The content moves against the scroll, hence the minus: at y -125 with cells 50 high the index
  // is 2.
  firstVisibleIndex = static_cast<int>(horizontal() ? -at.x / CellSize.x : -at.y / CellSize.y);
  if (allData.empty()) return;
  // Keeps the index between 0 and `last` - 1: with 10 rows and 1 visible, `last` is 9 and the
  // index stops at 8.
  const int last = Rows() - visibleCellsRowCount;
  if (firstVisibleIndex < 0 || last <= 0) {
    firstVisibleIndex = 0;
  } else if (firstVisibleIndex >= last) {
    firstVisibleIndex = last - 1;
  }
}

void ScrollLoopController::InternalCellsUpdate() {
  if (firstVisibleIndex == preFirstVisibleIndex) return;
  const int step = firstVisibleIndex > preFirstVisibleIndex ? 1 : -1;
  // Visits the cells in between, so that a fast scroll from 2 to 5 hands UpdateContent 3, 4 and 5.
  for (int index = preFirstVisibleIndex + step; index != firstVisibleIndex + step; index += step) {
    UpdateContent(index);
  }
  preFirstVisibleIndex = firstVisibleIndex;
}

// Nothing in this class lifts the cover or gives the view its axes back.
void ScrollLoopController::Cover(bool upper) {
  MapController& map = *MapController::controller;
  Object& cover = upper ? *map.loadCloudUP : *map.loadCloudDown;
  cover.SetActive(true);
  Rig& rig = *cover.Get<Rig>();
  rig.Clear(0);
  rig.Set(0, "static", true);
  // Off, and still: a glide that went on would move the tiles under the cover.
  scrollRect->SetAxes(Axes::kNone);
  scrollRect->StopMovement();
}

void ScrollLoopController::UpdateContent(int cellIndex) {
  if (index1 == -1) {
    FreeCell(cellIndex - 3);
    FreeCell(cellIndex + 3);
    for (const int shown : {0, -1, 1, -2, 2}) ShowCell(cellIndex + shown);
    index1 = cellIndex;
  } else if (cellIndex >= index1 + 2 && cellIndex < DataManager::iMapSize - 2) {
    Cover(true);
    StartSequence(UP(cellIndex));
    // Set at once and not when UP has finished, so that further steps of the same walk are
    // measured from the new centre.
    index1 = cellIndex;
  } else if (cellIndex <= index1 - 2) {
    Cover(false);
    StartSequence(Down(cellIndex));
    index1 = cellIndex;
  }
}

Sequence ScrollLoopController::UP(int cellIndex) {
  co_await Seconds(kRebuildDelay);
  // After SetMap(10) the window is 8 to 13; UP(12) frees 9 and 8, then shows 14 and 15. The other
  // way round the pool would be empty.
  for (const int freed : {3, 4, 5}) FreeCell(cellIndex - freed);
  for (const int shown : {0, -1, -2, 1, 2, 3}) ShowCell(cellIndex + shown);
}

Sequence ScrollLoopController::Down(int cellIndex) {
  co_await Seconds(kRebuildDelay);
  // From a window of 10 to 15, Down(10) frees 13, 14 and 15 and shows 9, 8 and 13, which restores
  // 8 to 13.
  for (const int freed : {3, 4, 5}) FreeCell(cellIndex + freed);
  for (const int shown : {0, -1, -2, 1, 2, 3}) ShowCell(cellIndex + shown);
}

void ScrollLoopController::OnUpdate() {
  CalculateCurrentIndex();
  InternalCellsUpdate();
}

}  // namespace tilva
