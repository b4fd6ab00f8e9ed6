#pragma once

#include <stdexcept>
#include <vector>

namespace tilva::legacy {

/// A grid of the older board, indexed (row, column) with row 0 at the bottom and stored row by row.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int rows, int columns, const T& fill = {})
      : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns), fill) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool empty() const { return cells_.empty(); }
  bool Contains(int row, int column) const {
    return row >= 0 && column >= 0 && row < rows_ && column < columns_;
  }

  /// Throws `std::out_of_range` outside the grid.
  T& at(int row, int column) { return cells_.at(Index(row, column)); }
  const T& at(int row, int column) const { return cells_.at(Index(row, column)); }
  /// Null outside the grid.
  T* Find(int row, int column) { return Contains(row, column) ? &cells_[Index(row, column)] : nullptr; }
  const T* Find(int row, int column) const {
    return Contains(row, column) ? &cells_[Index(row, column)] : nullptr;
  }

  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

 private:
  size_t Index(int row, int column) const {
    if (!Contains(row, column)) throw std::out_of_range("a cell outside the board");
    return static_cast<size_t>(row * columns_ + column);
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

}  // namespace tilva::legacy
