/*
 * Turns a level into text: heading lines, the pictures side by side, then the keys and the pieces
 * that could not be drawn. One legend serves all the pictures, so equal descriptions share a sign,
 * and its lines can be written only after the last picture has asked for its signs. The squares
 * are drawn first and so choose before the pieces do. A layer that cannot be drawn is listed piece
 * by piece instead, while squares that run out of signs end the whole call with an exception.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <tuple>

#include "board/records/level_fields.h"
#include "board/records/level_source.h"
#include "board/records/level_source_syntax.h"

namespace tilva {
namespace {

using namespace level_syntax;

/// Signs that a key may take: none of those that mean something without one.
constexpr std::string_view kFreeSigns =
    "abcdefghijklmnopqrstuwyzACDEFHIJKLMNOQSTUVWXZ0123456789!$%&()<>?[]^{}:;";

// A kind without a name is written as its number, so the result is never empty; `DrawLayer` relies
// on that when it takes the first letter.
std::string KindName(int id) {
  const std::string_view name = NameOf(TypeOf(id));
  return name.empty() ? std::to_string(id) : std::string(name);
}

/// " name=value" for each number field in which `record` differs from `plain`.
template <class Record>
std::string Settings(Record record, Record plain) {
  // Both passes walk the same layout, so the nth number of `record` meets the nth of `plain`. A
  // double holds int and float values exactly, so comparing through it loses nothing for them.
  std::vector<double> plain_values;
  nrbf::Layout<Record>::Members(plain, [&]<class T>(std::string_view, T& field) {
    if constexpr (std::is_arithmetic_v<T>) plain_values.push_back(field);
  });
  std::string text;
  auto plain_value = plain_values.begin();
  nrbf::Layout<Record>::Members(record, [&]<class T>(std::string_view name, T& field) {
    if constexpr (std::is_arithmetic_v<T>) {
      // The step to the next plain value sits in the condition because it must happen for equal
      // fields too. The unary plus turns a bool into an int, which prints 1 rather than true.
      if (field != *plain_value++) text += fmt::format(" {}={}", name, +field);
    }
  });
  return text;
}

std::string Describe(const BlockDtat& piece) {
  // The plain record carries the same id, so the id is not repeated after the name.
  return KindName(piece.id) + Settings(piece, {.id = piece.id});
}

// The count comes from a grid of its own, `cellFixedCounts`, and is therefore passed in beside the
// square. A type outside the table of names is written as a number.
std::string Describe(const CellData& cell, int fixed_count) {
  const bool named = cell.type >= 0 && cell.type < std::ssize(kCellTypeNames);
  std::string text = "square " + (named ? std::string(kCellTypeNames[cell.type]) : std::to_string(cell.type));
  const GeneratorData& fixed = cell.generatorData;
  // The word before the equals sign carries the flag. A kind with the flag off still appears, as
  // `id=`, and a flag with id 0 appears as `fixed=`, so neither half is lost.
  if (fixed.fixedGenerate || fixed.id != 0) {
    text += fmt::format(" {}={}", fixed.fixedGenerate ? "fixed" : "id", KindName(fixed.id));
  }
  // The same scheme for the count: 3 with the flag gives `limit=3`, 3 without it `count=3`, and 0
  // is left out only when the flag is off.
  if (fixed.fixedTargetCount || fixed_count != 0) {
    text += fmt::format(" {}={}", fixed.fixedTargetCount ? "limit" : "count", fixed_count);
  }
  if (const auto& script = cell.generateListData) {
    std::vector<std::string> kinds;
    for (const int id : script->list) kinds.push_back(KindName(id));
    text += fmt::format(" list={}", fmt::join(kinds, ","));
    if (script->form) text += fmt::format(" forms={}", fmt::join(*script->form, ","));
    if (script->loop) text += " loop";
    if (script->once) text += " once";
  }
  return text;
}

/// Gives each description a sign, if possible one that recalls it.
class Legend {
 public:
  // The built-in descriptions come from the same `Describe` functions as those looked up later, so
  // comparing strings is enough. A rocket of form 1 finds '|', while one of form 2 matches nothing
  // here and needs a key.
  Legend() {
    for (int type = 0; type < std::ssize(kCellSigns); ++type) {
      built_in_.emplace_back(kCellSigns[type], Describe(CellData{.type = type}, 0));
    }
    for (const PieceSign& sign : kPieceSigns) {
      built_in_.emplace_back(sign.sign, Describe(BlockDtat{.id = IdOf(sign.type), .form = sign.form}));
    }
  }

  /// Nothing when the signs have run out.
  std::optional<char> SignFor(const std::string& description, std::string_view wishes) {
    for (const auto* keys : {&built_in_, &keys_}) {
      const auto known = std::ranges::find(*keys, description, &Key::second);
      if (known != keys->end()) return known->first;
    }
    // Wishes are tried in order before the general supply. They may hold any character, so those
    // outside `kFreeSigns` are passed over: a wish for 'R' is dropped because it already means a
    // red piece.
    for (const char sign : std::string(wishes) + std::string(kFreeSigns)) {
      if (kFreeSigns.find(sign) == std::string_view::npos) continue;
      if (std::ranges::find(keys_, sign, &Key::first) != keys_.end()) continue;
      keys_.emplace_back(sign, description);
      return sign;
    }
    return std::nullopt;
  }

  std::string Lines() const {
    std::string text;
    for (const auto& [sign, description] : keys_) text += fmt::format("{} {}\n", sign, description);
    return text;
  }

 private:
  using Key = std::pair<char, std::string>;
  std::vector<Key> built_in_;
  std::vector<Key> keys_;
};

struct Picture {
  std::string_view title;
  Grid<char> signs;
};

Picture DrawCells(const LevelData& level, Legend& legend) {
  const auto& cells = level.cellDatas;
  const auto& counts = level.cellFixedCounts;
  Picture picture{kCellsTitle, {cells.columns, cells.rows}};
  // Goes from the top row down, as the text is read, so new keys are numbered in reading order.
  for (int y = cells.rows - 1; y >= 0; --y) {
    for (int x = 0; x < cells.columns; ++x) {
      // The grid of counts may be absent or smaller than the level; a square outside it counts as
      // 0.
      const int count = counts && Contains(*counts, x, y) ? counts->at(x, y) : 0;
      const auto sign = legend.SignFor(Describe(cells.at(x, y), count), "VW");
      if (!sign) throw std::runtime_error("the level has too many different squares to be drawn");
      picture.signs.at(x, y) = *sign;
    }
  }
  return picture;
}

/// A picture lists its pieces from the bottom row up, one a square; other arrays cannot be drawn.
bool CanDraw(const std::vector<BlockDtat>& pieces, const Grid<CellData>& cells) {
  const auto inside = [&](const BlockDtat& piece) { return Contains(cells, piece.x, piece.y); };
  // Two pieces on one square compare equal and so count as out of order too. (x 2, y 0) before (x
  // 1, y 1) is fine, since the row decides first.
  const auto out_of_order = [](const BlockDtat& a, const BlockDtat& b) {
    return std::tie(a.y, a.x) >= std::tie(b.y, b.x);
  };
  return std::ranges::all_of(pieces, inside) &&
         std::ranges::adjacent_find(pieces, out_of_order) == pieces.end();
}

std::optional<Picture> DrawLayer(const LevelData& level, const Layer& layer, const FootprintFinder& footprint,
                                 Legend& legend) {
  const auto& cells = level.cellDatas;
  const auto& pieces = level.*layer.records;
  if (pieces.empty() || !CanDraw(pieces, cells)) return std::nullopt;

  Picture picture{layer.title, {cells.columns, cells.rows}};
  std::ranges::transform(cells.items, picture.signs.items.begin(), [](const CellData& cell) {
    return cell.type == CellData::kHole ? kCellSigns[CellData::kHole] : kNothing;
  });
  // The footprints go in before the pieces, so that a piece's own sign replaces any '+' on its
  // square. Parts that reach off the grid are skipped.
  for (const BlockDtat& piece : pieces) {
    for (const glm::ivec2& at : footprint ? footprint(piece) : std::vector<glm::ivec2>()) {
      if (Contains(cells, at.x, at.y)) picture.signs.at(at.x, at.y) = kRestOfLargePiece;
    }
  }
  for (const BlockDtat& piece : pieces) {
    // The picture itself gives the position, so it is cleared; otherwise equal pieces on different
    // squares would each use up a sign.
    BlockDtat anywhere = piece;
    anywhere.x = anywhere.y = 0;
    const std::string name = KindName(piece.id);
    const std::string wishes{name[0], static_cast<char>(std::toupper(name[0]))};
    // For a kind named "egg" in form 2 the wishes are e, E, 2, and then the letters of the name.
    const auto sign = legend.SignFor(Describe(anywhere), wishes + std::to_string(piece.form) + name);
    if (!sign) return std::nullopt;
    picture.signs.at(piece.x, piece.y) = *sign;
  }
  return picture;
}

std::string SideBySide(const std::vector<Picture>& pictures) {
  const Grid<char>& first = pictures[0].signs;
  // With 5 columns the title is wider, so pictures start 6 + 2 = 8 characters apart; with 9
  // columns, 11. The first layer's title stands for the widest one: a longer title could be cut by
  // the `resize` for the next picture.
  const size_t pitch = std::max<size_t>(first.columns, kLayers[0].title.size()) + 2;
  std::vector<std::string> lines(first.rows + 1);
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (std::string& line : lines) line.resize(i * pitch, ' ');
    lines[0] += pictures[i].title;
    for (int y = 0; y < first.rows; ++y) {
      for (int x = 0; x < first.columns; ++x) lines[first.rows - y] += pictures[i].signs.at(x, y);
    }
  }
  return fmt::format("{}\n", fmt::join(lines, "\n"));
}

std::string Heading(const LevelData& level) {
  // What the lines and pictures imply; whatever else differs goes into the `set` line.
  LevelData implied{.x = level.cellDatas.columns, .y = level.cellDatas.rows, .controls = level.controls};
  implied.buildLevel = level.builds.has_value();

  std::string text = fmt::format("moves {}\ngoals", level.controls);
  for (const CollectData& goal : level.collects) text += fmt::format(" {}={}", KindName(goal.id), goal.count);
  text += "\nweights";
  for (const Weight& weight : kWeights) {
    // Copied even when it is 0 and not written, so that no weight turns up again in the `set`
    // line.
    implied.*weight.field = level.*weight.field;
    if (level.*weight.field != 0) text += fmt::format(" {}={}", weight.name, level.*weight.field);
  }
  text += '\n';
  // A list that is present but empty still leaves a bare `drops`, which keeps it apart from an
  // absent one. `building` does the same below.
  if (level.fallDatas) {
    text += "drops";
    for (const FallData& drop : *level.fallDatas) text += fmt::format(" {}={}", KindName(drop.id), drop.pro);
    text += '\n';
  }
  if (level.builds) {
    if (level.builds->empty()) text += "building\n";
    for (const BuildData& build : *level.builds) {
      text += fmt::format("building id={}{}\n", build.id, Settings(build, {.id = build.id}));
    }
  }
  if (const std::string rest = Settings(level, implied); !rest.empty()) text += "set" + rest + '\n';
  // `Settings` compares numbers only, and `DrawCells` reads a missing grid as zeros, so its
  // absence needs a line of its own.
  if (!level.cellFixedCounts) text += "absent cellFixedCounts\n";
  return text;
}

}  // namespace

std::string FormatLevelSource(const LevelData& level, const FootprintFinder& footprint) {
  Legend legend;
  std::vector<Picture> pictures{DrawCells(level, legend)};
  std::string listed;
  for (const Layer& layer : kLayers) {
    if (auto picture = DrawLayer(level, layer, footprint, legend)) {
      pictures.push_back(*std::move(picture));
      continue;
    }
    // Here the description keeps the position, since no picture gives it, and the lines follow the
    // order of the array.
    for (const BlockDtat& piece : level.*layer.records)
      listed += fmt::format("{} {}\n", layer.word, Describe(piece));
  }
  const std::string keys = legend.Lines() + listed;
  return Heading(level) + '\n' + SideBySide(pictures) + (keys.empty() ? "" : '\n' + keys);
}

}  // namespace tilva
