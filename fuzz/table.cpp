// A packaged table: its file, and its rows as far as its heading names columns.

#include <algorithm>

#include "foundation/tables/data_table.h"
#include "foundation/tables/my_data.h"
#include "foundation/tables/table_file.h"
#include "fuzz/support/fuzz_files.h"
#include "fuzz/support/fuzz_input.h"

namespace tilva {
namespace {

constexpr char kTable[] = "Fuzzed";
/// No table of the game has more; the text table, with a column for each language, comes nearest.
constexpr size_t kMostColumns = 64;

/// As many as the second heading line names, "Key | Pos | Name".
size_t ColumnsOf(std::string_view text) {
  const size_t start = text.find('\n');
  if (start == std::string_view::npos) return 1;
  const std::string_view heading = text.substr(start + 1, text.find('\n', start + 1) - start - 1);
  return std::min<size_t>(std::ranges::count(heading, '|') + 1, kMostColumns);
}

}  // namespace
}  // namespace tilva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static FuzzFiles files;
  files.given[MyData::TablePath(kTable)] = AsBytes(data, size);
  try {
    const std::string text = MyData::ReadTable(files, kTable);
    const TableRows rows = TableRows::Parse(kTable, text, ColumnsOf(text));
    for (const TableRow& row : rows) {
      if (&rows.At(row.Key()) != &row) __builtin_trap();
    }
  } catch (const std::runtime_error&) {
    // Refused with the table's file and line; a damaged file with what is damaged.
  }
  return 0;
}
