/*
 * Turns text sources, with cells parted by "|", into the table text that the game reads, and back.
 * On the way in, `LinesOf` cuts a source into numbered lines, `CheckRows` refuses bad ones and
 * `Join` writes the result. On the way out, `SourceLine` quotes the cells that `LinesOf` would
 * otherwise change. Lines and cells are views into the caller's text, which must outlive them.
 */
#include "devtools/pack/table_source.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "foundation/tables/table_file.h"
#include "foundation/text/language.h"
#include "foundation/util/strings.h"

namespace tilva::pack {
namespace {

using Cells = std::vector<std::string_view>;

constexpr size_t kEnglish = static_cast<size_t>(DataLangaugeType::English);
// The names cover every column of the text table, the key's column 0 included.
constexpr size_t kTextColumns = std::size(kLanguageNames);

/// A line of a source that is neither blank nor a comment.
struct Line {
  [[noreturn]] void Refuse(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file, number, problem));
  }

  std::string_view file;
  int number;
  Cells cells;
};

// The size check keeps a lone quote mark from counting as both the opening and the closing one.
bool IsQuoted(std::string_view cell) {
  return cell.size() > 1 && cell.starts_with('"') && cell.ends_with('"');
}

std::vector<Line> LinesOf(const Source& source) {
  std::vector<Line> lines;
  int number = 0;
  for (std::string_view text : Split(source.text, "\n")) {
    // Skipped lines count too, so that errors give the line as an editor shows it.
    ++number;
    if (Trim(text).empty() || Trim(text).starts_with('#')) continue;
    Line& line = lines.emplace_back(Line{source.file, number, Split(text, "|")});
    for (std::string_view& cell : line.cells) {
      cell = Trim(cell);
      // Trimming comes before unquoting, so spaces inside the quotes survive. The line was split
      // before either, so quotes do not protect a "|".
      if (IsQuoted(cell)) cell = cell.substr(1, cell.size() - 2);
    }
  }
  return lines;
}

// Quotes a cell with outer spaces, with quotes of its own or with a leading "#". A cell that is
// itself "hi" in quotes gets a second pair, of which `LinesOf` takes off one.
std::string SourceLine(const Cells& cells) {
  std::vector<std::string> written;
  for (std::string_view cell : cells) {
    const bool is_plain = cell == Trim(cell) && !IsQuoted(cell) && !cell.starts_with('#');
    written.push_back(is_plain ? std::string(cell) : fmt::format("\"{}\"", cell));
  }
  return fmt::format("{}\n", fmt::join(written, " | "));
}

// The first cell is the key and must be unique among the rows. The first line of each key is kept,
// to name it when the key comes again.
void CheckRows(std::span<const Line> rows, size_t fewest_cells, size_t most_cells) {
  std::map<std::string_view, int> first_lines;
  for (const Line& row : rows) {
    const size_t cells = row.cells.size();
    if (cells < fewest_cells) row.Refuse(fmt::format("{} cells where {} are needed", cells, fewest_cells));
    if (cells > most_cells) {
      row.Refuse(fmt::format("{} cells where {} fit; a cell cannot hold \"|\"", cells, most_cells));
    }
    if (row.cells[0].empty()) row.Refuse("the key is empty");
    if (const auto [first, is_new] = first_lines.emplace(row.cells[0], row.number); !is_new) {
      row.Refuse(fmt::format("the key \"{}\" is already on line {}", row.cells[0], first->second));
    }
  }
}

/// There is no final line feed: the game would take it for an empty row.
Table Join(std::string_view name, const Cells& columns, const std::vector<Cells>& rows) {
  std::string text = fmt::format("{}\n{}", name, fmt::join(columns, "|"));
  for (const Cells& row : rows) text += fmt::format("\n{}", fmt::join(row, "|"));
  return {std::string(name), std::move(text)};
}

