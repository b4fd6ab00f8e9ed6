/*
 * Turns the JSON text of one level into the fields of `LevelManager`, in two passes. The first
 * checks the text through `CheckLevel` and refuses by throwing, while the level held stays
 * untouched. The second, the `Take` methods, copies values with few checks of its own, so it
 * relies on what the first has established. Their order matters: settings fix the level type, the
 * layers fix the board, and goals and features are derived from both. `CheckedLevel` carries the
 * results between the passes as references into the parsed JSON.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/tables/my_data.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"

namespace tilva::legacy {

using Json = nlohmann::ordered_json;

/// What the reader has checked of a level, before it takes any of it.
struct CheckedLevel {
  // The references and `overrides` point into the parsed JSON (or, for `targets`, possibly a
  // static empty list), so this must not outlive that document.
  const Json& name;
  const Json& objective;
  int type;
  int moves;
  int scores[3];
  const Json& colours;
  const Json& board;
  Size size;
  // Null when the level has no usable list.
  const Json* overrides;
  bool multi_goal;
  const Json& targets;
};

namespace {

constexpr int kMostLevelType = 11;
/// From this level on a level has two moves fewer.
constexpr int kFewerMovesFrom = 1901;
constexpr int kFewerMoves = 2;
constexpr int kDefaultGamend = 30;
constexpr int kDefaultCrush3 = 5;
constexpr int kObjFields = 4;
/// The chance of a refill override that comes every time.
constexpr std::string_view kCertainSpawn = "100";

// `TakeLayers` pairs these by position with its array of grids, so both must keep the same order.
constexpr std::string_view kLayers[] = {"floor", "top", "down", "obj", "collect", "chuansong"};

struct Weight {
  std::string_view key;
  int value;
};
constexpr Weight kDefaultSkillWeights[] = {{"X", 80}, {"H", 30}, {"V", 30}, {"T", 40}, {"C", 5}, {"S", 1}};
constexpr std::string_view kColours[] = {"A", "B", "C", "D", "E", "F"};

/// The reader's complaint about one level.
class Refusal {
 public:
  explicit Refusal(int level) : level_(level) {}

  // It does not return, so a check may use a value right after the `if` that refuses it, and
  // functions that return references need no fallback.
  template <class... Args>
  [[noreturn]] void operator()(fmt::format_string<Args...> format, Args&&... args) const {
    Fail("old-format level {}: {}", level_, fmt::format(format, std::forward<Args>(args)...));
  }

  /// `text_row` counts from the top, as the text does; the board counts rows from the bottom.
  template <class... Args>
  [[noreturn]] void AtCell(std::string_view layer, int row, int column, fmt::format_string<Args...> format,
                           Args&&... args) const {
    (*this)("the {} layer, row {}, column {}: {}", layer, row, column,
            fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  int level_;
};

// The presence test comes first because the const `[]` of the JSON library has no defined result
// for a missing key. The result refers into `parent`.
const Json& Required(const Refusal& refuse, const Json& parent, std::string_view parent_name,
                     std::string_view key) {
  if (!parent.is_object() || !parent.contains(key)) refuse("{} has no \"{}\"", parent_name, key);
  return parent[std::string(key)];
}

/// Whether a whole number of the text lies in [least, most]. It is compared as the text has it, so
/// that no number wraps on its way into an int.
bool Within(const Json& number, int64_t least, int64_t most) {
  if (!number.is_number_integer()) return false;
  // The parser stores whole numbers without a minus sign as unsigned, so ordinary counts and sizes
  // take this branch.
  if (number.is_number_unsigned()) {
    const auto value = number.get<uint64_t>();
    // A negative bound is handled before the cast: as a uint64_t the least int would become a huge
    // number, and 5 would be refused by the range of an int.
    return most >= 0 && value <= static_cast<uint64_t>(most) &&
           (least <= 0 || value >= static_cast<uint64_t>(least));
  }
  const auto value = number.get<int64_t>();
  return value >= least && value <= most;
}

const Json& RequiredWhole(const Refusal& refuse, const Json& parent, std::string_view parent_name,
                          std::string_view key) {
  const Json& value = Required(refuse, parent, parent_name, key);
  if (!value.is_number_integer()) refuse("\"{}\" is not a whole number", key);
  return value;
}

int RequiredInt(const Refusal& refuse, const Json& parent, std::string_view parent_name,
                std::string_view key) {
  const Json& value = RequiredWhole(refuse, parent, parent_name, key);
  if (!Within(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
    refuse("\"{}\" {} is not a number a level can hold", key, value.dump());
  }
  return value.get<int>();
}

// Does not refuse: a missing key, a fraction, a text or a number too large for an int gives
// `fallback`.
int OptionalInt(const Json& parent, std::string_view key, int fallback) {
  if (!parent.contains(key)) return fallback;
  const Json& value = parent[std::string(key)];
  if (!Within(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) return fallback;
  return value.get<int>();
}

/// Keys that the format gives pieces by, though no row of the tables has them: the plain woods of one to
/// four hits, the owl's and the lamp's later stages and the duck. A goal may name them.
constexpr std::string_view kKeysWithoutRows[] = {"NMB1", "NMB2", "NMB3", "NMB4",
                                                 "NST2", "NST3", "NCD5", "NYZ"};

/// A goal's count: a whole number, 0 or more.
void CheckGoal(const Refusal& refuse, const std::string& key, const Json& count) {
  if (!Within(count, 0, std::numeric_limits<int>::max())) {
    refuse("the goal \"{}\" has a count of {}, not a whole number of 0 or more", key, count.dump());
  }
  // A goal is met by removing pieces, covers, under-layers or collect pieces of its key.
  const bool known = DataGameObj::Instance().HasRow(key) || DataGameTop::Instance().HasRow(key) ||
                     DataGameDown::Instance().HasRow(key) || DataGameCollect::Instance().HasRow(key) ||
                     std::ranges::find(kKeysWithoutRows, key) != std::end(kKeysWithoutRows);
  if (!known) refuse("the goal \"{}\" is no piece of the board", key);
}

bool IsInteger(std::string_view text) { return TryParseInt(text).has_value(); }

/// "count-dx-dy".
bool IsLockValue(std::string_view text) {
  // "2-1-0" passes; "2-1" has too few fields, and "2-x-0" has one that is not a number.
  const auto fields = Split(text, "-");
  return fields.size() == 3 && std::ranges::all_of(fields, IsInteger);
}

/// The cells that a collect piece of `key` anchored at (row, col) covers.
std::vector<std::pair<int, int>> CollectCells(std::string_view key, int row, int col) {
  // The anchor is the top left cell, and since row 0 is at the bottom the piece extends towards
  // lower rows. Count and direction come from the table. An upright piece of 2 at (3, 4) covers
  // (3, 4) and (2, 4), a lying one (3, 4) and (3, 5). Direction matters only for 2 and 6 cells; a
  // count without a case covers the anchor alone.
  const auto& table = DataGameCollect::Instance();
  const int count = table.GetKeyAndType_Int(key, DataGameCollectType::i_Num);
  const bool upright = table.GetKeyAndType_Int(key, DataGameCollectType::i_Direction) == 1;
  switch (count) {
    case 2:
      if (upright) return {{row, col}, {row - 1, col}};
      return {{row, col}, {row, col + 1}};
    case 4:
      return {{row, col}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}};
    case 6:
      // Two wide and three high when upright, three wide and two high otherwise.
      if (upright)
        return {{row, col},         {row, col + 1}, {row - 1, col},
                {row - 1, col + 1}, {row - 2, col}, {row - 2, col + 1}};
      return {{row, col},         {row, col + 1}, {row - 1, col},
              {row - 1, col + 1}, {row, col + 2}, {row - 1, col + 2}};
    case 9:
      return {{row, col},         {row, col + 1}, {row, col + 2},     {row - 1, col},    {row - 1, col + 1},
              {row - 1, col + 2}, {row - 2, col}, {row - 2, col + 1}, {row - 2, col + 2}};
    default:
      return {{row, col}};
  }
}

/// What the builders of the board read of a cell, checked before anything is made of the level.
void CheckCell(const Refusal& refuse, std::string_view layer, const std::string& text, int row, int col,
               const Size& size) {
  const auto fields = Split(text, "#");
  const auto in_board = [&size](int r, int c) {
    return r >= 0 && c >= 0 && r < size.height && c < size.width;
  };
  if (layer == "floor" && !DataGameFloor::Instance().HasRow(fields[0])) {
    refuse.AtCell(layer, row, col, "\"{}\" is no floor of the board", fields[0]);
  }
  if (layer == "obj") {
    // This comes first, as the tests below index up to the fourth field.
    if (fields.size() < kObjFields) refuse.AtCell(layer, row, col, "\"{}\" has not four fields", text);
    const CellPart part = PartOf(fields[1]);
    // On a board of 9 rows, part 3 in row 8 would have its anchor in row 9, which does not exist.
    if ((LeftOfItIsTheAnchor(part) && col == 0) || (AboveItIsTheAnchor(part) && row + 1 >= size.height)) {
      refuse.AtCell(layer, row, col, "part {} of \"{}\" has its anchor outside the board", fields[1],
                    fields[0]);
    }
    // Only the anchor's count and order are checked. "@" is let through as the order, because
    // `CollectorOrderOf` reads it as 1.
    if (Contains(fields[0], "NWJJ") && part == CellPart::Anchor) {
      if (!IsInteger(fields[2])) refuse.AtCell(layer, row, col, "the count of \"{}\" is not a number", text);
      if (fields[3] != "@" && !IsInteger(fields[3])) {
        refuse.AtCell(layer, row, col, "the order of \"{}\" is not a number", text);
      }
    }
    if (PieceKind(fields[0]) == kinds::kSlotBox && !IsInteger(fields[3])) {
      refuse.AtCell(layer, row, col, "the colour slot of \"{}\" is not a number", text);
    }
  } else if (layer == "collect" && !KindOf(fields[0], KeyLayer::Collect).Is(Family::Empty)) {
    if (fields.size() < 2) refuse.AtCell(layer, row, col, "\"{}\" has not two fields", text);
    // The extent is worked out from the anchoring cell, so the other cells of the piece are not
    // tested.
    if (AnchorsAnimal(fields[1])) {
      for (const auto& [r, c] : CollectCells(fields[0], row, col)) {
        if (!in_board(r, c)) refuse.AtCell(layer, row, col, "\"{}\" reaches outside the board", fields[0]);
      }
    }
  } else if (const PortalCell portal = PortalOf(text);
             layer == "chuansong" && portal.any && (portal.exit || portal.entry)) {
    // `PortalOf` gives group 0 when the number cannot be read, so without this refusal such a
    // portal would pass as one of group 0.
    if (fields.size() < 2 || !IsInteger(fields[1])) {
      refuse.AtCell(layer, row, col, "the portal \"{}\" has no group number", text);
    }
  }
}

/// The board's width and height, each within what a board holds.
Size CheckSize(const Refusal& refuse, const Json& board) {
  const Json& visible = Required(refuse, board, "\"board\"", "visibleSize");
  const Json& width = RequiredWhole(refuse, visible, "\"visibleSize\"", "width");
  const Json& height = RequiredWhole(refuse, visible, "\"visibleSize\"", "height");
  if (!Within(width, 1, LevelManager::kMostColumns))
    refuse("a width of {} is not 1 to {}", width.dump(), LevelManager::kMostColumns);
  // A height of 0 is refused here, one of 3000000000 by the next test, as it does not fit an int.
  if (!Within(height, 1, std::numeric_limits<int64_t>::max()))
    refuse("a height of {} has no rows", height.dump());
  if (!Within(height, 1, std::numeric_limits<int>::max())) {
    refuse("a height of {} is more rows than a board holds", height.dump());
  }
  return Size{width.get<int>(), height.get<int>()};
}

/// Every layer has a text for each cell of the board, and each text is one that the builders can read.
void CheckLayers(const Refusal& refuse, const Json& board, const Size& size) {
  // The row and cell counts are matched exactly, because `TakeLayers` indexes the layers by the
  // board's size without looking again.
  for (const std::string_view layer : kLayers) {
    const Json& rows = Required(refuse, board, "\"board\"", layer);
    if (!rows.is_array() || static_cast<int>(rows.size()) != size.height) {
      refuse("the {} layer has not {} rows", layer, size.height);
    }
    for (int i = 0; i < size.height; ++i) {
      // The text lists the top row first: with 9 rows, entry 0 is board row 8. The refusals below
      // name this board row.
      const int row = size.height - 1 - i;
      const Json& cells = rows[i];
      if (!cells.is_array() || static_cast<int>(cells.size()) != size.width) {
        refuse("the {} layer, row {}: it has not {} cells", layer, row, size.width);
      }
      for (int col = 0; col < size.width; ++col) {
        if (!cells[col].is_string()) refuse.AtCell(layer, row, col, "the cell is not a text");
        CheckCell(refuse, layer, cells[col].get<std::string>(), row, col, size);
      }
    }
  }
}

/// The columns' own spawn keys, "key#chance", up to the first entry that is not one; none without the list.
const Json* CheckSpawnOverrides(const Refusal& refuse, const Json& board) {
  // Only the first list of "TopDownData" is used. Null tells `TakeSpawnOverrides` that no column
  // has an override.
  if (!board.contains("TopDownData") || !board["TopDownData"].is_array() || board["TopDownData"].empty() ||
      !board["TopDownData"][0].is_array()) {
    return nullptr;
  }
  const Json& overrides = board["TopDownData"][0];
  for (const Json& entry : overrides) {
    // `TakeSpawnOverrides` ends at the same entry, so what follows it is not read and need not be
    // valid.
    if (!entry.is_string()) break;
    const auto fields = Split(entry.get_ref<const std::string&>(), "#");
    if (fields.size() < 2) break;
    // A key that is no piece may carry an unreadable chance; it is then taken as 0.
    if (PieceKind(fields[0]) != kinds::kNone && !IsInteger(fields[1]))
      refuse("the spawn chance \"{}\" is not a number", fields[1]);
  }
  return &overrides;
}

void CheckLocks(const Refusal& refuse, const Json& objective) {
  if (!objective.contains("suodata") || !objective["suodata"].is_array()) return;
  for (const Json& entry : objective["suodata"]) {
    if (!entry.is_object()) continue;
    for (const auto& [key, value] : entry.items()) {
      if (!value.is_string() || !IsLockValue(value.get<std::string>())) {
        refuse("the lock \"{}\" is not count-dx-dy", key);
      }
    }
  }
}

const Json& NoGoals() {
  // Static, so that a reference to it stays valid in `CheckedLevel` after this call.
  static const Json kNone = Json::array();
  return kNone;
}

/// The goals that the level reads: every key of a multi-goal level, the first of each entry otherwise.
const Json& CheckGoals(const Refusal& refuse, const Json& objective, bool multi_goal) {
  const Json& targets =
      objective.contains("target") && objective["target"].is_array() ? objective["target"] : NoGoals();
  for (const Json& entry : targets) {
    if (!entry.is_object()) continue;
    for (const auto& [key, value] : entry.items()) {
      CheckGoal(refuse, key, value);
      // `TakeSingleGoals` reads only the first key of an entry, so later keys cannot make the
      // level fail.
      if (!multi_goal) break;
    }
  }
  return targets;
}

const Json& CheckColours(const Refusal& refuse, const Json& data) {
  const Json& colours = Required(refuse, data, "the level", "gemSpawnChance");
  if (!colours.is_object()) refuse("\"gemSpawnChance\" is not an object");
  for (const auto& [key, weight] : colours.items()) {
    if (!weight.is_number_integer()) refuse("the weight of \"{}\" is not a whole number", key);
  }
  return colours;
}

// The board's size is checked before its layers, whose tests depend on it. The first problem found
// ends the check, so a refusal names one fault and not a list.
CheckedLevel CheckLevel(const Refusal& refuse, const Json& data) {
  const Json& name = Required(refuse, data, "the level", "name");
  const Json& objective = Required(refuse, data, "the level", "Objective");
  const int type = RequiredInt(refuse, objective, "\"Objective\"", "levelTpye");
  if (type < 1 || type > kMostLevelType) refuse("\"levelTpye\" {} is not 1 to {}", type, kMostLevelType);
  const int moves = RequiredInt(refuse, objective, "\"Objective\"", "imove");
  // No level has fewer than none; later levels take two off, for which the least int has no room.
  if (moves < 0) refuse("\"imove\" {} is not 0 or more", moves);
  const int score1 = RequiredInt(refuse, data, "the level", "levelMasteryScore1");
  const int score2 = RequiredInt(refuse, data, "the level", "levelMasteryScore2");
  const int score3 = RequiredInt(refuse, data, "the level", "levelMasteryScore3");
  const Json& colours = CheckColours(refuse, data);
  const Json& board = Required(refuse, data, "the level", "board");
  const Size size = CheckSize(refuse, board);
  CheckLayers(refuse, board, size);
  const Json* overrides = CheckSpawnOverrides(refuse, board);
  // The same types as `checkNew`, which cannot be asked yet because `levelsType` still belongs to
  // the level held.
  const bool multi_goal = type == 9 || type == 11;
  if (multi_goal) CheckLocks(refuse, objective);
  const Json& targets = CheckGoals(refuse, objective, multi_goal);
  // Filled by position, so the values must stay in the order of the struct's members.
  return {name, objective, type,       moves,  {score1, score2, score3}, colours, board,
          size, overrides, multi_goal, targets};
}

/// The level's own weights of the specials that a refill makes. Past one that is not a whole number, the
/// defaults follow the weights before it.
std::vector<LevelObject> SkillWeights(const Json& data) {
  // Weights read before a bad one are kept, so a key can appear twice: {"X": 10, "H": 1.5} gives X
  // 10 and then all six defaults, X 80 among them. An empty object gives an empty list, without
  // defaults.
  std::vector<LevelObject> weights;
  if (data.contains("gemSpawnChanceskill") && data["gemSpawnChanceskill"].is_object()) {
    bool whole = true;
    for (const auto& [key, weight] : data["gemSpawnChanceskill"].items()) {
      if (!weight.is_number_integer()) {
        whole = false;
        break;
      }
      weights.push_back({key, weight.get<int>()});
    }
    if (whole) return weights;
  }
  for (const Weight& weight : kDefaultSkillWeights)
    weights.push_back({std::string(weight.key), weight.value});
  return weights;
}

/// A level flag that a key of the level raises.
struct KeyFlag {
  std::string_view key;
  // A pointer to member, so that one table serves whichever level `RaiseFlags` is given.
  bool LevelManager::*flag;
};

/// The keys that a column's head drops, and the flags of their quotas.
constexpr KeyFlag kDroppedKeyFlags[] = {
    {"NJD", &LevelManager::isJD},    {"NHP2", &LevelManager::isNHP1},     {"NPIG", &LevelManager::isNPIG},
    {"NBS2", &LevelManager::isNBS1}, {"NZHUA2", &LevelManager::isNZHUA1}, {"NZZ3", &LevelManager::isNZZ1},
};

/// The goals whose kinds the board must know of.
constexpr KeyFlag kGoalKeyFlags[] = {
    {"NXN", &LevelManager::isXN},        {"NNW", &LevelManager::isXN},        {"NJD", &LevelManager::isJD},
    {"NHP1", &LevelManager::isNHP1},     {"NBS1", &LevelManager::isNBS1},     {"NPIG", &LevelManager::isNPIG},
    {"NDL1", &LevelManager::isDL},       {"NZHUA1", &LevelManager::isNZHUA1}, {"NZZ1", &LevelManager::isNZZ1},
    {"NE", &LevelManager::isNE},         {"NFEID", &LevelManager::isFEID},    {"NGT", &LevelManager::isGT},
    {"NMAOZI", &LevelManager::isNMAOZI}, {"NQW", &LevelManager::isNQW},
};

// Flags are only raised here, never lowered; two keys may share one, as NXN and NNW do.
template <size_t N>
void RaiseFlags(LevelManager& level, const KeyFlag (&table)[N], std::string_view key) {
  for (const KeyFlag& row : table) {
    if (row.key == key) level.*row.flag = true;
  }
}

}  // namespace

// Drops one field and its '#' per step: in "A#1#@#0", index 1 gives "1", and index 4 runs out of
// marks and gives an empty text. `text` is a view held by value, so the caller's text is not
// shortened.
std::string CellField(std::string_view text, size_t index) {
  for (; index > 0; --index) {
    const size_t mark = text.find('#');
    if (mark == text.npos) return {};
    text.remove_prefix(mark + 1);
  }
  return std::string(text.substr(0, text.find('#')));
}

void LevelManager::LoadLevelData(int itemplv) {
  const int level = itemplv < 2 ? 1 : itemplv;
  LoadLevelText(MyData::LoadDataLevelTestInput(level), itemplv);
}

void LevelManager::LoadLevelText(std::string_view text, int itemplv) {
  const int level = itemplv < 2 ? 1 : itemplv;
  const Refusal refuse(level);
  // With exceptions turned off the parser returns a discarded value for bad text, so the refusal
  // can name the level.
  Json data = Json::parse(text, nullptr, false);
  if (data.is_discarded()) refuse("the text is not JSON");
  if (!data.is_object()) refuse("the text is not a JSON object");
  // Everything is checked before the level replaces the one held.
  const CheckedLevel checked = CheckLevel(refuse, data);
  // The level is sound: it replaces the one held, layer by layer, then its goals and its features.
  TakeSettings(checked, data, level, itemplv);
  TakeLayers(checked.board, checked.size);
  TakeSpawnOverrides(checked.overrides);
  // Depends on the `levelsType` just set by `TakeSettings`. `TakeSingleGoals` may count cells, so
  // the layers have to be in place.
  if (checkNew()) {
    TakeGoalList(checked.targets, checked.objective);
  } else {
    TakeSingleGoals(checked.targets);
  }
  FindFeatures();
  // Moved last, because `checked` refers into `data` until here.
  dJsonData = std::move(data);
}

// Lists are emptied first since the code below and `TakeGoalList` append to them, and the spread,
// portal and ice flags are lowered because `FindFeatures` only raises them.
void LevelManager::TakeSettings(const CheckedLevel& checked, const Json& data, int level, int itemplv) {
  ObjTargetPeople.clear();
  gemSpawnChance.clear();
  gemSpawnChanceAll.clear();
  gemSpawnChanceSkill.clear();
  NewTarget.clear();
  suoconfig.clear();
  isXN = false;
  _affect = false;
  _portal = false;
  _iceDown = false;
  iAddXn = 0;
  DropCreateSkill = 0;
  iLev = level;
  // A name that is not a text is kept as its JSON, so 12 becomes "12".
  levelName = checked.name.is_string() ? checked.name.get<std::string>() : checked.name.dump();
  gamend = OptionalInt(checked.objective, "nd", kDefaultGamend);
  crush3 = OptionalInt(checked.objective, "crush3", kDefaultCrush3);
  // Type 10 is held as type 1, so later tests of `levelsType` see the two as the same.
  levelsType = static_cast<LevelsType>(checked.type == 10 ? 1 : checked.type);
  // A level with 25 moves keeps 25 at number 1900 and has 23 at number 1901.
  moveStep = itemplv < kFewerMovesFrom ? checked.moves : checked.moves - kFewerMoves;
  levelMasteryScore1 = checked.scores[0];
  levelMasteryScore2 = checked.scores[1];
  levelMasteryScore3 = checked.scores[2];
  for (const auto& [key, weight] : checked.colours.items())
    gemSpawnChance.push_back({key, weight.get<int>()});
  gemSpawnChanceSkill = SkillWeights(data);
  for (const std::string_view colour : kColours) gemSpawnChanceAll.push_back({std::string(colour), 1});
}

void LevelManager::TakeLayers(const Json& board, const Size& size) {
  GribVisibleSize = size;
  DataManager::SetGridTotalHeight(ownLevel(), size.height);
  Grid<std::string>* grids[] = {&floor, &top, &down, &obj, &collect, &chuansong};
  for (size_t layer = 0; layer < std::size(kLayers); ++layer) {
    // A new grid is built and moved in, so cells of a larger former board do not remain.
    Grid<std::string> grid(size.height, size.width);
    const Json& rows = board[std::string(kLayers[layer])];
    for (int i = 0; i < size.height; ++i) {
      for (int col = 0; col < size.width; ++col)
        grid.at(size.height - 1 - i, col) = rows[i][col].get<std::string>();
    }
    *grids[layer] = std::move(grid);
  }
  // Kind and part are worked out once from the object texts; code that rewrites an object cell
  // later must update these grids too, as `GetTargetCount` does.
  pieceKinds = Grid<ObjKind>(size.height, size.width);
  pieceParts = Grid<CellPart>(size.height, size.width);
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      pieceKinds.at(row, col) = PieceKind(CellField(obj.at(row, col), 0));
      pieceParts.at(row, col) = PartOf(CellField(obj.at(row, col), 1));
    }
  }
}

void LevelManager::TakeSpawnOverrides(const Json* overrides) {
  levelHeadRandm = false;
  topDownData.clear();
  if (overrides == nullptr) return;
  // Columns past the tenth get no override, even on a board of 12.
  for (int col = 0; col < kTopDownColumns && col < static_cast<int>(overrides->size()); ++col) {
    if (!(*overrides)[col].is_string()) break;
    const auto fields = Split((*overrides)[col].get_ref<const std::string&>(), "#");
    if (fields.size() < 2) break;
    const std::string key(fields[0]);
    // "NJD#40" gives `always` false and `chance` 40, and `RaiseFlags` then sets `isJD`; "NJD#100"
    // gives `always` true.
    topDownData[col] = {.key = key,
                        .kind = PieceKind(key),
                        .always = fields[1] == kCertainSpawn,
                        .chance = TryParseInt(fields[1]).value_or(0)};
    levelHeadRandm = true;
    RaiseFlags(*this, kDroppedKeyFlags, key);
  }
}

void LevelManager::TakeGoalList(const Json& targets, const Json& objective) {
  for (const Json& entry : targets) {
    if (!entry.is_object()) continue;
    for (const auto& [key, value] : entry.items()) {
      NewTarget.push_back({key, value.get<int>()});
      RaiseFlags(*this, kGoalKeyFlags, key);
    }
  }
  if (!objective.contains("suodata") || !objective["suodata"].is_array()) return;
  for (const Json& entry : objective["suodata"]) {
    if (!entry.is_object()) continue;
    for (const auto& [key, value] : entry.items()) suoconfig.push_back({key, value.get<std::string>()});
  }
}

void LevelManager::TakeSingleGoals(const Json& targets) {
  for (const Json& entry : targets) {
    if (!entry.is_object() || entry.empty()) continue;
    const auto first = entry.begin();
    LevelObject goal{first.key(), first.value().get<int>()};
    // A count of 0 asks for one taken from the board; type 6 takes it from the board whatever the
    // text says.
    if (goal.value == 0 || levelsType == LevelsType::_6) {
      goal.value = GetTargetCount();
      if (levelsType == LevelsType::_1) {
        goal.totalValue = GetTotalDownAffectTargetCount();
        // The goal is the tiles without sand: 60 tiles with 12 already covered give `totalValue`
        // 60 and `value` 48.
        goal.value = goal.totalValue - GetTargetCount();
      }
    }
    // With several entries the last one stays as the goal.
    ObjTarget_Queue = goal;
    hasObjTarget = true;
    ++allTarget;
  }
}

void LevelManager::FindFeatures() {
  for (int row = 0; row < GribVisibleSize.height; ++row) {
    for (int col = 0; col < GribVisibleSize.width; ++col) {
      if (PortalOf(chuansong.at(row, col)).any) _portal = true;
      const std::string down_key = CellField(down.at(row, col), 0);
      // Either source is enough: a spreading under-layer, or an object key that contains "MFG"
      // anywhere.
      if (UnderKind(down_key) == kinds::kSpreadingJelly || Contains(CellField(obj.at(row, col), 0), "MFG"))
        _affect = true;
      if (Contains(down_key, "ICE")) _iceDown = true;
    }
  }
}

}  // namespace tilva::legacy
