/*
 * Splits, trims, searches and replaces in strings, and parses whole numbers. `Split` and `Trim`
 * return views, so the caller's text must outlive their results, while `ReplaceAll` builds a new
 * string. `ParseInt` builds on `TryParseInt` and turns its empty result into an exception.
 */
#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tilva {

/// The pieces between separators, empty ones included, as views into `text`.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // `separator` must not be empty: it would be found at 0 each time and the loop would not end.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    pieces.push_back(text.substr(0, end));
  }
  // Adds what follows the last separator, even nothing: "a,b," gives "a", "b" and "", and an empty
  // text gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone has no first character to measure from, so it is answered separately.
  return first == text.npos ? std::string_view()
                            : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

inline std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // The search goes on behind each match in the source and does not look into `to`, so replacing
  // "a" by "aa" ends. `from` must not be empty.
  for (size_t end; (end = text.find(from)) != text.npos; text.remove_prefix(end + from.size())) {
    replaced.append(text.substr(0, end)).append(to);
  }
  return replaced.append(text);
}

/// A decimal whole number, which may have a sign and blanks round it.
template <typename Integer = int>
std::optional<Integer> TryParseInt(std::string_view text) {
  text = Trim(text);
  // `std::from_chars` accepts a minus but no plus, so the plus is removed here. "+-5" keeps its
  // plus and is refused, rather than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses a number too large for the type, and also "12a", where parsing stops before the "a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// As `TryParseInt`, but throws `std::invalid_argument`.
template <typename Integer = int>
Integer ParseInt(std::string_view text) {
  if (const auto number = TryParseInt<Integer>(text)) return *number;
  throw std::invalid_argument('"' + std::string(text) + "\" is not a whole number");
}

}  // namespace tilva
