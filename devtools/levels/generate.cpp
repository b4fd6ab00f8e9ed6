#include "devtools/levels/generate.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "board/records/level_source.h"
#include "devtools/levels/composer.h"
#include "devtools/levels/trials.h"
#include "devtools/levels/workers.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/services/packaged_files.h"
#include "engine/time/random.h"
#include "level/load_level.h"
#include "level/placement.h"

namespace tilva {
namespace {

constexpr std::string_view kHandMade = "// Made by hand";
/// What a generated level should need; longer ones drag.
constexpr int kMostWantedMoves = 36;
/// Measured with `check`: a draft asks for about one move more than the packaged level needs.
constexpr int kDraftBias = 1;
constexpr int kCoinLevelMoves = 20;
constexpr int kFirstGames = 5;
constexpr int kTuningGames = 40;
constexpr int kMostDrafts = 60;
/// Far from the seeds that `check` plays.
constexpr std::uint64_t kFirstTuningSeed = 1'000'000;

/// Finds the moves that a level should have, from the moves that the bot needs when it has plenty.
class Tuning {
 public:
  explicit Tuning(LevelData level) : level_(std::move(level)) { level_.controls = kMostMoves + 1; }

  /// Plays until there are `games`; false if one of them got stuck.
  bool Play(int games) {
    while (std::ssize(needed_) < games) {
      const Outcome outcome = PlayDraft(level_, kFirstTuningSeed + needed_.size());
      if (!outcome.stuck.empty()) {
        LogWarning("a draft is dropped: {}", outcome.stuck);
        return false;
      }
      needed_.push_back(outcome.won ? outcome.moves_spent : level_.controls);
    }
    return true;
  }

  /// The moves that win the share of the games that is nearest to `aim`.
  int MovesFor(float aim) const {
    const auto miss = [&](int moves) {
      const auto wins = std::ranges::count_if(needed_, [moves](int needed) { return needed <= moves; });
      return std::abs(static_cast<float>(wins) / static_cast<float>(needed_.size()) - aim);
    };
    return std::ranges::min(needed_, [&](int first, int second) {
      return std::pair(miss(first), first) < std::pair(miss(second), second);
    });
  }

 private:
  LevelData level_;
  std::vector<int> needed_;
};

std::string Source(const Layout& layout, LevelData level, int moves) {
  level.controls = moves;
  return fmt::format("// On the layout {}.\n{}", layout.name, FormatLevelSource(level, FootprintOf));
}

std::string Generate(int number, const Feature& main, const std::vector<Layout>& layouts,
                     std::uint64_t seed) {
  constexpr int kLevelsPerEffort = 250;
  Random random(seed * kLastLevelFile + number);
  const bool gentle = IntroducesFeature(number);
  const float aim = BandOf(number, gentle).aim;
  const int least = gentle ? kLeastMoves * 2 / 3 : kLeastMoves + 1;
  Brief brief{number, &main, gentle ? 1 : std::min(2 + number / kLevelsPerEffort, 4)};

  for (int drafts = 0, tries = 0; drafts < kMostDrafts && tries < kMostDrafts * std::ssize(layouts);
       ++tries) {
    const Layout& layout = random.Pick(layouts);
    const std::optional<LevelData> level = Compose(brief, layout, random);
    if (!level) continue;
    ++drafts;
    Tuning tuning(*level);
    if (main.style == Feature::Style::kCoins) {
      if (tuning.Play(kFirstGames)) return Source(layout, *level, kCoinLevelMoves);
      continue;
    }
    // A few games weed out most drafts.
    for (const int games : {kFirstGames, kTuningGames}) {
      if (!tuning.Play(games)) break;
      const int moves = tuning.MovesFor(aim);
      if (moves < least || moves > kMostWantedMoves) {
        brief.effort = std::clamp(brief.effort + (moves < least ? 1 : -1), 0, kMostEffort);
        break;
      }
      if (games == kTuningGames) return Source(layout, *level, std::max(moves - kDraftBias, kLeastMoves));
    }
  }
  Fail("no draft about {} needs the right number of moves", NameOf(main.type));
}

std::string Retune(int number, std::string source) {
  constexpr int kSpareMovesOnEasyLevels = 8;
  Tuning tuning(ParseLevelSource(source));
  if (!tuning.Play(2 * kTuningGames)) Fail("the bot gets stuck");
  const float aim = BandOf(number, IntroducesFeature(number)).aim;
  const int needed = tuning.MovesFor(aim);
  if (needed > kMostMoves) LogWarning("level {} is too hard", number);
  if (needed < kLeastMoves && aim < 1) LogWarning("level {} needs only {} moves", number, needed);
  const int moves = std::clamp(needed + (aim == 1 ? kSpareMovesOnEasyLevels : 0), kLeastMoves, kMostMoves);
  const std::size_t line = source.find("\nmoves ") + 1;
  return source.replace(line, source.find('\n', line) - line, fmt::format("moves {}", moves));
}

}  // namespace

void GenerateLevels(const std::string& content, int first, int last, std::uint64_t seed) {
  const FolderFiles files({content});
  const std::optional<std::string> drawn = files.Read("layouts/layouts.txt");
  if (!drawn) Fail("there are no layouts in {}", content);
  const std::vector<Layout> layouts = ParseLayouts(*drawn);
  // The plan does not follow the seed, so that one level can be made again without regard to its neighbours.
  const std::vector<const Feature*> plan = PlanLevels(kLastLevelFile, 0);

  RunOnEveryCore(first, last, [&](int number) {
    const std::string path = fmt::format("levels/{}.level", number);
    const std::string old = files.Read(path).value_or("");
    if (!old.starts_with(kHandMade) && plan[number] == nullptr) Fail("it has to be made by hand");
    const std::string source =
        old.starts_with(kHandMade) ? Retune(number, old) : Generate(number, *plan[number], layouts, seed);
    if (!(std::ofstream(content + "/" + path) << source << std::flush)) Fail("cannot write {}", path);
    return std::string();
  });
}

}  // namespace tilva
