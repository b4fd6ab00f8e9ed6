#include "app/command_line.h"

#include <fmt/core.h>

#include <sstream>

namespace tilva {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 4096;

Vec2i ParseSize(const std::string& text) {
  std::istringstream stream(text);
  Vec2i size;
  char cross = 0;
  const bool is_whole = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
  if (!is_whole || size != glm::clamp(size, kShortestSide, kLongestSide)) {
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
  }
  return size;
}

}  // namespace

void AddSizeOption(CLI::App& program, std::optional<Vec2i>& size, const std::string& help) {
  program
      .add_option_function<std::string>(
          "--size", [&size](const std::string& text) { size = ParseSize(text); }, help)
      ->type_name("WxH");
}

}  // namespace tilva
