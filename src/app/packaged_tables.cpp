/*
 * Checks the packaged tables against a description of what the game expects of them.
 * `PackagedTables` lists each table with its number of columns, the kinds of its typed columns and
 * the rows that must exist. `CheckPackagedTables` first parses all of them, then goes through the
 * rows and asks `CellChecker` about each typed cell. The checker picks a rule by the kind held in
 * the column's variant, and some rules look into other tables or into clip files. The first fault
 * ends the check with the table's path, and for a cell also its line, position and text.
 */
#include "app/packaged_tables.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include "engine/animation/clip_reader.h"
#include "engine/core/errors.h"
#include "engine/core/printable.h"
#include "engine/services/packaged_files.h"
#include "foundation/rewards/grants.h"
#include "foundation/tables/chest_tables.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/tables/my_data.h"
#include "foundation/tables/table_file.h"
#include "foundation/tables/tables.h"
#include "foundation/text/language.h"
#include "foundation/util/strings.h"
#include "meta/banks/banks.h"
#include "meta/battle_pass/pass_rules.h"
#include "meta/offline/offline_panel.h"
#include "meta/shops/booster_shop_panel.h"
#include "meta/shops/coin_shop_panel.h"
#include "meta/sign_in/sign_in_rules.h"
#include "meta/task_events/festivals.h"
#include "meta/vip/vip.h"

