#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

namespace tilva {

/// What may stand between the words of a line of a packaged index.
inline constexpr std::string_view kIndexBlanks = " \t\r\v\f";

/// Takes the next word of `rest`, which is empty if none is left. An index is read without a stream: a game
/// reads thousands of its lines as it starts.
inline std::string_view TakeWord(std::string_view& rest) {
  rest.remove_prefix(std::min(rest.find_first_not_of(kIndexBlanks), rest.size()));
  const std::string_view word = rest.substr(0, rest.find_first_of(kIndexBlanks));
  rest.remove_prefix(word.size());
  return word;
}

/// Takes the next word of `rest` as a number, which it must be to its last character.
template <class Number>
bool TakeNumber(std::string_view& rest, Number& number) {
  const std::string_view word = TakeWord(rest);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

/// Whether nothing but blanks is left of `rest`.
inline bool IsAllTaken(std::string_view rest) {
  return rest.find_first_not_of(kIndexBlanks) == std::string_view::npos;
}

}  // namespace tilva
