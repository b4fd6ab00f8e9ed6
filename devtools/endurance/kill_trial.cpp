// A seed always gives the same game. So each life is first rehearsed on a store in memory, which tells what
// is stored after every frame, and then lived on the real store by a process that is killed.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>

#include "devtools/drive/headless_game.h"
#include "devtools/endurance/holdings.h"
#include "devtools/endurance/player.h"
#include "devtools/endurance/trials.h"
#include "engine/core/errors.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/util/saturating.h"
#include "meta/level_end/win_panel.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

constexpr int kMostFrames = 60 * 60 * kFramesPerSecond;
/// About as long as a frame takes that saves something.
constexpr int kLongestFuseNanoseconds = 600'000;
constexpr int kSecondsBetweenLives = 3 * 60 * 60;

/// Of the deaths that are not at random, the share that comes while the win panel shows its coins.
constexpr float kShareOnTheWinPanel = .3f;
constexpr int kNoPromise = -1;

/// What the processes of one life tell each other.
struct Script {
  /// Of the store, by the number of frames that have run.
  std::array<size_t, kMostFrames> digests;
  /// The coins that the player owns or is owed, as the win panel has promised them, by the number of frames
  /// that have run; `kNoPromise` while it is not shown.
  std::array<int, kMostFrames> promised_coins;
  /// The frame after which the fuse is lit.
  int fatal_frame;
  /// How far the victim came.
  volatile int frames_lived;
};

HeadlessOptions OptionsOfLife(int life, const std::string& data_folder) {
  HeadlessOptions options{.seed = static_cast<std::uint64_t>(life), .data_folder = data_folder};
  options.clock.Advance(static_cast<double>(life) * kSecondsBetweenLives);
  return options;
}

/// Arrives, which must neither give nor take anything, and tries one level.
void Live(HeadlessGame& game) {
  const Holdings before = HoldingsIn(game.store());
  game.Run(kArrivalSeconds);
  const std::string changes = Differences(before, HoldingsIn(game.store()));
  if (!changes.empty()) Fail("starting again has changed {}", changes);
  Player player(game);
  player.GoHome();
  if (game.store().GetInt(kCoinsForHomeKey) != 0) Fail("the coins of a level were not paid");
  player.TryNextLevel();
}

/// Most deaths come just as something is being stored, and most of those round the end of the level or on
/// the win panel.
int ChooseFatalFrame(const Script& script, int frames, Random random) {
  if (random.Chance(.2f)) return random.Int(1, frames);
  std::vector<int> on_win_panel;
  for (int frame = 1; frame < frames; ++frame) {
    if (script.promised_coins[frame] != kNoPromise) on_win_panel.push_back(frame);
  }
  if (!on_win_panel.empty() && random.Chance(kShareOnTheWinPanel)) return random.Pick(on_win_panel);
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
  int coins_before_win = 0;
  game.after_frame = [&] {
    script.digests.at(++frames) = Digest(game.store());
    const int coins = HoldingsIn(game.store())[UserData::DB_Coin.key];
    const auto* win = MyUiManager::GetUI<WINUIPanel>();
    const bool promises = win != nullptr && std::ranges::count(MyUiManager::ShownPanels(), win) > 0;
    if (!promises) coins_before_win = coins;
    script.promised_coins.at(frames) =
        promises ? SaturatingAdd(coins_before_win, win->PromisedCoins()) : kNoPromise;
  };
  Live(game);
  script.digests.at(frames + 1) = script.digests[frames];
  script.promised_coins.at(frames + 1) = script.promised_coins[frames];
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
  Live(game);
  // Should the life end before the fuse does.
  pause();
}

/// The disk holds all of the last frame that was finished, or all of the next, and whatever coins the win
/// panel showed by then.
void Examine(const std::string& folder, const Script& script) {
  const SqliteStore disk(folder);
  const size_t found = Digest(disk);
  const int lived = script.frames_lived;
  if (found != script.digests[lived] && found != script.digests[lived + 1]) {
    Fail("the disk holds neither what frame {} stored nor what the next did", lived);
  }
  const int promised = script.promised_coins[found == script.digests[lived] ? lived : lived + 1];
  const int coins = HoldingsIn(disk)[UserData::DB_Coin.key];
  if (promised != kNoPromise && coins != promised) {
    Fail("after a death on the win panel the player has {} coins where it promised {}", coins, promised);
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

bool RunKills(int kills) {
  const TemporaryFolder data;
  void* shared = mmap(nullptr, sizeof(Script), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) Fail("cannot share memory");
  Script& script = *new (shared) Script;
  int on_win_panel = 0;
  // The rehearsal of one more life looks at what the last death has left.
  for (int life = 1; life <= kills + 1; ++life) {
    if (InOwnProcess([&] { Rehearse(life, data.path(), script); }) != 0) Fail("life {} went wrong", life);
    if (life > kills) break;
    const int status = InOwnProcess([&] { LiveAndDie(life, data.path(), script); });
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) Fail("life {} did not end by the kill", life);
    if (InOwnProcess([&] { Examine(data.path(), script); }) != 0) Fail("death {} has spoilt the store", life);
    if (script.promised_coins[script.frames_lived] != kNoPromise) ++on_win_panel;
  }
  munmap(shared, sizeof(Script));
  fmt::print("{} kills, {} of them on the win panel, lost and doubled nothing; the player has {}\n", kills,
             on_win_panel, Differences({}, HoldingsIn(SqliteStore(data.path()))));
  return true;
}

}  // namespace tilva
