/*
 * Adds the options that programs share to a CLI11 program. Each function registers a callback, a
 * flag or a validator, and the caller's variables are filled only when the program later parses
 * its arguments. Those variables are held by reference and must outlive the parsing. A value that
 * is refused throws `CLI::ValidationError` or fails its validator, and the variable then keeps
 * what it had.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <sstream>

#include "app/scene_names.h"
#include "level/load_level.h"

namespace tilva {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 4096;

Vec2i ParseSize(const std::string& text) {
  std::istringstream stream(text);
  Vec2i size;
  char cross = 0;
  // `eof` holds only if reading the height ran into the end of the text: "800x600" passes, while
  // "800x600px" stops at the "p" and is refused.
  const bool is_whole = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
  // Clamping changes a side that is out of range, so one comparison tests both: 50x600 becomes
  // 100x600, differs, and is refused.
  if (!is_whole || size != glm::clamp(size, kShortestSide, kLongestSide)) {
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
  }
  return size;
}

/// The names of `--home`.
const std::map<std::string, HomeKind>& HomeNames() {
  static const std::map<std::string, HomeKind> names{
      {"fish", HomeKind::fish}, {"map", HomeKind::map}, {"hub", HomeKind::hub}};
  return names;
}

}  // namespace

CLI::Option* AddSeedOption(CLI::App& program, const std::string& name, std::uint64_t& seed,
                           const std::string& help) {
  const auto read = [&seed, name](const std::string& text) {
    std::uint64_t number = 0;
    // `from_chars` reads the longest run of digits and stops, so "12a" gives 12 without an error;
    // only comparing `end` with the end of the text refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A sign would wrap round, and a number too long would be cut, each to another seed than was asked for.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      throw CLI::ValidationError(name, fmt::format("expected a whole number from 0 to {}",
                                                   std::numeric_limits<std::uint64_t>::max()));
    }
    seed = number;
  };
  return program.add_option_function<std::string>(name, read, help)->type_name("SEED");
}

// Both ends of the range are accepted.
CLI::Validator LevelNumber() { return CLI::Range(1, kLastLevelFile); }

std::vector<CLI::Option*> AddHomeOptions(CLI::App& program, StartOptions& options) {
  std::string kinds;
  // The map is sorted by name, so this gives "fish|hub|map", for the help and for the error alike.
  for (const auto& [name, kind] : HomeNames()) kinds += (kinds.empty() ? "" : "|") + name;
  const auto choose = [&options, kinds](const std::string& name) {
    const auto found = HomeNames().find(name);
    if (found == HomeNames().end()) throw CLI::ValidationError("--home", "expected one of " + kinds);
    options.home = found->second;
  };
  return {program
              .add_option_function<std::string>("--home", choose,
                                                "The home that levels return to (default: fish)")
              ->type_name(kinds),
          program.add_flag("--team-mode", options.team_mode, "The team pages of the homes")};
}

CLI::Option* AddSceneOption(CLI::App& program, std::string& scene, const std::vector<std::string>& more) {
  std::vector<std::string> names = GameSceneNames();
  names.insert(names.end(), more.begin(), more.end());
  // The binary search in `known` needs sorted names, and `more` may come in any order.
  std::ranges::sort(names);
  // Holds its own copy of the names, since it runs after this function has returned. An empty
  // result tells CLI11 that the name is accepted.
  const auto known = [names](const std::string& name) -> std::string {
    if (std::ranges::binary_search(names, name)) return {};
    return fmt::format("there is no scene named {}", name);
  };
  return program.add_option("--scene", scene, "The first scene, in place of the boot scene")
      ->type_name("NAME")
      ->check(CLI::Validator(known, "NAME"));
}

void AddSizeOption(CLI::App& program, std::optional<Vec2i>& size, const std::string& help) {
  program
      .add_option_function<std::string>(
          "--size", [&size](const std::string& text) { size = ParseSize(text); }, help)
      ->type_name("WxH");
}

}  // namespace tilva
