#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilva {

/// A string in the game's code, and how it is used.
struct SourceLiteral {
  /// As "home/buttons.h:12".
  std::string place;
  std::string text;
  /// The name before the bracket that it stands in, as `Add<Rig>`; through `fmt::format` to the call round
  /// that.
  std::string callee;
  /// Which of the call's arguments it stands in, from 0.
  int argument = 0;
  /// The rest of the line after it.
  std::string following;
  /// Whether the program completes it, by `fmt::format` or by adding to it. `text` is then its fixed
  /// beginning.
  bool is_stem = false;
  /// The whole pattern, when it is one of `fmt::format`.
  std::string pattern;
};

std::vector<SourceLiteral> LiteralsOf(std::string_view file, std::string_view code);
/// Those of every file under src/.
std::vector<SourceLiteral> GameLiterals();

}  // namespace tilva
