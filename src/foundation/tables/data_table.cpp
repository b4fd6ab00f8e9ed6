/*
 * Turns a table's text into rows that keep the file's order, with an index from each key to its
 * row's position. Parsing skips the heading lines and stops at the first bad row by throwing, so a
 * caller never gets a half-read table.
 */
#include "foundation/tables/data_table.h"

#include <fmt/format.h>

#include "foundation/tables/my_data.h"
#include "foundation/tables/table_file.h"

namespace tilva {
namespace {

/// The lines of a table's text. A line feed ends the last line rather than starting an empty one.
std::vector<std::string_view> RowLines(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  return Split(text, "\n");
}

}  // namespace

TableRows TableRows::Parse(std::string_view table, std::string_view text, size_t columns) {
  TableRows rows;
  rows.table_ = table;
  const auto lines = RowLines(text);
  for (size_t line = MyData::kHeadingLines; line < lines.size(); ++line) {
    const auto fail = [&](std::string_view problem) {
      throw std::runtime_error(fmt::format("{}, line {}: {}", MyData::TablePath(table), line + 1, problem));
    };
    const auto cells = Split(lines[line], "|");
    if (lines[line].empty()) fail("the line is empty");
    if (cells.size() < columns) fail(fmt::format("{} cells where {} are needed", cells.size(), columns));
    if (!rows.Add(cells, columns)) fail("the key is repeated");
  }
  return rows;
}

TableRows TableRows::Load(std::string_view table, size_t columns) {
  return Parse(table, MyData::LoadGameData(table), columns);
}

const TableRow* TableRows::Find(std::string_view key) const {
  const auto position = positions_.find(key);
  return position == positions_.end() ? nullptr : &rows_[position->second];
}

const TableRow& TableRows::At(std::string_view key) const {
  if (const TableRow* row = Find(key)) return *row;
  throw std::out_of_range(fmt::format("table {} has no row \"{}\"", table_, key));
}

bool TableRows::Add(const std::vector<std::string_view>& cells, size_t columns) {
  // The size before the push is the new row's position, so the key must be entered first; a
  // repeated key leaves both containers unchanged.
  if (!positions_.emplace(cells.front(), rows_.size()).second) return false;
  rows_.push_back({{cells.begin(), cells.end()}});
  // Drops cells beyond the known columns, so a file may have extra ones at the end of its rows.
  rows_.back().cells.resize(columns);
  return true;
}

}  // namespace tilva
