/*
 * Judges a range of packaged levels in two ways: by rules that the data must keep, and by how
 * often the bot wins. All levels are decoded first, then validated one by one and against each
 * other, and each adds its faults to one shared list. After that the games run in parallel and
 * come back as strings, from which the win rates are worked out. The verdict needs an empty fault
 * list and, with seeds enough, nine levels in ten within their band.
 */
#include "devtools/levels/check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "board/records/level_file.h"
#include "board/records/level_source.h"
#include "devtools/levels/features.h"
#include "devtools/levels/layouts.h"
#include "devtools/levels/trials.h"
#include "devtools/levels/workers.h"
#include "engine/core/errors.h"
#include "engine/services/packaged_files.h"
#include "level/level_check.h"
#include "level/load_level.h"
#include "level/placement.h"
#include "platform/desktop/folders.h"

namespace tilva {
namespace {

// With fewer seeds the rates are neither printed nor judged, as a single game would shift them too
// far; at 20 seeds one game is worth 5 points.
constexpr int kSeedsThatTell = 20;
constexpr int kLeastLevelsOfAKind = 10;
constexpr int kFirstRepeatedLevel = 601;
/// How many levels in ten must lie in their band, once the seeds tell.
constexpr int kTenthsInBand = 9;

using Levels = std::map<int, LevelData>;
using Faults = std::vector<std::string>;

// One missing level ends the whole check, so later steps can rely on every number in the range
// being there.
Levels ReadLevels(int first, int last) {
  const FolderFiles files({ContentFolder()});
  Levels levels;
  for (int number = first; number <= last; ++number) {
    const std::optional<std::string> bytes =
        files.Read(fmt::format("{}/{}", kLevelFolder, LevelFileName(number)));
    if (!bytes) Fail("level {} is not packaged", number);
    levels[number] = DecodeLevel(*bytes);
  }
  return levels;
}

// Coins have no record in the layers that tells of them; a probability above zero stands for them
// instead.
std::set<int> KindsIn(const LevelData& level) {
  std::set<int> kinds;
  for (const auto* layer : {&level.blockData, &level.topData, &level.bottomData}) {
    for (const BlockDtat& record : *layer) kinds.insert(record.id);
  }
  if (level.coinProbability > 0) kinds.insert(IdOf(BlockType::zero));
  return kinds;
}

// Adds every fault that it finds instead of stopping at the first, so one run shows all that is
// wrong with a level.
void Validate(int number, const LevelData& level, Faults& faults) {
  const auto fault = [&](const std::string& what) {
    faults.push_back(fmt::format("level {}: {}", number, what));
  };
  if (const std::string refusal = SaveDetection(level, fault); !refusal.empty()) fault(refusal);
  if (level.controls < kLeastMoves || level.controls > kMostMoves)
    fault(fmt::format("its moves are not {} to {}", kLeastMoves, kMostMoves));
  for (const auto* layer : {&level.blockData, &level.topData, &level.bottomData}) {
    // Starts anew for each layer: pieces of different layers may share a square, two of the same
    // layer may not.
    Zone taken;
    for (const BlockDtat& record : *layer) {
      for (const Vec2i& square : FootprintOf(record)) {
        if (!IsPlayable(level, square) || taken.Has(square))
          fault(fmt::format("a piece does not fit at {},{}", square.x, square.y));
        taken.Add(square);
      }
    }
  }
  const std::set<int> kinds = KindsIn(level);
  for (const Feature& feature : Features()) {
    // A feature whose first level is 40 is a fault in level 39 and fine in 40. Buildings are
    // exempt.
    const bool is_early = number < feature.first_level && feature.style != Feature::Style::kBuildings;
    if (is_early && kinds.contains(IdOf(feature.type)))
      fault(fmt::format("{} comes too early", NameOf(feature.type)));
  }
}

void ValidateTogether(const Levels& levels, Faults& faults) {
  std::set<std::string> boards;
  std::map<int, std::vector<int>> levels_of_kind;
  // Each pair is copied, because the loop strips the level below and the caller's levels must stay
  // whole.
  for (auto [number, level] : levels) {
    for (const int kind : KindsIn(level)) levels_of_kind[kind].push_back(number);
    // Without moves and goals, two levels that differ in nothing else give the same text and count
    // as one board.
    level.controls = 0;
    level.collects.clear();
    if (!boards.insert(FormatLevelSource(level)).second)
      faults.push_back(fmt::format("level {}: an earlier level has its board", number));
  }
  // How often a kind occurs can be judged only over the full set; a smaller range stops here.
  if (std::ssize(levels) < kLastLevelFile) return;
  for (const Feature& feature : Features()) {
    const std::vector<int>& numbers = levels_of_kind[IdOf(feature.type)];
    // The levels were visited in ascending order, so the last number is the highest. The size is
    // tested first, which keeps back() off an empty list for a kind that no level has.
    if (std::ssize(numbers) >= kLeastLevelsOfAKind && numbers.back() >= kFirstRepeatedLevel) continue;
    faults.push_back(fmt::format("{} is in only {} levels, or in none that repeats", NameOf(feature.type),
                                 numbers.size()));
  }
}

// Level numbers run along x as they are; rates run upwards, so 0% lies at y 300, 25% at 225 and
// 100% at 0.
void Plot(const std::map<int, float>& rates, const std::string& path) {
  constexpr int kHeight = 300;
  std::ofstream svg(path);
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -15 1180 345" font-family="sans-serif" font-size="13">)"
      << R"(<rect x="-50" y="-15" width="1180" height="345" fill="#fff"/>)" << '\n';
  for (int percent = 0; percent <= 100; percent += 25) {
    const int y = kHeight - kHeight * percent / 100;
    svg << fmt::format(R"(<path d="M0 {0}H1100" stroke="#ddd"/><text x="-44" y="{0}" dy="4">{1}%</text>)", y,
                       percent)
        << '\n';
  }
  for (int number = 0; number <= kLastLevelFile; number += 100) {
    svg << fmt::format(R"(<text x="{0}" y="322" text-anchor="middle">{0}</text>)", number);
  }
  for (const auto& [number, rate] : rates) {
    const char* colour = PaysExtra(number) ? "#f4463f" : "#2aa2f5";
    svg << fmt::format("\n<circle cx=\"{}\" cy=\"{:.0f}\" r=\"2\" fill=\"{}\"/>", number,
                       kHeight * (1 - rate), colour);
  }
  // Flushed before the test, so that a write still held in the buffer can show its failure.
  if (!(svg << "\n</svg>\n" << std::flush)) Fail("cannot write {}", path);
}

}  // namespace

bool CheckLevels(const CheckOptions& options) {
  const Levels levels = ReadLevels(options.first, options.last);
  Faults faults;
  for (const auto& [number, level] : levels) Validate(number, level, faults);
  ValidateTogether(levels, faults);

  // A result is the wins and, after a blank, the first trouble.
  const auto results = RunOnEveryCore(options.first, options.last, [&options](int number) {
    int wins = 0;
    std::string trouble;
    for (std::uint64_t seed = options.first_seed; seed < options.first_seed + options.seeds; ++seed) {
      const Outcome outcome = PlayPackaged(number, seed);
      wins += outcome.won;
      // Only the first stuck seed is kept, with its description cut to 300 characters; later seeds
      // still count towards the wins.
      if (trouble.empty() && !outcome.stuck.empty())
        trouble = fmt::format("seed {}: {:.300}", seed, outcome.stuck);
    }
    return fmt::format("{} {}", wins, trouble);
  });

  const bool rates_tell = options.seeds >= kSeedsThatTell;
  std::map<int, float> rates;
  int in_band = 0;
  for (const auto& [number, result] : results) {
    // stof stops at the blank: "17 seed 4: ..." over 20 seeds gives 0.85. Without trouble the
    // result is "17 " and the rest comes out empty, so the blank must always be written.
    const float rate = rates[number] = std::stof(result) / static_cast<float>(options.seeds);
    const std::string trouble = result.substr(result.find(' ') + 1);
    if (!trouble.empty()) faults.push_back(fmt::format("level {}, {}", number, trouble));
    if (rates_tell && rate == 0) faults.push_back(fmt::format("level {} is never won", number));
    // Levels that introduce a feature or drop coins are measured against a band of their own.
    const Band band = BandOf(number, IntroducesFeature(number) || levels.at(number).coinProbability > 0);
    const bool fits = rate >= band.least && rate <= band.most;
    in_band += fits;
    if (rates_tell)
      fmt::print("level {:4}: {:3.0f}%{}\n", number, rate * 100, fits ? "" : "  (outside its band)");
  }
  if (!options.plot.empty()) Plot(rates, options.plot);

  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("{} levels, {} games, {} faults\n", levels.size(), levels.size() * options.seeds, faults.size());
  if (rates_tell) fmt::print("{} levels lie in their band\n", in_band);
  // Kept in whole numbers to avoid rounding: of 15 levels 14 must fit, since 140 reaches 135 and
  // 130 does not.
  return faults.empty() && (!rates_tell || in_band * 10 >= std::ssize(levels) * kTenthsInBand);
}

}  // namespace tilva
