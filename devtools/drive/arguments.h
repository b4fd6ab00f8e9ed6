#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tilva {

/// The words of a command's line, taken from left to right. What is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  std::string Word();
  int Integer();
  /// Never infinite.
  double Number();
  /// A number that is not negative.
  double Seconds();
  Vec2 Point();
  /// All that is left, spaces included; it may be empty.
  std::string Rest();

  int WordsLeft() const;

 private:
  std::string_view rest_;
};

}  // namespace tilva
