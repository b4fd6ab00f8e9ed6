/*
 * Finds a product's items by scanning the whole table, because its rows are keyed by an index, not
 * the product.
 */
#include "foundation/tables/tables.h"

namespace tilva {

std::vector<ProDuctS> DataProductS::GetList(std::string_view key) const {
  std::vector<ProDuctS> items;
  for (const TableRow& row : dDataObj()) {
    if (row[Column::DataShopProductKey] != key) continue;
    items.push_back({ParseInt(row[Column::ReardID]), ParseInt(row[Column::quantity])});
  }
  return items;
}

}  // namespace tilva
