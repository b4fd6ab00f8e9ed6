// A seed always gives the same game. So each life is first rehearsed on a store in memory, which tells what
// is stored after every frame, and then lived on the real store by a process that is killed.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <optional>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/goals/collection_node.h"
#include "devtools/drive/headless_game.h"
#include "devtools/drive/screen_contents.h"
#include "devtools/endurance/holdings.h"
#include "devtools/endurance/player.h"
#include "devtools/endurance/trials.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/util/saturating.h"
#include "level/win_bonus/win_bonus.h"
#include "meta/level_end/win_panel.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

namespace fs = std::filesystem;

constexpr int kMostFrames = 60 * 60 * kFramesPerSecond;
/// About as long as a frame takes that saves something.
constexpr int kLongestFuseNanoseconds = 600'000;
constexpr int kSecondsBetweenLives = 3 * 60 * 60;

/// Of the deaths that are not at random, the share that comes between a level's decided result and the home.
constexpr float kShareAfterTheResult = .4f;
/// The base amount of a first clear of a level whose number ends in 5 or 9.
constexpr int kHardLevelCoins = 150;

/// Where the game is, in a frame: the pauses and panels between a level's decided result and the home, and
/// the rest.
enum class Moment : char {
  kElsewhere,
  kCelebration,
  kWinBonus,
  /// A tap has taken the bonus away, and the win panel is yet to show.
  kSkippedWinBonus,
  kRatingPrompt,
  kWinPanel,
  kOutOfMovesOffer,
  kOfferAfterGivingUp,
  kLostPanel,
  kCount,
};
constexpr const char* kMomentNames[] = {
    "elsewhere",         "the celebration", "the win bonus",          "the skipped win bonus",
    "the rating prompt", "the win panel",   "the out-of-moves offer", "the offer after giving up",
    "the lost panel"};
static_assert(std::size(kMomentNames) == static_cast<size_t>(Moment::kCount));

/// What the store holds of a level's result, or is to hold once it is decided.
struct Result {
  int pass_level = 0;
  int stars = 0;
  int star_chest = 0;
  /// Those owned and those that the home is to pay.
  int coins = 0;
  friend bool operator==(const Result&, const Result&) = default;
};

/// What the processes of one life tell each other.
struct Script {
  /// Of the store, by the number of frames that have run.
  std::array<size_t, kMostFrames> digests;
  std::array<Moment, kMostFrames> moments;
  /// What a won level has stored by then; unset while no level is won.
  std::array<std::optional<Result>, kMostFrames> results;
  /// The frame after which the fuse is lit.
  int fatal_frame;
  /// How far the victim came.
  volatile int frames_lived;
  /// The deaths so far in each moment; a moment that has had fewer is chosen first.
  std::array<int, static_cast<size_t>(Moment::kCount)> deaths;
  /// The life skips the win bonus with a tap.
  bool skips;
};

HeadlessOptions OptionsOfLife(int life, const std::string& data_folder) {
  HeadlessOptions options{.seed = static_cast<std::uint64_t>(life), .data_folder = data_folder};
  options.clock.Advance(static_cast<double>(life) * kSecondsBetweenLives);
  return options;
}

/// Arrives, which must neither give nor take anything, and tries one level.
void Live(HeadlessGame& game, bool skips) {
  const Holdings before = HoldingsIn(game.store());
  game.Run(kArrivalSeconds);
  const std::string changes = Differences(before, HoldingsIn(game.store()));
  if (!changes.empty()) Fail("starting again has changed {}", changes);
  Player player(game);
  player.skips_win_bonus = skips;
  player.GoHome();
  if (game.store().GetInt(kCoinsForHomeKey) != 0) Fail("the coins of a level were not paid");
  player.TryNextLevel();
}

Result ResultIn(const SettingsStore& store) {
  using namespace UserData;
  return {.pass_level = store.GetInt(DB_PassLevel.key, DB_PassLevel.fallback),
          .stars = store.GetInt(DB_NewStar.key),
          .star_chest = store.GetInt(DB_QelStarBoxCount.key),
          .coins = SaturatingAdd(store.GetInt(DB_Coin.key), store.GetInt(kCoinsForHomeKey))};
}

std::string Describe(const Result& result) {
  return fmt::format("pass level {}, {} stars, {} in the star chest, {} coins", result.pass_level,
                     result.stars, result.star_chest, result.coins);
}

bool IsWon() {
  const CompleteOrFailure* arbiter = CompleteOrFailure::self;
  return arbiter &&
         (arbiter->IsComplete() || arbiter->verdict() == CompleteOrFailure::Verdict::kCoinLevelOver);
}

