/*
 * Turns the text form of a level into a `LevelData`. `SourceReader` splits each line into words
 * and either keeps it as a row of the drawn board or carries it out as a statement. Signs in the
 * drawing may be explained further down, so the drawing is resolved after the last line, and the
 * steps put off by `Later` run after that. Words are views into the caller's text, which must
 * outlive the reading. Errors are thrown by `Fail` from any depth, and `Read` puts the line number
 * in front.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <span>
#include <stdexcept>

#include "board/records/level_fields.h"
#include "board/records/level_source.h"
#include "board/records/level_source_syntax.h"

namespace tilva {
namespace {

using namespace level_syntax;
using Words = std::span<const std::string_view>;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Separators in a row count as one, so "1,,2" split at commas gives two words. At the last word
// `end` is `npos`: `substr` then stops at the end of the text, and the next search finds nothing
// and ends the loop.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r") {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

/// "name=value"; a word without "=" has an empty value.
std::pair<std::string_view, std::string_view> SplitSetting(std::string_view word) {
  const size_t equals = word.find('=');
  if (equals == std::string_view::npos) return {word, {}};
  return {word.substr(0, equals), word.substr(equals + 1)};
}

template <class T = int>
T Number(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up: "12x", "+5", an empty word and a number too large for `T`
  // all fail.
  if (error != std::errc() || end != word.data() + word.size()) Fail("\"{}\" is not a number", word);
  return value;
}

int Kind(std::string_view word) {
  if (const auto type = BlockTypeNamed(word)) return IdOf(*type);
  // Only gives a clearer message for a misspelt name; "--1" gets past it and fails in `Number`. A
  // number is not checked against the known kinds.
  if (word.find_first_not_of("-0123456789") != std::string_view::npos) Fail("no kind is called \"{}\"", word);
  return Number(word);
}

std::vector<int> CommaList(std::string_view text, int (*read)(std::string_view)) {
  std::vector<int> values;
  for (const std::string_view word : SplitWords(text, ",")) values.push_back(read(word));
  return values;
}

/// Sets the number fields that `settings` name.
template <class Record>
void ApplySettings(Record& record, Words settings) {
  for (const std::string_view word : settings) {
    const auto setting = SplitSetting(word);
    bool known = false;
    nrbf::Layout<Record>::Members(record, [&]<class T>(std::string_view name, T& field) {
      // Lists, grids and optionals are passed over, so naming one ends in the same error as an
      // unknown field.
      if constexpr (std::is_arithmetic_v<T>) {
        if (name != setting.first) return;
        // `std::from_chars` does not read a bool, so a flag is read as an int: `buildLevel=1` sets
        // it and `buildLevel=0` clears it.
        field = Number<std::conditional_t<std::is_same_v<T, bool>, int, T>>(setting.second);
        known = true;
      }
    });
    if (!known) Fail("no field is called \"{}\"", setting.first);
  }
}

BlockDtat ReadPiece(Words words) {
  if (words.empty()) Fail("the kind is missing");
  BlockDtat piece{.id = Kind(words[0])};
  ApplySettings(piece, words.subspan(1));
  return piece;
}

struct Square {
  CellData data;
  int fixed_count = 0;
};

Square ReadSquare(Words words) {
  if (words.empty()) Fail("the type of square is missing");
  Square square;
  const auto type = std::ranges::find(kCellTypeNames, words[0]);
  square.data.type =
      type != std::end(kCellTypeNames) ? static_cast<int>(type - kCellTypeNames) : Number(words[0]);

  GeneratorData& fixed = square.data.generatorData;
  // Makes the script at its first use, so a square without any of its four words keeps an empty
  // optional.
  const auto script = [&]() -> GenerateListData& {
    auto& list = square.data.generateListData;
    return list ? *list : list.emplace();
  };
  for (const std::string_view word : words.subspan(1)) {
    const auto [name, value] = SplitSetting(word);
    // Both words store the kind, but only `fixed` raises the flag; `id` keeps a number that is not
    // in force. `limit` and `count` below differ in the same way.
    if (name == "fixed" || name == "id") {
      fixed.id = Kind(value);
      fixed.fixedGenerate = name == "fixed";
    } else if (name == "limit" || name == "count") {
      square.fixed_count = Number(value);
      fixed.fixedTargetCount = name == "limit";
    } else if (name == "list") {
      script().list = CommaList(value, Kind);
    } else if (name == "forms") {
      script().form = CommaList(value, Number<int>);
    } else if (name == "loop") {
      script().loop = true;
    } else if (name == "once") {
      script().once = true;
    } else {
      Fail("a square has no \"{}\"", name);
    }
  }
  return square;
}

/// Reads a source line by line. Pictures are resolved last, because their keys follow them.
class SourceReader {
 public:
  // Fills in the built-in signs first. Keys in the source write to the same maps, and so replace
  // them.
  SourceReader() {
    for (size_t type = 0; type < kCellSigns.size(); ++type) {
      squares_[kCellSigns[type]].data.type = static_cast<int>(type);
    }
    for (const PieceSign& sign : kPieceSigns) pieces_[sign.sign] = {.id = IdOf(sign.type), .form = sign.form};
  }

  LevelData Read(std::string_view text) {
    try {
      while (!text.empty()) {
        // Without a final newline `find` gives `npos`, and both uses of `min` hold the cut to what
        // is left.
        const size_t end = std::min(text.find('\n'), text.size());
        ++line_;
        const std::string_view line = text.substr(0, end);
        // A line with nothing but a comment has no words, and so ends a picture just as a blank
        // line does.
        ReadLine(SplitWords(line.substr(0, line.find("//"))));
        text.remove_prefix(std::min(end + 1, text.size()));
      }
      ResolvePictures();
      // These wait for the drawing because it sets the size, makes `cellFixedCounts` and adds the
      // drawn pieces; `absent` or `set` would otherwise be overwritten. `line_` goes back to the
      // line of each step, so that an error names the right one.
      for (const auto& [line, step] : late_steps_) {
        line_ = line;
        step();
      }
    } catch (const std::runtime_error& error) {
      Fail("line {}: {}", line_, error.what());
    }
    return std::move(level_);
  }

 private:
  struct PictureRow {
    int line;
    std::vector<std::string_view> layers;
  };

  void ReadLine(const std::vector<std::string_view>& words) {
    if (words.empty()) {
      in_picture_ = false;
    } else if (in_picture_) {
      if (words.size() != titles_.size()) Fail("the row does not have one picture under each title");
      // The line number is kept with the row, because its signs are looked up only at the end.
      rows_.push_back({line_, words});
    } else if (words[0] == kCellsTitle) {
      if (!titles_.empty()) Fail("the board is drawn twice");
      titles_ = words;
      in_picture_ = true;
    } else {
      ReadStatement(words[0], Words(words).subspan(1));
    }
  }

  void ReadStatement(std::string_view word, Words rest) {
    const auto layer = std::ranges::find(kLayers, word, &Layer::word);
    if (word == "moves") {
      if (rest.size() != 1) Fail("moves takes one number");
      level_.controls = Number(rest[0]);
    } else if (word == "goals") {
      ReadKindsAndNumbers(rest, level_.collects);
    } else if (word == "weights") {
      for (const std::string_view weight : rest) ReadWeight(weight);
    } else if (word == "drops") {
      ReadKindsAndNumbers(rest, level_.fallDatas ? *level_.fallDatas : level_.fallDatas.emplace());
    } else if (word == "building") {
      if (!level_.builds) level_.builds.emplace();
      // A bare `building` still marks the level as one of buildings, with an empty list.
      if (!rest.empty()) ApplySettings(level_.builds->emplace_back(), rest);
      level_.buildLevel = true;
    } else if (word == "set") {
      // The words are copied, as the vector behind `rest` is gone by the time the step runs.
      Later([this, settings = std::vector(rest.begin(), rest.end())] { ApplySettings(level_, settings); });
    } else if (word == "absent" && rest.size() == 1 && rest[0] == "cellFixedCounts") {
      Later([this] { level_.cellFixedCounts.reset(); });
    } else if (layer != std::end(kLayers)) {
      // The piece is read now and only its adding is put off, so it comes after the drawn ones of
      // its layer.
      Later([this, layer, piece = ReadPiece(rest)] { (level_.*layer->records).push_back(piece); });
    } else if (word.size() == 1 && !rest.empty() && rest[0] == "square") {
      squares_[word[0]] = ReadSquare(rest.subspan(1));
    } else if (word.size() == 1) {
      pieces_[word[0]] = ReadPiece(rest);
    } else {
      Fail("no line starts with \"{}\"", word);
    }
  }

  template <class Record>
  static void ReadKindsAndNumbers(Words words, std::vector<Record>& records) {
    for (const std::string_view word : words) {
      const auto [kind, number] = SplitSetting(word);
      // Relies on `Record` having the kind as its first member and the number as its second.
      records.push_back({Kind(kind), Number(number)});
    }
  }

  void ReadWeight(std::string_view word) {
    const auto [name, value] = SplitSetting(word);
    const auto weight = std::ranges::find(kWeights, name, &Weight::name);
    if (weight == std::end(kWeights)) Fail("\"{}\" has no weight of its own; list it under drops", name);
    level_.*weight->field = Number(value);
  }

  void Later(std::function<void()> step) { late_steps_.emplace_back(line_, std::move(step)); }

  void ResolvePictures() {
    if (titles_.empty()) Fail("the board is not drawn");
    level_.y = static_cast<int>(rows_.size());
    // The first picture of the top row sets the width that every picture in every row must then
    // match.
    level_.x = rows_.empty() ? 0 : static_cast<int>(rows_[0].layers[0].size());
    level_.cellDatas = {level_.x, level_.y};
    level_.cellFixedCounts.emplace(level_.x, level_.y);
    for (int y = 0; y < level_.y; ++y) {
      // The source is drawn from the top down, while row 0 is the bottom: with 11 rows, y = 0
      // takes `rows_[10]`.
      const PictureRow& row = rows_[level_.y - 1 - y];
      line_ = row.line;
      for (size_t picture = 0; picture < titles_.size(); ++picture) {
        const std::string_view signs = row.layers[picture];
        if (std::ssize(signs) != level_.x) Fail("\"{}\" is not {} squares wide", signs, level_.x);
        for (int x = 0; x < level_.x; ++x) ResolveSign(titles_[picture], signs[x], x, y);
      }
    }
  }

  void ResolveSign(std::string_view title, char sign, int x, int y) {
    if (title == kCellsTitle) {
      const Square& square = Keyed(squares_, sign);
      level_.cellDatas.at(x, y) = square.data;
      level_.cellFixedCounts->at(x, y) = square.fixed_count;
      return;
    }
    const auto layer = std::ranges::find(kLayers, title, &Layer::title);
    if (layer == std::end(kLayers)) Fail("no picture is called \"{}\"", title);
    // These signs place no piece; a large piece is made once, from the sign at its anchor.
    if (sign == kNothing || sign == kRestOfLargePiece || sign == kCellSigns[CellData::kHole]) return;
    // Copies the key, so that a sign can stand on many squares, each copy with its own place.
    BlockDtat& piece = (level_.*layer->records).emplace_back(Keyed(pieces_, sign));
    piece.x = x;
    piece.y = y;
  }

  template <class T>
  static const T& Keyed(const std::map<char, T>& keys, char sign) {
    const auto found = keys.find(sign);
    if (found == keys.end()) Fail("'{}' has no key", sign);
    return found->second;
  }

  LevelData level_;
  int line_ = 0;
  bool in_picture_ = false;
  std::vector<std::string_view> titles_;
  std::vector<PictureRow> rows_;
  std::map<char, Square> squares_;
  std::map<char, BlockDtat> pieces_;
  // Steps put off until the drawing is resolved, each with the line it came from, in source order.
  std::vector<std::pair<int, std::function<void()>>> late_steps_;
};

}  // namespace

LevelData ParseLevelSource(std::string_view text) { return SourceReader().Read(text); }

}  // namespace tilva
