#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class ScrollView;

/// A cell of a `ScrollLoopController`, which is handed ever new data as the list scrolls.
class ScrollCell : public Component {
 public:
  int DataObject() const { return dataObject; }
  /// Stores the element and has the cell show it.
  void SetDataObject(int data, int index) {
    dataObject = data;
    dataIndex = index;
    configureCellData();
  }
  int DataIndex() const { return dataIndex; }

 protected:
  virtual void configureCellData() {}

  int dataObject = 0;
  int dataIndex = -1;
};

/// A long list that only a few pooled cells show: as the view scrolls, the cells that leave the window are
/// handed the elements that enter it. Cells are made from `cellTemplate` under the view's content.
class ScrollLoopController final : public Component {
 public:
  static constexpr int kPoolSize = 6;

  /// Makes one cell under `parent`.
  using Template = std::function<ScrollCell&(Object& parent)>;

  void initWithData(std::vector<int> cellDataList);
  /// Builds the window round cell `mapid`: from two below it to three above.
  void SetMap(int mapid, int maxMap);

  void ShowCell(int cellIndex);
  void FreeCell(int cellIndex);
  ScrollCell* GetCellFromPool();
  void PositionCell(ScrollCell& cell, int index);
  void setContentSize();
  void CalculateCurrentIndex();
  void InternalCellsUpdate();
  void UpdateContent(int cellIndex);
  Sequence UP(int cellIndex);
  Sequence Down(int cellIndex);
  bool horizontal() const;

  Vec2 CellSize{50, 50};
  Vec2 cellOffset{};
  Ref<ScrollView> scrollRect;
  Template cellTemplate;
  int numberOfColumns = 1;
  int visibleCellsRowCount = 1;
  int preFirstVisibleIndex = 0;
  int firstVisibleIndex = 0;
  std::vector<int> allData;
  std::deque<Ref<ScrollCell>> localCellsPool;
  std::vector<Ref<ScrollCell>> cellsInUse;
  int index1 = -1;

 private:
  void OnUpdate() override;
  /// Hides the tiles behind a cloud cover while the window is built again, and stops the view.
  void Cover(bool upper);
  int Rows() const;
};

}  // namespace tilva