namespace tilva {
namespace {

/// A whole number that fits what reads it: an `int`, or a time in 64 bits.
struct Whole {
  // Chooses the type that the cell must fit: 3000000000 is too large for an `int` and passes only
  // when this is set.
  bool wide = false;
  /// A count or a price, which a sign would turn against the player: 0 or more.
  bool count = false;
};
/// Counts with commas between them.
struct CountList {};
/// The id of something that a product grants.
struct ItemId {};
/// A number such as a price.
struct Decimal {};
/// Whole numbers with commas between them.
struct WholeList {};
/// The key of a row of another table, or of the texts.
struct KeyOf {
  // Must be the name of a table in `PackagedTables`, since the checker looks it up among the
  // parsed ones. It may be the table that the column itself belongs to, as with the next levels of
  // `DataGameObj`.
  std::string_view table;
};
/// A rig's clip set under "tilvaani123123/".
struct RigName {};
/// A clip of the rig in the column `rig_column`.
struct ClipOf {
  // An index into the same row, whose cell there names the clip set to search.
  size_t rig_column;
};

// What one cell of each row must hold. The type in `kind` selects the overload of
// `CellChecker::Fault`, so a new kind needs an overload there.
struct Column {
  size_t index;
  std::variant<Whole, Decimal, WholeList, CountList, ItemId, KeyOf, RigName, ClipOf> kind;
  /// Whether an empty cell means none.
  bool may_be_empty = false;
};

// A table with no `typed` columns is still parsed with its number of columns and must still have
// rows.
struct TableCheck {
  std::string_view name;
  size_t columns;
  std::vector<Column> typed;
  /// The keys of the rows that the game asks for by name.
  std::vector<std::string> named_rows = {};
};

// Gives the number of columns from the last enumerator, which counts from 0: a last column of 4
// means 5 columns. A column added behind `kLast` is not counted until the template argument is
// changed.
template <auto kLast>
constexpr size_t ColumnsUpTo() {
  return static_cast<size_t>(kLast) + 1;
}

// Turns an enumerator of any table into a plain index, so that columns of different enumerations
// fit in one list.
template <class Enumeration>
Column Typed(Enumeration column, decltype(Column::kind) kind, bool may_be_empty = false) {
  return {static_cast<size_t>(column), kind, may_be_empty};
}

constexpr Whole kWhole;
constexpr Whole kCount{.count = true};
/// The offers after giving up, whose products are "HotSale1" and "HotSale2".
constexpr int kHotSales = 2;
// The most of a faulty cell that a message quotes, so that a long text does not swamp it.
constexpr size_t kLongestQuote = 40;
constexpr char kRigFolder[] = "tilvaani123123";

/// The products that the game sells by name.
std::vector<std::string> ProductsSold() {
  // Gathered from the constants that the panels themselves use, so a product renamed there is
  // looked for under its new name here.
  std::vector<std::string> products(BuyGoldPanel_Manager::buyKey.begin(), BuyGoldPanel_Manager::buyKey.end());
  for (int sale = 1; sale <= kHotSales; ++sale) products.push_back(fmt::format("HotSale{}", sale));
  for (const char* product : {tongxingzhengdata::kProduct, vipPanel::kProduct, pigbkPanel::kProduct,
                              BuyJingZhuPanel::kProduct, lixianPanel::kProduct})
    products.emplace_back(product);
  return products;
}

// The keys run from "Day1" up to and including the day numbered `kDays`.
std::vector<std::string> SignInDays() {
  std::vector<std::string> days;
  for (int day = 1; day <= sign_in::kDays; ++day) days.push_back(fmt::format("Day{}", day));
  return days;
}

/// Every table that the game reads. The columns are those of each table's enumeration.
std::vector<TableCheck> PackagedTables() {
  using Audio = DataGameAudioType;
  using Product = DataShopProductType;
  using Contents = DataProductSType;
  using Sign = DataSignType;
  using Cat = DataCatTaskType;
  using Prices = DataPropsCoinType;
  using Area = DataMapConfigType;
  using Place = DataMapBtnConfType;
  using RigItem = DataSkeloType;
  using Tutorial = DataKeyType;
  using Festival = DatajieriType;
  using Piece = DataGameObjType;
  using Cover = DataGameTopType;
  using Under = DataGameDownType;
  using Floor = DataGameFloorType;
  using Collect = DataGameCollectType;
  // Kinds shared by several tables below. Both refer to tables that are in the list themselves, as
  // `KeyOf` requires.
  const KeyOf sound{"DataGameAudio"};
  const KeyOf text{kTextTableName};
  // The key, level and star chests have the same columns, so one description serves all three.
  const std::vector<Column> chest{Typed(ChestColumn::Pos, kWhole), Typed(ChestColumn::Reward, kWhole),
                                  Typed(ChestColumn::Number, kCount), Typed(ChestColumn::Weight, kCount)};
  return {
      {"DataGameAudio", ColumnsUpTo<Audio::name>(), {}},
      {"DataShopProduct",
       ColumnsUpTo<Product::GooglePay>(),
       {Typed(Product::name, text), Typed(Product::jiage, Decimal{})},
       ProductsSold()},
      {"DataProductS",
       ColumnsUpTo<Contents::quantity>(),
       {Typed(Contents::index, kWhole), Typed(Contents::ReardID, ItemId{}),
        Typed(Contents::quantity, kCount)}},
      {"DataSign",
       ColumnsUpTo<Sign::r>(),
       {Typed(Sign::RewardId, WholeList{}), Typed(Sign::RewardCount, CountList{}),
        Typed(Sign::AdsCount, CountList{}), Typed(Sign::r, kWhole)},
       SignInDays()},
      {"DataCatTask",
       ColumnsUpTo<Cat::TaskReward>(),
       {Typed(Cat::TaskType, kWhole), Typed(Cat::TaskNum, kCount), Typed(Cat::TaskReward, kCount)}},
      {"DataPropsCoin",
       ColumnsUpTo<Prices::_3>(),
       {Typed(Prices::_1, kCount), Typed(Prices::_2, kCount), Typed(Prices::_3, kCount)},
       {BuyPropsSkillItem::kPriceRow}},
      {"DataMapConfig",
       ColumnsUpTo<Area::Task>(),
       {Typed(Area::MAPID, kWhole), Typed(Area::MainID, kWhole), Typed(Area::nameS, text),
        Typed(Area::StarCount, kCount), Typed(Area::Order, kWhole), Typed(Area::Task, kWhole)}},
      {"DataMapBtnConf",
       ColumnsUpTo<Place::y>(),
       {Typed(Place::mapid, kWhole), Typed(Place::x, kWhole), Typed(Place::y, kWhole)}},
      {"DataSkelo",
       ColumnsUpTo<RigItem::Layer>(),
       {Typed(RigItem::SkeloAnimName, RigName{}),
        Typed(RigItem::Anim, ClipOf{static_cast<size_t>(RigItem::SkeloAnimName)}, true),
        Typed(RigItem::Loop, kWhole), Typed(RigItem::Layer, kWhole, true)}},
      {"DataKey", ColumnsUpTo<Tutorial::OutKey>(), {}},
      {"DataKeyBox", ColumnsUpTo<ChestColumn::Weight>(), chest},
      {"DataLevelBox", ColumnsUpTo<ChestColumn::Weight>(), chest},
      {"DataStarBox", ColumnsUpTo<ChestColumn::Weight>(), chest},
      {"Datajieri",
       ColumnsUpTo<Festival::reward>(),
       {Typed(Festival::time1, Whole{.wide = true}), Typed(Festival::count, kCount),
        Typed(Festival::reward, kCount)}},
      {"DataGameObj",
       ColumnsUpTo<Piece::s_SoundName>(),
       {Typed(Piece::type, kWhole), Typed(Piece::fxindex, kWhole), Typed(Piece::clearorderindex, kWhole),
        Typed(Piece::s_NextLevelKey, KeyOf{"DataGameObj"}, true), Typed(Piece::s_SoundName, sound, true)}},
      {"DataGameTop",
       ColumnsUpTo<Cover::s_SoundName>(),
       {Typed(Cover::type, kWhole), Typed(Cover::clearorderindex, kWhole),
        Typed(Cover::s_NextLevel, KeyOf{"DataGameTop"}, true), Typed(Cover::s_SoundName, sound, true)}},
      {"DataGameDown",
       ColumnsUpTo<Under::s_SoundName>(),
       {Typed(Under::type, kWhole), Typed(Under::clearorderindex, kWhole),
        Typed(Under::clearkey, KeyOf{"DataGameDown"}, true),
        Typed(Under::s_NextLevelKey, KeyOf{"DataGameDown"}, true), Typed(Under::s_SoundName, sound, true)}},
      {"DataGameFloor", ColumnsUpTo<Floor::ismovedown>(), {}},
      {"DataGameCollect",
       ColumnsUpTo<Collect::s_SoundName>(),
       {Typed(Collect::type, kWhole), Typed(Collect::i_Num, kWhole), Typed(Collect::i_Direction, kWhole),
        Typed(Collect::s_SoundName, sound, true)}},
      {kTextTableName, std::size(kLanguageNames), {}},
  };
}

// Chooses at run time between two instances of a template; the number itself is thrown away, as
// only its fitting matters.
bool IsWhole(std::string_view cell, bool wide) {
  return wide ? TryParseInt<int64_t>(cell).has_value() : TryParseInt<int>(cell).has_value();
}

bool IsDecimal(std::string_view cell) {
  double number = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
  // The whole cell must be used up: "4.99" passes, while "4,99" stops at the comma after 4 and is
  // refused. The last test refuses numbers below 0.
  return error == std::errc() && end == cell.data() + cell.size() && number >= 0;
}

// Judges single cells. It keeps references to the files and to the parsed tables, which must both
// outlive it, and the tables must be complete before the first cell that refers to another table
// is checked.
class CellChecker {
 public:
  CellChecker(const PackagedFiles& files, const std::map<std::string_view, TableRows>& tables)
      : files_(files), tables_(tables) {}