Moment MomentNow(bool bonus_begun) {
  if (LoadedSceneName() != SceneName(SceneType::tilvamatch3)) return Moment::kElsewhere;
  const std::vector<std::string> panels = PanelNames();
  const auto shows = [&](std::string_view name) { return std::ranges::count(panels, name) > 0; };
  if (shows(panel::kRating)) return Moment::kRatingPrompt;
  if (shows(panel::kWin)) return Moment::kWinPanel;
  if (shows(panel::kOutOfMoves)) return Moment::kOutOfMovesOffer;
  if (shows(panel::kHotSale1) || shows(panel::kHotSale2)) return Moment::kOfferAfterGivingUp;
  if (shows(panel::kLose)) return Moment::kLostPanel;
  if (!panels.empty() || !IsWon()) return Moment::kElsewhere;
  if (!bonus_begun) return Moment::kCelebration;
  return GoldCoinSkill::self && GoldCoinSkill::self->IsEnabled() ? Moment::kWinBonus
                                                                 : Moment::kSkippedWinBonus;
}

/// The coins that the won level shows the player it pays: the base amount of a first clear and those that its
/// coin goal has counted, until the win panel tells its own.
int CoinsShown(int level, bool first_clear, bool bonus_begun) {
  if (const auto* win = MyUiManager::GetUI<WINUIPanel>(); win && win->isOpenIng())
    return win->PromisedCoins();
  if (!first_clear) return 0;
  const int base = level % 10 == 5 || level % 10 == 9 ? kHardLevelCoins : 0;
  const bool counting =
      bonus_begun || CompleteOrFailure::self->verdict() == CompleteOrFailure::Verdict::kCoinLevelOver;
  const auto& goals = TheBoard().collectionNode->cts;
  return base + (counting && !goals.empty() ? std::max(0, -goals.front()->count) : 0);
}

/// Watches the rehearsal frame by frame. From the frame in which a level is won until the game leaves its
/// scene, the store must hold its whole result once: the next pass level, the star, the star chest's count
/// and the coins shown.
class ResultWatch {
 public:
  /// Of the level that is played, or was last.
  bool BonusBegun() const { return bonus_begun_; }

  std::optional<Result> Watch(const SettingsStore& store, int frame) {
    const bool in_level = LoadedSceneName() == SceneName(SceneType::tilvamatch3) && Developer::developer;
    if (in_level && IsWon() && Developer::developer.get() == board_.get())
      bonus_begun_ = bonus_begun_ || GoldCoinSkill::self;
    if (!in_level || !IsWon() || Developer::developer.get() != board_.get()) {
      if (in_level && !IsWon()) {
        bonus_begun_ = false;
        board_ = Developer::developer;
        before_ = ResultIn(store);
        level_ = UserData::DB_SelectLevel.Get();
        first_clear_ = level_ == UserData::DB_PassLevel.Get();
      }
      return std::nullopt;
    }
    Result promised = before_;
    if (first_clear_) promised.pass_level = std::min(level_ + 1, Configuration::maxLevel);
    ++promised.stars;
    ++promised.star_chest;
    promised.coins = SaturatingAdd(before_.coins, CoinsShown(level_, first_clear_, bonus_begun_));
    if (ResultIn(store) != promised) {
      Fail("in frame {}, on {}, level {} is won but the store holds {} where it promised {}", frame,
           kMomentNames[static_cast<int>(MomentNow(bonus_begun_))], level_, Describe(ResultIn(store)),
           Describe(promised));
    }
    return promised;
  }

 private:
  Ref<Developer> board_;
  Result before_;
  int level_ = 0;
  bool first_clear_ = false;
  bool bonus_begun_ = false;
};

/// Most deaths come just as something is being stored, and many between a level's result and the home, in
/// the moment that has had the fewest deaths yet.
int ChooseFatalFrame(const Script& script, int frames, Random random) {
  if (random.Chance(.2f)) return random.Int(1, frames);
  std::array<std::vector<int>, static_cast<size_t>(Moment::kCount)> by_moment;
  for (int frame = 1; frame < frames; ++frame)
    by_moment[static_cast<int>(script.moments[frame])].push_back(frame);
  int rarest = 0;
  for (int moment = 1; moment < static_cast<int>(Moment::kCount); ++moment) {
    if (by_moment[moment].empty()) continue;
    if (rarest == 0 || script.deaths[moment] < script.deaths[rarest]) rarest = moment;
  }
  if (rarest != 0 && (script.deaths[rarest] == 0 || random.Chance(kShareAfterTheResult))) {
    return random.Pick(by_moment[rarest]);
  }
  std::vector<int> before_changes;
  for (int frame = random.Chance(.8f) ? frames / 2 : 1; frame < frames; ++frame) {
    if (script.digests[frame] != script.digests[frame + 1]) before_changes.push_back(frame);
  }
  return random.Pick(before_changes);
}

