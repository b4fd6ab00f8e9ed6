// Every old-format level of the older board, played to its end on many seeds, with the board looked at after
// every move.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

#include "devtools/drive/commands.h"
#include "devtools/drive/headless_game.h"
#include "devtools/drive/legacy_play.h"
#include "devtools/drive/screen_contents.h"
#include "devtools/endurance/trials.h"
#include "devtools/levels/workers.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "legacy_board/core/game_manager.h"

namespace tilva {
namespace {

constexpr char kRefusedMark[] = "refused: ";
/// What a game ended in, or its first fault.
constexpr char kFaultMark[] = "fault: ";

std::string PlayFixture(int fixture, int seed) {
  HeadlessGame game({.seed = static_cast<std::uint64_t>(seed)});
  game.Boot();
  // A failed shuffle is told as information.
  SetLogLevel(LogLevel::kError);
  // A worker plays many games; each answers for its own errors.
  TakeErrors();
  legacy::GameManager::setupError.clear();
  const Json started = RunCommand(game, fmt::format("legacy {}", fixture));
  if (!started["ok"].get<bool>()) {
    // The refusal is also logged.
    TakeErrors();
    const std::string error = started["error"].get<std::string>();
    // Only the level's reader and its fill refuse a level; a scene that did not load or a level that never
    // came to rest is the game's fault.
    if (legacy::GameManager::setupError.empty()) return kFaultMark + error;
    return kRefusedMark + error;
  }
  const bool lines = !LegacyBoardHasLocks();
  // The board is handed over at rest, as dealt: whole, and with no line standing.
  if (const std::vector<std::string> dealt = LegacyBoardFaults(lines); !dealt.empty())
    return fmt::format("{}as dealt: {:.400}", kFaultMark, dealt.front());
  int settles = 0;
  std::string fault;
  try {
    const LegacyPlay play = PlayLegacyLevel(game, [&] {
      ++settles;
      if (!fault.empty()) return;
      const std::vector<std::string> faults = LegacyBoardFaults(lines);
      if (!faults.empty()) fault = fmt::format("after move {}: {}", settles - 1, faults.front());
    });
    if (fault.empty() && play.stopped == "no move") fault = "no move and no shuffle";
    if (fault.empty() && ErrorCount() > 0) fault = TakeErrors().front();
    if (!fault.empty()) return fmt::format("{}{:.400}", kFaultMark, fault);
    if (play.won) return "won";
    if (play.stopped == "a panel") return fmt::format("{}", fmt::join(PanelNames(), " and "));
    return play.stopped;
  } catch (const std::exception& error) {
    fault = error.what();
  }
  return fmt::format("{}{:.400}", kFaultMark, fault);
}

struct FixtureTally {
  std::map<std::string, int> ends;
  int refused = 0;
  std::string refusal;
  int faults = 0;
};

}  // namespace

bool RunLegacySoak(int first, int last) {
  const std::vector<int> fixtures = LegacyFixtureNumbers();
  if (fixtures.empty()) Fail("no old-format level is packaged");
  const int seeds = last - first + 1;
  const int games = seeds * static_cast<int>(fixtures.size());
  const auto fixture_of = [&](int game) { return fixtures[static_cast<size_t>((game - 1) / seeds)]; };
  const auto seed_of = [&](int game) { return first + (game - 1) % seeds; };
  std::map<int, std::string> results;
  try {
    results =
        RunOnEveryCore(1, games, [&](int game) { return PlayFixture(fixture_of(game), seed_of(game)); });
  } catch (const std::exception&) {
    // A game that brought its worker down is told by its number.
    for (size_t i = 0; i < fixtures.size(); ++i) {
      fmt::print("games {} to {} play level {} on seeds {} to {}\n", static_cast<int>(i) * seeds + 1,
                 static_cast<int>(i + 1) * seeds, fixtures[i], first, last);
    }
    throw;
  }

  std::map<int, FixtureTally> tallies;
  int faults = 0, mixed = 0;
  for (int game = 1; game <= games; ++game) {
    FixtureTally& tally = tallies[fixture_of(game)];
    const auto result = results.find(game);
    const std::string outcome =
        result != results.end() ? result->second : fmt::format("{}the worker gave up", kFaultMark);
    if (outcome.starts_with(kFaultMark)) {
      ++tally.faults;
      ++faults;
      fmt::print("level {}, seed {}: {}\n", fixture_of(game), seed_of(game),
                 outcome.substr(std::size(kFaultMark) - 1));
    } else if (outcome.starts_with(kRefusedMark)) {
      ++tally.refused;
      tally.refusal = outcome.substr(std::size(kRefusedMark) - 1);
    } else {
      ++tally.ends[outcome];
    }
  }
  for (const auto& [fixture, tally] : tallies) {
    std::string ends;
    for (const auto& [end, count] : tally.ends) ends += fmt::format(", {} {}", count, end);
    if (tally.refused == seeds) {
      fmt::print("level {}: refused on every seed ({})\n", fixture, tally.refusal);
      continue;
    }
    // A level that fills on some seeds and not on others is at fault.
    if (tally.refused > 0) {
      ++mixed;
      ends += fmt::format(", {} refused ({})", tally.refused, tally.refusal);
    }
    fmt::print("level {}: {} games{}{}\n", fixture, seeds, ends,
               tally.faults > 0 ? fmt::format(", {} with a fault", tally.faults) : "");
  }
  fmt::print("{} games of {} levels, {} with a fault\n", games, fixtures.size(), faults + mixed);
  return faults + mixed == 0;
}

}  // namespace tilva
