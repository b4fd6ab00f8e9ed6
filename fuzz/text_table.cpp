// The table of the texts that the player reads, in every language.

#include "foundation/tables/data_table.h"
#include "foundation/tables/my_data.h"
#include "foundation/tables/table_file.h"
#include "foundation/text/language.h"
#include "fuzz/support/fuzz_files.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static FuzzFiles files;
  files.given[MyData::TablePath(kTextTableName)] = AsBytes(data, size);
  try {
    const TableRows rows =
        TableRows::Parse(kTextTableName, MyData::ReadTable(files, kTextTableName), std::size(kLanguageNames));
    for (const TableRow& row : rows) {
      for (size_t language = 0; language < std::size(kLanguageNames); ++language) row[language].size();
    }
  } catch (const std::runtime_error&) {
    // Refused with the table's file and line; a damaged file with what is damaged.
  }
  return 0;
}
