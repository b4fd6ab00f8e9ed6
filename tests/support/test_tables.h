#pragma once

#include <fmt/format.h>

#include "foundation/tables/table_file.h"
#include "tests/support/test_engine.h"

namespace tilva {

/// Puts a table of these rows in place of the packaged one, and gives its file. Call it before the first use.
inline std::string& SetTableRows(TestEngine& game, std::string_view table, std::string_view rows) {
  std::string& file =
      game.files.extra[fmt::format("{}/{}", MyData::kTableFolder, MyData::TableFileName(table))];
  return file = nrbf::Serialize(MyData::DTData{fmt::format("name\ncolumns\n{}", rows)});
}

}  // namespace tilva
