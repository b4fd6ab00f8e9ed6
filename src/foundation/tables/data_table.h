#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/util/strings.h"

namespace tilva {

/// How most tables write yes in a yes-or-no column.
inline constexpr std::string_view kFlagYes = "1";

/// One row of a table; a column enumeration's values are the positions of its cells.
struct TableRow {
  const std::string& Key() const { return cells.front(); }
  const std::string& operator[](auto column) const { return cells.at(static_cast<size_t>(column)); }
  /// A yes-or-no cell, which reads `yes` for yes and anything else for no.
  bool Flag(auto column, std::string_view yes = kFlagYes) const { return (*this)[column] == yes; }

  std::vector<std::string> cells;
};

/// Rows in the order of their file, found by the key in their first cell.
class TableRows {
 public:
  /// Throws `std::runtime_error`, naming the packaged file and the line, on an empty line, a row of fewer
  /// than `columns` cells or a repeated key.
  static TableRows Parse(std::string_view table, std::string_view text, size_t columns);
  /// Parses the packaged file of a table.
  static TableRows Load(std::string_view table, size_t columns);

  const TableRow* Find(std::string_view key) const;
  /// Throws `std::out_of_range` when there is no such row.
  const TableRow& At(std::string_view key) const;

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  size_t size() const { return rows_.size(); }

 private:
  /// False when the key is taken.
  bool Add(const std::vector<std::string_view>& cells, size_t columns);

  std::string table_;
  std::vector<TableRow> rows_;
  /// Hashes a key given as any kind of text, so that a lookup by a view makes no string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };

  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> positions_;
};

/// Which lookups of a table answer a failure with empty text or 0, where a strict one throws.
enum class Lookups { kStrict, kLenientNumbers, kLenient };

/// A read-only configuration table whose columns are the enumeration that ends in `kLastColumn`.
template <auto kLastColumn, Lookups kLookups = Lookups::kStrict>
class DataTable {
 public:
  using Column = decltype(kLastColumn);

  const TableRows& dDataObj() const { return rows_; }
  bool HasRow(std::string_view id) const { return rows_.Find(id) != nullptr; }

  std::string GetKeyAndType(std::string_view id, Column column) const {
    if (kLookups == Lookups::kLenient) {
      const TableRow* row = rows_.Find(id);
      return row != nullptr ? (*row)[column] : std::string();
    }
    return rows_.At(id)[column];
  }

  /// A yes-or-no column; no for a key that the table does not have.
  bool Flag(std::string_view id, Column column, std::string_view yes = kFlagYes) const {
    const TableRow* row = rows_.Find(id);
    return row != nullptr && row->Flag(column, yes);
  }

  int GetKeyAndType_Int(std::string_view id, Column column) const {
    if (kLookups == Lookups::kStrict) return ParseInt(rows_.At(id)[column]);
    const TableRow* row = rows_.Find(id);
    return row != nullptr ? TryParseInt((*row)[column]).value_or(0) : 0;
  }

 protected:
  void Load(std::string_view table) { rows_ = TableRows::Load(table, static_cast<size_t>(kLastColumn) + 1); }

 private:
  TableRows rows_;
};

}  // namespace tilva