  /// What is wrong with the cell, or nothing.
  std::optional<std::string> Fault(const TableRow& row, const Column& column) const {
    const std::string& cell = row[column.index];
    // Decided before the kind is looked at, so that "none" is not searched for as a key or a clip.
    // In other columns an empty cell is left to the rule of the kind.
    if (cell.empty() && column.may_be_empty) return std::nullopt;
    // The generic lambda is instantiated for each type of the variant, and overload resolution
    // then finds the private `Fault` for it.
    return std::visit([&](const auto& kind) { return Fault(row, cell, kind); }, column.kind);
  }

 private:
  std::optional<std::string> Fault(const TableRow&, const std::string& cell, const Whole& whole) const {
    if (!IsWhole(cell, whole.wide)) return "is not a whole number";
    // Looks at the sign rather than the value: "-5" parses as a whole number and is caught here,
    // and "-0" is refused too.
    if (whole.count && cell.starts_with('-')) return "is a count, which is never below 0";
    return std::nullopt;
  }
  std::optional<std::string> Fault(const TableRow& row, const std::string& cell, const CountList&) const {
    // The order gives the fitting message: once the parts are known to be whole numbers, a "-" can
    // only be a sign, as in "3,-2".
    if (auto fault = Fault(row, cell, WholeList{})) return fault;
    if (cell.find('-') != std::string::npos) return "is a list of counts, which are never below 0";
    return std::nullopt;
  }
  std::optional<std::string> Fault(const TableRow&, const std::string& cell, const ItemId&) const {
    // Text that is no number and a number that nothing is granted for end in the same message.
    if (const std::optional<int> id = TryParseInt<int>(cell); id && IsGrantedItem(*id)) return std::nullopt;
    return "is the id of nothing that is granted";
  }
  std::optional<std::string> Fault(const TableRow&, const std::string& cell, const Decimal&) const {
    if (IsDecimal(cell)) return std::nullopt;
    return "is not a number";
  }
  std::optional<std::string> Fault(const TableRow&, const std::string& cell, const WholeList&) const {
    // One bad part is enough to refuse the whole list.
    for (const std::string_view part : Split(cell, ",")) {
      if (!IsWhole(part, false)) return "is not a list of whole numbers";
    }
    return std::nullopt;
  }
  std::optional<std::string> Fault(const TableRow&, const std::string& cell, const KeyOf& key) const {
    // `at` throws for a table that was never parsed, which would be a mistake in `PackagedTables`
    // and not in the cell.
    if (tables_.at(key.table).Find(cell)) return std::nullopt;
    return fmt::format("is no key of {}", MyData::TablePath(key.table));
  }
  std::optional<std::string> Fault(const TableRow&, const std::string& cell, const RigName&) const {
    // Only whether the file can be read counts here; what it holds is not looked at.
    if (files_.Read(fmt::format("animation/{}.anim", RigSet(cell)))) return std::nullopt;
    return fmt::format("names no rig of animation/{}/", kRigFolder);
  }
  std::optional<std::string> Fault(const TableRow& row, const std::string& cell, const ClipOf& clip) const {
    // In `DataSkelo` the rig's column is listed before the clip's, and cells are checked in that
    // order, so a rig that does not exist has already been reported by the time its clip is looked
    // for.
    const std::string rig = RigSet(row[clip.rig_column]);
    if (ReadClipSet(files_, rig).Find(cell)) return std::nullopt;
    return fmt::format("is no clip of animation/{}.anim", rig);
  }

