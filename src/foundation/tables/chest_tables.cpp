/*
 * Gathers the rows of a chest position and draws one by comparing a random number with running
 * sums of the weights.
 */
#include "foundation/tables/chest_tables.h"

#include "engine/time/random.h"

namespace tilva {

std::vector<TableRow> ChestTable::GetPos(std::string_view pos) const {
  std::vector<TableRow> rows;
  for (const TableRow& row : dDataObj()) {
    if (row[Column::Pos] == pos) rows.push_back(row);
  }
  return rows;
}

std::string ChestTable::GetDicKey(const std::vector<TableRow>& rows) {
  int total = 0;
  for (const TableRow& row : rows) total += ParseInt(row[Column::Weight]);
  const int drawn = RulesRandom().Int(0, total);
  int passed = 0;
  for (const TableRow& row : rows) {
    passed += ParseInt(row[Column::Weight]);
    // Weights 1 and 3 give the sums 1 and 4, so 0 picks the first row and 1 to 3 the second.
    if (drawn < passed) return row.Key();
  }
  return {};
}

}  // namespace tilva
