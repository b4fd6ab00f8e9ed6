/*
 * Declares the legacy board's tables, each read from its packaged file by `Init`. An enumerator's
 * position is the index of its cell, so the order must match the file, and the last one, given to
 * `DataTable`, sets how many cells a row needs.
 */
#pragma once

#include "foundation/tables/data_table.h"
#include "foundation/util/singleton.h"

namespace tilva {

// `s_SoundName` is position 17, so a row needs 18 cells. This table is fully lenient: an unknown
// key reads as empty text or 0.
enum class DataGameObjType {
  key,
  type,
  clearkey,
  mbcolor,
  aniname,
  fxindex,
  clearorderindex,
  b_Change,
  b_Drop2,
  b_Drop,
  b_ByGroundRemove,
  b_RemoveByGroundSkill,
  b_RemoveBySkill,
  i_Function,
  can_Des,
  s_NextLevelKey,
  s_Anim,
  s_SoundName
};
/// Piece kinds of the legacy board.
struct DataGameObj final : DataTable<DataGameObjType::s_SoundName, Lookups::kLenient>,
                           Singleton<DataGameObj> {
  void Init() override { Load("DataGameObj"); }
};

// Unlike the piece table, this one throws when text is asked for an unknown key; only numbers fall
// back to 0.
enum class DataGameTopType {
  key,
  type,
  clearorderindex,
  s_ResName,
  s_Anim,
  b_Ground,
  b_DownMatch,
  b_RemoveBySkill,
  b_RemoveByGroundSkill,
  b_SelectByC,
  s_NextLevel,
  s_SoundName
};
/// Covers of the legacy board.
struct DataGameTop final : DataTable<DataGameTopType::s_SoundName, Lookups::kLenientNumbers>,
                           Singleton<DataGameTop> {
  void Init() override { Load("DataGameTop"); }
};

// `clearkey` is cell 3 here but cell 2 in the piece table. Rows accept any enumeration as a
// column, so the compiler does not catch a mix-up.
enum class DataGameDownType {
  key,
  type,
  clearorderindex,
  clearkey,
  b_RemoveByObj,
  b_AffectByObj,
  s_NextLevelKey,
  s_Anim,
  s_SoundName
};
/// Under-layers of the legacy board.
struct DataGameDown final : DataTable<DataGameDownType::s_SoundName, Lookups::kLenientNumbers>,
                            Singleton<DataGameDown> {
  void Init() override { Load("DataGameDown"); }
};

enum class DataGameFloorType { key, name, resType, iseffect, isnull, ismovedown };
/// Floors of the legacy board.
struct DataGameFloor final : DataTable<DataGameFloorType::ismovedown, Lookups::kLenientNumbers>,
                             Singleton<DataGameFloor> {
  void Init() override { Load("DataGameFloor"); }
  /// The floor table writes yes as "Y".
  bool Flag(std::string_view id, DataGameFloorType column) const { return DataTable::Flag(id, column, "Y"); }
};

enum class DataGameCollectType { key, type, i_Num, i_Direction, s_SoundName };
/// The collect layer of the legacy board.
struct DataGameCollect final : DataTable<DataGameCollectType::s_SoundName, Lookups::kLenientNumbers>,
                               Singleton<DataGameCollect> {
  void Init() override { Load("DataGameCollect"); }
};

}  // namespace tilva