  // The folder and the rig without "animation/" or the ending: a rig "a" gives "tilvaani123123/a",
  // the form that `ReadClipSet` takes. The messages and the file check add the rest.
  static std::string RigSet(std::string_view rig) { return fmt::format("{}/{}", kRigFolder, rig); }

  const PackagedFiles& files_;
  const std::map<std::string_view, TableRows>& tables_;
};

}  // namespace

// Works in two passes, because a cell may refer to a table further down the list: the names in
// `DataShopProduct` are keys of the text table, which comes last. Checking while parsing would not
// find it yet.
void CheckPackagedTables(const PackagedFiles& files) {
  const std::vector<TableCheck> checks = PackagedTables();
  std::map<std::string_view, TableRows> tables;
  for (const TableCheck& check : checks)
    tables.emplace(check.name,
                   TableRows::Parse(check.name, MyData::ReadTable(files, check.name), check.columns));
  const CellChecker checker(files, tables);
  for (const TableCheck& check : checks) {
    // A screen that reads a row that is not there would stand empty, or give for nothing.
    const TableRows& rows = tables.at(check.name);
    // Tested by itself, since the loop over the rows would pass an empty table without a word.
    if (rows.size() == 0) Fail("{}: the table has no rows", MyData::TablePath(check.name));
    // Comes before the cells, so a row that the game needs by name is reported ahead of any faulty
    // cell of the same table.
    for (const std::string& key : check.named_rows) {
      if (!rows.Find(key))
        Fail("{}: the row \"{}\" that the game reads is missing", MyData::TablePath(check.name), key);
    }
    // The packaged text has no line that is not a row.
    size_t line = MyData::kHeadingLines;
    for (const TableRow& row : tables.at(check.name)) {
      ++line;
      for (const Column& column : check.typed) {
        const std::optional<std::string> fault = checker.Fault(row, column);
        if (!fault) continue;
        // Columns count from 0 in the code and from 1 in the message, so index 0 is reported as
        // cell 1. `Printable` prepares the quoted cell, which may hold any bytes.
        Fail("{}, line {}: cell {}, \"{}\", {}", MyData::TablePath(check.name), line, column.index + 1,
             Printable(row[column.index], kLongestQuote), *fault);
      }
    }
  }
}

}  // namespace tilva
