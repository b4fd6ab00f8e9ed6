#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilva::pack {

/// A text source and the name by which errors call it.
struct Source {
  std::string file;
  std::string text;
};

/// A table as the game reads it.
struct Table {
  std::string name;
  std::string text;
};

/// These throw `std::runtime_error` with the file and line of a mistake. docs/content.md describes the
/// sources.
Table BuildTable(const Source& source);
/// Joins the languages' files into the text table.
Table BuildTextTable(std::span<const Source> sources);

/// The source of a table.
std::string TableSource(std::string_view table_text);
/// The source of one language of the text table.
std::string LanguageSource(std::string_view table_text, std::string_view language);

}  // namespace tilva::pack
