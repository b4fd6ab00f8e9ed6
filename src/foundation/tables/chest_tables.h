#pragma once

#include "foundation/tables/data_table.h"
#include "foundation/util/singleton.h"

namespace tilva {

enum class ChestColumn { Key, Pos, Name, Reward, Number, Weight };

/// The rewards of a chest: each of its positions gives one of its rows, drawn by weight.
class ChestTable : public DataTable<ChestColumn::Weight> {
 public:
  /// The rows of a position, in table order.
  std::vector<TableRow> GetPos(std::string_view pos) const;
  /// The key of a row drawn by weight; empty when the rows weigh nothing.
  static std::string GetDicKey(const std::vector<TableRow>& rows);
};

/// Rewards of the key chest.
struct DataKeyBox final : ChestTable, Singleton<DataKeyBox> {
  void Init() override { Load("DataKeyBox"); }
};

/// Rewards of the level chest.
struct DataLevelBox final : ChestTable, Singleton<DataLevelBox> {
  void Init() override { Load("DataLevelBox"); }
};

/// Rewards of the star chest.
struct DataStarBox final : ChestTable, Singleton<DataStarBox> {
  void Init() override { Load("DataStarBox"); }
};

}  // namespace tilva
