/*
 * Cuts a command's line into words and numbers, each read shortening what is left. rest_ is kept
 * trimmed at both ends, so it is empty exactly when no word remains. It only views the line, which
 * must outlive the Arguments.
 */
#include "devtools/drive/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/errors.h"

namespace tilva {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // For blanks alone the search gives npos, which min brings down to the size; below, npos + 1
  // wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
T Parse(std::string_view word, std::string_view kind) {
  T number{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up, so "12x" fails. The value must also be finite as a float: 1e39
  // fits a double, but is refused.
  if (error != std::errc() || end != word.end() || !std::isfinite(static_cast<float>(number))) {
    Fail("{} is not {}", word, kind);
  }
  return number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

std::string Arguments::Word() {
  if (rest_.empty()) Fail("an argument is missing");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_ = Trimmed(rest_.substr(word.size()));
  return std::string(word);
}

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

double Arguments::Seconds() {
  constexpr double kCentury = 100 * 365.25 * 24 * 60 * 60;
  const double seconds = Number();
  if (seconds < 0 || seconds > kCentury) Fail("{} seconds is out of range", seconds);
  return seconds;
}

Vec2 Arguments::Point() {
  const double x = Number();
  return {x, Number()};
}

std::string Arguments::Rest() { return std::string(std::exchange(rest_, {})); }

// Counts on a copy, so that no word is taken from this object.
int Arguments::WordsLeft() const {
  int count = 0;
  for (Arguments rest = *this; !rest.rest_.empty(); rest.Word()) ++count;
  return count;
}

}  // namespace tilva