void Rehearse(int life, const std::string& folder, Script& script) {
  HeadlessGame game(OptionsOfLife(life, ""));
  const SqliteStore disk(folder);
  for (const auto& [key, value] : disk.values()) game.store().Set(key, value);
  int frames = 0;
  ResultWatch watch;
  game.after_frame = [&] {
    script.digests.at(++frames) = Digest(game.store());
    script.results.at(frames) = watch.Watch(game.store(), frames);
    script.moments.at(frames) = MomentNow(watch.BonusBegun());
  };
  Live(game, script.skips);
  script.digests.at(frames + 1) = script.digests[frames];
  script.moments.at(frames + 1) = script.moments[frames];
  script.results.at(frames + 1) = script.results[frames];
  script.fatal_frame = ChooseFatalFrame(script, frames, Random(life));
}

void LightFuse(int nanoseconds) {
  sigevent death{};
  death.sigev_notify = SIGEV_SIGNAL;
  death.sigev_signo = SIGKILL;
  const itimerspec fuse{.it_value = {.tv_nsec = nanoseconds}};
  timer_t timer;
  if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0) {
    Fail("cannot set a timer");
  }
}

void LiveAndDie(int life, const std::string& folder, Script& script) {
  HeadlessGame game(OptionsOfLife(life, folder));
  int frames = 0;
  game.after_frame = [&] {
    script.frames_lived = ++frames;
    if (frames == script.fatal_frame) LightFuse(Random(life).Int(1, kLongestFuseNanoseconds));
  };
  Live(game, script.skips);
  // Should the life end before the fuse does.
  pause();
}

/// The disk holds all of the last frame that was finished, or all of the next, and with it the whole result
/// of a level that was won by then. A link in the file's place still leads to the file.
void Examine(const std::string& folder, const Script& script, const std::string& linked_file) {
  const SqliteStore disk(folder);
  const std::string file = fmt::format("{}/{}", folder, SqliteStore::kFileName);
  if (!linked_file.empty() && (!fs::is_symlink(file) || fs::canonical(file) != fs::canonical(linked_file)))
    Fail("the link to {} has been put aside", linked_file);
  const size_t found = Digest(disk);
  const int lived = script.frames_lived;
  if (found != script.digests[lived] && found != script.digests[lived + 1]) {
    Fail("the disk holds neither what frame {} stored nor what the next did", lived);
  }
  const int frame = found == script.digests[lived] ? lived : lived + 1;
  const std::optional<Result>& promised = script.results[frame];
  if (promised && ResultIn(disk) != *promised) {
    Fail("after a death on {} the disk holds {} where the win promised {}",
         kMomentNames[static_cast<int>(script.moments[frame])], Describe(ResultIn(disk)),
         Describe(*promised));
  }
}

/// Gives the status that `waitpid` tells. Fonts start threads, so the forking process never runs a game.
int InOwnProcess(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) Fail("cannot start a process");
  if (child == 0) {
    Guarded("fault", work);
    _exit(ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

}  // namespace

bool RunKills(int kills, bool linked) {
  const TemporaryFolder data, elsewhere;
  const std::string linked_file = linked ? elsewhere / SqliteStore::kFileName : "";
  if (linked) {
    // A player who keeps the game on another disk: the store makes its file there, and the data folder has
    // a link to it.
    SqliteStore{elsewhere.path()};
    fs::create_symlink(linked_file, data / SqliteStore::kFileName);
  }
  void* shared = mmap(nullptr, sizeof(Script), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) Fail("cannot share memory");
  Script& script = *new (shared) Script{};
  // The rehearsal of one more life looks at what the last death has left.
  for (int life = 1; life <= kills + 1; ++life) {
    script.skips = life % 2 == 0;
    if (InOwnProcess([&] { Rehearse(life, data.path(), script); }) != 0) Fail("life {} went wrong", life);
    if (life > kills) break;
    const int status = InOwnProcess([&] { LiveAndDie(life, data.path(), script); });
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) Fail("life {} did not end by the kill", life);
    if (InOwnProcess([&] { Examine(data.path(), script, linked_file); }) != 0)
      Fail("death {} has spoilt the store", life);
    ++script.deaths[static_cast<int>(script.moments[script.frames_lived])];
  }
  std::vector<std::string> moments;
  for (int moment = 1; moment < static_cast<int>(Moment::kCount); ++moment)
    moments.push_back(fmt::format("{} on {}", script.deaths[moment], kMomentNames[moment]));
  const int deaths = script.deaths[0];
  munmap(shared, sizeof(Script));
  fmt::print("{} kills{}, {} of them at random elsewhere, {}; lost and doubled nothing; the player has {}\n",
             kills, linked ? " of a game kept behind a link" : "", deaths, fmt::join(moments, ", "),
             Differences({}, HoldingsIn(SqliteStore(data.path()))));
  return true;
}

}  // namespace tilva