// Case does not matter. The search starts at English, so the heading of the key's column is not
// accepted as a language. `place` only names the culprit in the error.
size_t ColumnOf(std::string_view language, std::string_view place) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (size_t column = kEnglish; column < kTextColumns; ++column) {
    if (std::ranges::equal(language, kLanguageNames[column], {}, lower, lower)) return column;
  }
  throw std::runtime_error(fmt::format("{}: not one of the game's languages", place));
}

/// Each column's lines.
std::vector<std::vector<Line>> LinesByLanguage(std::span<const Source> sources) {
  std::vector<std::vector<Line>> languages(kTextColumns);
  for (const Source& source : sources) {
    const size_t column = ColumnOf(std::filesystem::path(source.file).stem().string(), source.file);
    if (!languages[column].empty()) throw std::runtime_error(source.file + ": the language has another file");
    languages[column] = LinesOf(source);
    // An English text may be its own key.
    CheckRows(languages[column], column == kEnglish ? 1 : 2, 2);
  }
  return languages;
}

}  // namespace

Table BuildTable(const Source& source) {
  const std::vector<Line> lines = LinesOf(source);
  // This must come before `lines[0]` and `lines[1]` are read.
  if (lines.size() < MyData::kHeadingLines) {
    throw std::runtime_error(source.file + ": a table starts with its name and a line of column names");
  }
  const std::string_view name = lines[0].cells[0];
  const bool is_word =
      !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); });
  // The name becomes the first line of the table's text and part of a file name, so only letters
  // and digits pass.
  if (lines[0].cells.size() > 1 || !is_word) lines[0].Refuse("the table's name must be one word");

  const Cells& columns = lines[1].cells;
  const auto body = std::span(lines).subspan(MyData::kHeadingLines);
  // Each row needs exactly one cell per column: under three columns, rows of two or four cells are
  // refused.
  CheckRows(body, columns.size(), columns.size());
  std::vector<Cells> rows;
  for (const Line& line : body) rows.push_back(line.cells);
  return Join(name, columns, rows);
}

// English decides which keys exist and their order; the other languages only replace cells in its
// rows.
Table BuildTextTable(std::span<const Source> sources) {
  const auto languages = LinesByLanguage(sources);
  std::vector<Cells> rows;
  std::map<std::string_view, size_t> positions;
  for (const Line& line : languages[kEnglish]) {
    // The last cell is the text: the second of two, or the key itself when it stands alone.
    if (line.cells.back().empty()) line.Refuse("the text is empty");
    // Taken before the row is added, the size is the index that the row will have.
    positions[line.cells[0]] = rows.size();
    // The game shows an empty cell as blank, so every language starts out as English.
    rows.emplace_back(kTextColumns, line.cells.back())[0] = line.cells[0];
  }
  for (size_t column = kEnglish + 1; column < kTextColumns; ++column) {
    for (const Line& line : languages[column]) {
      const auto position = positions.find(line.cells[0]);
      if (position == positions.end()) line.Refuse(fmt::format("English has no key \"{}\"", line.cells[0]));
      // An empty translation leaves the English text in place.
      if (!line.cells[1].empty()) rows[position->second][column] = line.cells[1];
    }
  }
  return Join(kTextTableName, {std::begin(kLanguageNames), std::end(kLanguageNames)}, rows);
}

std::string TableSource(std::string_view table_text) {
  std::string source;
  for (std::string_view line : Split(table_text, "\n")) source += SourceLine(Split(line, "|"));
  return source;
}

// The fallback to English is not undone: a key without a translation comes out with the English
// text that `BuildTextTable` put there.
std::string LanguageSource(std::string_view table_text, std::string_view language) {
  const size_t column = ColumnOf(language, language);
  const auto lines = Split(table_text, "\n");
  std::string source;
  for (size_t line = MyData::kHeadingLines; line < lines.size(); ++line) {
    const Cells cells = Split(lines[line], "|");
    // A row too short to reach the language's column is left out.
    if (column < cells.size()) source += SourceLine({cells[0], cells[column]});
  }
  return source;
}

}  // namespace tilva::pack
