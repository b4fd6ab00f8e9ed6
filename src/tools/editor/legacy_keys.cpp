/*
 * Translates the text keys of an old-format level into piece kinds, forms, layer pieces and cell
 * types, by looking them up in constant tables. For a square's piece, ReadObjectKey finds the
 * first matching rule, and the kind it gives then decides the shape and the list of forms to
 * place. Cover and under-layer keys have tables of their own. The cell type and body length
 * functions also look at other cells through the reader, so the level must be loaded there before
 * they are called. No state is kept between calls.
 */
#include "tools/editor/legacy_keys.h"

#include <algorithm>
#include <span>
#include <string>

#include "legacy_board/core/level_manager.h"

namespace tilva::legacy_keys {
namespace {

using legacy::LevelManager;

bool Has(std::string_view key, std::string_view part) { return key.find(part) != key.npos; }

using enum BlockType;

// With `whole` set the key must equal `text`; otherwise it is enough that the key holds `text`
// somewhere. The one-letter keys need `whole`: "A" as a mere part would also take "NPANZI" and
// "NMBA1", whose rules stand further down.
struct KeyRule {
  std::string_view text;
  bool whole;
  BlockType kind;
};

/// In order: the first that holds gives the kind.
constexpr KeyRule kPieceKeys[] = {
    {"A", true, red},
    {"B", true, yellow},
    {"C", true, blue},
    {"D", true, green},
    {"E", true, purple},
    {"G", true, colorball},
    {"NMB1", false, wood},
    {"NMB2", false, wood},
    {"NMB3", false, wood},
    {"NMB4", false, wood},
    {"NMBA", false, redwood},
    {"NMBB", false, yellowwood},
    {"NMBC", false, bluewood},
    {"NMBD", false, greenwood},
    {"NMBE", false, purplewood},
    {"NCD", false, lamp},
    {"NQW", false, frog},
    {"NDC1", true, grass},
    {"NDC2", true, grass},
    {"NZC1", true, purplegrass},
    {"NDD", false, nianye},
    {"NHTOP", true, honey},
    {"NWK", true, tiles},
    {"NTS", true, chain},
    {"NTS1", true, chain},
    {"NJD", true, shell},
    {"NST", false, owl},
    {"NBS", false, rock},
    {"NPIG", false, pig},
    {"NZHUA", false, flowerpotI},
    {"NE", false, mail},
    {"NBP", false, dynamitebox},
    {"NPANZI", false, ambry},
    {"NCX", false, flowerbed},
    {"NTM", false, safe},
    {"NYS", false, paintbox},
    {"NTGH", false, candybox},
    {"NGB", false, zero},
    {"NMAOZI", false, hat},
    {"NZZ", false, oyster},
    {"NDJ", false, ice},
    {"NXDJ", false, pipe},
    {"NGT", false, jar},
    {"NHDJ", false, bowtie},
    {"NNG", false, pumpkin_jar},
    {"NFD", false, pouch},
    {"NDL", false, lantern},
    {"NBQL", false, bowling},
    {"NYC", false, grow_flowers},
    {"NFEID", false, ufo},
    {"NYZ", false, Duck},
    {"NNW", false, birdhouse},
    {"NXN", false, bird},
    {"NHP", false, bottle},
};

/// The kinds of two squares by two, placed from their anchor.
constexpr BlockType kLarge[] = {ambry,     paintbox, flowerbed, safe,   dynamitebox,
                                birdhouse, bowling,  candybox,  Gophers};

/// Keys that are their piece's stage, where no other key of that piece is placed.
struct StageKey {
  std::string_view key;
  int stage;
};
constexpr StageKey kOwlStages[] = {{"NST1", 1}, {"NST2", 2}, {"NST3", 3}};
// The last three keys share stage 3, so "NCD5" is placed just as "NCD3" is.
constexpr StageKey kLampStages[] = {{"NCD1", 1}, {"NCD2", 2}, {"NCD3", 3}, {"NCD4", 3}, {"NCD5", 3}};
// Stage 0 is still a form to place: "NHDJ2" gives the list {0}, while a bowtie key missing here
// gives an empty list and so no piece.
constexpr StageKey kBowtieStages[] = {{"NHDJ1", 1}, {"NHDJ2", 0}};

std::vector<int> StageOf(std::string_view key, std::span<const StageKey> stages) {
  const auto found = std::ranges::find(stages, key, &StageKey::key);
  if (found == stages.end()) return {};
  return {found->stage};
}

// The pointer leads into the constant table, so it stays valid for good. It is null when no rule
// matches, which callers must check.
const KeyRule* RuleOf(std::string_view key) {
  for (const KeyRule& rule : kPieceKeys) {
    if (rule.whole ? key == rule.text : Has(key, rule.text)) return &rule;
  }
  return nullptr;
}

/// A head is the stem and a direction digit, 1 to 4.
bool IsHead(std::string_view key, std::string_view stem) {
  return key.size() == stem.size() + 1 && key.starts_with(stem) && key.back() >= '1' && key.back() <= '4';
}

constexpr std::pair<std::string_view, int> kForms[] = {{"NMB1", 1}, {"NMB2", 2}, {"NMB3", 3},
                                                       {"NMB4", 4}, {"NDC1", 1}, {"NDC2", 2}};

// The digit in the key is not the direction code: 1 gives 3, 2 gives 4 and 4 gives 1. The fallback
// 2 serves digit 3, but also any text that is no head, so the key has to be checked with IsHead
// beforehand.
int DirectionOf(std::string_view key, std::string_view stem) {
  if (key == std::string(stem) + "1") return 3;
  if (key == std::string(stem) + "4") return 1;
  if (key == std::string(stem) + "2") return 4;
  return 2;
}

// Counting starts at the cell next to the head, so the head is not in the result. With a head at
// column 2, direction 1, width 6 and `body` in columns 3 and 4, the result is 2; body cells beyond
// a gap are not counted.
int BodyLength(const LevelManager& reader, std::string_view body, int direction, int row, int column,
               int width, int height) {
  int row_step = 0;
  int column_step = 0;
  switch (direction) {
    case 1:
      column_step = 1;
      break;
    case 2:
      column_step = -1;
      break;
    case 3:
      row_step = 1;
      break;
    case 4:
      row_step = -1;
      break;
    default:
      // With any other code both steps would stay 0, and the loop below would never leave a cell
      // that holds `body`.
      return 0;
  }
  int length = 0;
  for (int r = row + row_step, c = column + column_step; r >= 0 && r < height && c >= 0 && c < width;
       r += row_step, c += column_step) {
    if (reader.GetObjKey_0(r, c) != body) break;
    ++length;
  }
  return length;
}

/// A key of a layer and what it becomes. Thick honey and the thickest ice take more hits than ours.
struct LayerRule {
  std::string_view key;
  BlockType kind;
  int form;
  // "ICE3" has form 2 and stages 3, so the import log tells that 3 layers came in as 2.
  int stages = 0;
};

constexpr LayerRule kCoverKeys[] = {
    {"B1", honey, 0, 2}, {"B", honey, 0},   {"NHTOP", honey, 0},
    {"NWK", tiles, 0},   {"NTS", chain, 1}, {"NTS1", chain, 2},
};

/// Sand and ice are cleared by matches on them, as grass is, stage by stage.
constexpr LayerRule kUnderKeys[] = {
    {"D", grass, 1},          {"NDD1", nianye, 0},   {"NDC2", grass, 2}, {"NDC1", grass, 1},
    {"NZC1", purplegrass, 0}, {"ICE3", grass, 2, 3}, {"ICE2", grass, 2}, {"ICE1", grass, 1},
};

// Keys are compared whole here, so the order of the rows does not matter as it does for pieces.
LayerKey ReadLayerKey(std::span<const LayerRule> rules, std::string_view key) {
  const auto rule = std::ranges::find(rules, key, &LayerRule::key);
  if (rule == rules.end()) return {};
  return {.kind = rule->kind, .known = true, .form = rule->form, .stages = rule->stages};
}

}  // namespace

LayerKey ReadCoverKey(std::string_view key) { return ReadLayerKey(kCoverKeys, key); }

LayerKey ReadUnderKey(std::string_view key) { return ReadLayerKey(kUnderKeys, key); }

// The result alone does not tell an unknown key from "NGB", whose rule also gives `zero`;
// ReadObjectKey's `known` does.
BlockType KindOfKey(std::string_view key) {
  const KeyRule* rule = RuleOf(key);
  return rule ? rule->kind : zero;
}

int getidforKey(std::string_view key) { return IdOf(KindOfKey(key)); }

ObjectKey ReadObjectKey(std::string_view key) {
  const KeyRule* rule = RuleOf(key);
  ObjectKey read{.kind = rule ? rule->kind : zero, .known = rule != nullptr, .form = getformforkey(key)};
  // This is the default for kinds without a branch below; the branches that replace it may leave
  // the list empty, and then no piece is placed.
  read.forms = {read.form};
  if (std::ranges::count(kLarge, read.kind) > 0) {
    read.shape = KeyShape::kLarge;
  } else if (read.kind == owl) {
    read.forms = StageOf(key, kOwlStages);
  } else if (read.kind >= redwood && read.kind <= purplewood) {
    // A coloured wood's key holds the digits of its stages.
    read.forms.clear();
    // Each digit found adds a piece on the same square: "NMBA13" gives the forms {1, 3}.
    for (int stage = 1; stage <= 3; ++stage) {
      if (Has(key, std::to_string(stage))) read.forms.push_back(stage);
    }
  } else if (read.kind == lamp) {
    read.shape = KeyShape::kLamp;
    read.forms = StageOf(key, kLampStages);
  } else if (read.kind == bowtie) {
    read.forms = StageOf(key, kBowtieStages);
  } else if (read.kind == ice) {
    read.shape = KeyShape::kIceHead;
    // The body key "NDJ0" is of this kind too; without the check it would be placed as a head with
    // direction 2.
    read.forms = IsHead(key, "NDJ") ? std::vector{geticelfx(key)} : std::vector<int>{};
  } else if (read.kind == pipe) {
    read.shape = KeyShape::kPipeHead;
    read.forms = IsHead(key, "NXDJ") ? std::vector{geticemaxlfx(key)} : std::vector<int>{};
  }
  return read;
}

// "NMBA2" holds none of the parts and gets 0; its stage travels in `forms` instead.
int getformforkey(std::string_view key) {
  for (const auto& [part, form] : kForms) {
    if (Has(key, part)) return form;
  }
  return 0;
}

// Only "X" counts, and gaps do not end the search: an "X" in row 4 makes this false for row 2 even
// if row 3 is empty.
bool checktop(const LevelManager& reader, int row, int column, int height) {
  if (row == height - 1) return true;
  for (int above = row + 1; above < height; ++above) {
    if (reader.GetfloorKey_0(above, column) == "X") return false;
  }
  return true;
}

// In a column of "X" from row 0 to 8 with height 9, row 8 becomes a generator (1) and the rows
// below it plain squares (0). "D" is a generator at any height, "N" is masked, and any other key,
// the empty one included, switches the square off.
int getdowntype(const LevelManager& reader, std::string_view floor_key, int row, int column, int height) {
  if (floor_key == "X") return checktop(reader, row, column, height) ? 1 : 0;
  if (floor_key == "D") return 1;
  if (floor_key == "N") return 3;
  return 2;
}

int geticelfx(std::string_view key) { return DirectionOf(key, "NDJ"); }

int geticemaxlfx(std::string_view key) { return DirectionOf(key, "NXDJ"); }

int geticelen(const LevelManager& reader, int direction, int row, int column, int width, int height) {
  return BodyLength(reader, "NDJ0", direction, row, column, width, height);
}

int geticelenmax(const LevelManager& reader, int direction, int row, int column, int width, int height) {
  return BodyLength(reader, "NXDJ0", direction, row, column, width, height);
}

}  // namespace tilva::legacy_keys
