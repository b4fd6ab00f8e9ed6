/*
 * Finds the string literals in C++ source in one pass over its characters, keeping a stack of open
 * brackets to tell which call and which argument a literal stands in. It knows comments, includes
 * and quotes but no grammar, so names are read backwards from the bracket. The same scan is run
 * over the game's .cpp and .h sources, and the results are joined.
 */
#include "tests/support/source_literals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/services/packaged_files.h"

namespace tilva {
namespace {

// A bracket not yet closed; `argument` counts the commas met directly inside it.
struct OpenBracket {
  std::string callee;
  int argument = 0;
};

bool IsInName(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

/// The name that `code` ends with, along with its template argument.
std::string LastName(std::string_view code) {
  // For `Add<Rig>` the walk back starts at the `<`, so the template argument stays in the name.
  size_t start = code.ends_with('>') ? std::min(code.rfind('<'), code.size()) : code.size();
  while (start > 0 && IsInName(code[start - 1])) --start;
  return std::string(code.substr(start));
}

/// Where the string or character that opens at `at` closes.
size_t ClosingQuote(std::string_view code, size_t at) {
  const char quote = code[at++];
  while (at < code.size() && code[at] != quote) at += code[at] == '\\' ? 2 : 1;
  // A literal that never closes gives the end of the code or one past it, so callers must compare
  // with `>=`.
  return at;
}

SourceLiteral Describe(std::string_view text, std::string_view following,
                       const std::vector<OpenBracket>& open) {
  // For `Press(fmt::format("a{}", x))` this gives text "a", callee `Press` and argument 0. Looking
  // one bracket further out cannot run off the stack, as the bottom entry has no callee and so is
  // never "format".
  const bool is_pattern = open.back().callee == "format" && open.back().argument == 0;
  const OpenBracket& call = open[open.size() - (is_pattern ? 2 : 1)];
  return {.text = std::string(is_pattern ? text.substr(0, text.find('{')) : text),
          .callee = call.callee,
          .argument = call.argument,
          .following = std::string(following),
          .is_stem = is_pattern || following.starts_with(" +"),
          .pattern = is_pattern ? std::string(text) : ""};
}

}  // namespace

std::vector<SourceLiteral> LiteralsOf(std::string_view file, std::string_view code) {
  std::vector<SourceLiteral> literals;
  // The bottom entry stands for code outside any bracket and is never popped, so `open.back()` is
  // valid throughout.
  std::vector<OpenBracket> open(1);
  const auto line_end = [&](size_t at) { return std::min(code.find('\n', at), code.size()); };
  for (size_t at = 0; at < code.size(); ++at) {
    const char letter = code[at];
    if (code.substr(at).starts_with("//") || code.substr(at).starts_with("#include")) {
      at = line_end(at);
    } else if (letter == '(' || letter == '{') {
      open.push_back({LastName(code.substr(0, at))});
    } else if ((letter == ')' || letter == '}') && open.size() > 1) {
      open.pop_back();
    } else if (letter == ',') {
      // In `f(a, g(b, c), "x")` the inner comma counts for `g`, which leaves "x" as argument 2 of
      // `f`.
      ++open.back().argument;
    } else if (letter == '\'' && (at == 0 || !IsInName(code[at - 1]))) {
      // A quote after a letter or digit, as in 1'000, separates digits and opens nothing.
      at = ClosingQuote(code, at);
    } else if (letter == '"') {
      const size_t start = at + 1;
      at = ClosingQuote(code, at);
      if (at >= code.size()) break;
      literals.push_back(
          Describe(code.substr(start, at - start), code.substr(at + 1, line_end(at) - at - 1), open));
      literals.back().place = fmt::format("{}:{}", file, std::ranges::count(code.substr(0, start), '\n') + 1);
    }
  }
  return literals;
}

std::vector<SourceLiteral> GameLiterals() {
  const FolderFiles sources({TILVA_CODE_FOLDER});
  std::vector<SourceLiteral> literals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TILVA_CODE_FOLDER)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string file = entry.path().lexically_relative(TILVA_CODE_FOLDER);
    std::ranges::move(LiteralsOf(file, sources.Read(file).value()), std::back_inserter(literals));
  }
  return literals;
}

}  // namespace tilva
