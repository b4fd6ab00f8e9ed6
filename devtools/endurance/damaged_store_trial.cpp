// One real game is played on the real store and its files are taken as a kill leaves them. Then each
// number damages a copy of them in its own way, and a game starts on it. It has to end in the progress as it
// was saved, in the newest sound copy with the notice, or, for a damaged log, in a frame that was saved, with
// the notice: never in a silent new game, never with a changed value taken for sound, and never with the
// damaged file written over.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "devtools/drive/headless_game.h"
#include "devtools/drive/screen_contents.h"
#include "devtools/endurance/holdings.h"
#include "devtools/endurance/player.h"
#include "devtools/endurance/trials.h"
#include "devtools/levels/workers.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/time/random.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/foreign_database.h"
#include "tests/support/mutations.h"
#include "tests/support/store_files.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

namespace fs = std::filesystem;
using Damage = SqliteStore::Damage;

using store_files::kFile;
using store_files::kLog;
/// Of its log, which the damage is to find.
constexpr size_t kFewestFrames = 3;
constexpr int kMostLevels = 5;
constexpr char kSaved[] = "as saved", kRestored[] = "restored", kLogCut[] = "from the log's whole part";

/// The files of the saved game, and what the store held after each of its frames, the last first.
struct SavedGame {
  TemporaryFolder files;
  /// What the process that played it tells of it.
  TemporaryFolder notes;
  std::vector<size_t> digests;
  /// Of the copies, the newest first.
  std::vector<size_t> copies;
};

SavedGame& saved_game = *new SavedGame;

size_t DigestOfFile(const std::string& file) {
  struct Values : SettingsStore {
    explicit Values(const std::string& file) { Load(Database(file, Database::Access::kReadOnly).Read()); }
  };
  return Digest(Values(file));
}

/// In a process of its own, as every game is: plays a level, and takes the files as they are during the next
/// once its log holds a few frames.
std::string PlayTheSavedGame(int /*number*/) {
  const TemporaryFolder running;
  HeadlessGame game({.seed = 1, .data_folder = running.path()});
  std::vector<size_t> digests;
  bool wanted = false, taken = false;
  game.after_frame = [&] {
    if (taken) return;
    digests.push_back(Digest(game.store()));
    if (!wanted || store_files::LogFrames(running.path()) < kFewestFrames) return;
    for (const auto& file : fs::directory_iterator(running.path())) fs::copy(file, saved_game.files.path());
    taken = true;
  };
  Player player(game);
  game.Run(kArrivalSeconds);
  player.GoHome();
  player.TryNextLevel();
  wanted = true;
  for (int level = 0; level < kMostLevels && !taken; ++level) player.TryNextLevel();
  if (!taken) Fail("the game saves too little for its log to be damaged");
  WriteDigests(saved_game.notes / "digests", digests);
  return "";
}

/// Damages the saved game in `folder` in the way of `number`, and names the way.
std::string DamageInTheWayOf(const TemporaryFolder& folder, int number) {
  Random random(static_cast<std::uint64_t>(number));
  const std::string file = folder / kFile;
  switch (number % 7) {
    case 0: {
      const std::string bytes = folder.Read(kFile);
      folder.Write(kFile, bytes.substr(0, random.Int(0, static_cast<int>(bytes.size()))));
      return "truncated";
    }
    case 1:
      folder.Write(kFile, WithBytesChanged(folder.Read(kFile), random));
      return "random bytes";
    case 2:
      MakeForeignDatabase(file, "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('a', 1)");
      return "a foreign table";
    case 3:
      MakeForeignDatabase(file,
                          "CREATE TABLE settings (key, value); INSERT INTO settings VALUES ('tilvaCoin', 5)");
      return "a table without its key";
    case 4:
      folder.Write(kFile, "");
      return "zero length";
    case 5: {
      folder.Write(kLog, WithARunChanged(folder.Read(kLog), random));
      return "a damaged log";
    }
    default:
      folder.Write(kFile, WithBytesChanged(folder.Read(kFile), random));
      folder.Write(kFile + ".backup-1", WithBytesChanged(folder.Read(kFile + ".backup-1"), random));
      return "random bytes in the file and its newest copy";
  }
}

/// `kSaved`, `kRestored`, `kLogCut` or the fault.
std::string OpenDamagedStore(int number) {
  const TemporaryFolder folder;
  for (const auto& file : fs::directory_iterator(saved_game.files.path())) fs::copy(file, folder.path());
  const std::string way = DamageInTheWayOf(folder, number);
  const std::string damaged_file = folder.Read(kFile);
  const std::string damaged_log = fs::exists(folder / kLog) ? folder.Read(kLog) : "";
  const auto fault = [&](std::string_view what) { return fmt::format("{}: {}", way, what); };

  // The game warns of the damage that it finds.
  SetLogLevel(LogLevel::kError);
  HeadlessGame game({.seed = static_cast<std::uint64_t>(number), .data_folder = folder.path()});
  const auto& store = dynamic_cast<const SqliteStore&>(game.store());
  const size_t found = Digest(store);
  std::string outcome;
  switch (store.damage()) {
    case Damage::kNone:
      if (found != saved_game.digests.front()) return fault("a changed store was taken for sound");
      outcome = kSaved;
      break;
    case Damage::kStartedAfresh:
      return fault("a new game began though a copy was kept");
    case Damage::kRestored:
      if (std::ranges::find(saved_game.copies, found) == saved_game.copies.end()) {
        return fault("what was restored is none of the copies");
      }
      if (found != saved_game.copies.front() && way.find("copy") == std::string::npos) {
        return fault("an older copy was restored though the newest is sound");
      }
      if (folder.Read(kFile + ".damaged-1") != damaged_file) return fault("the damaged file was not kept");
      outcome = kRestored;
      break;
    case Damage::kLogCut:
      if (std::ranges::find(saved_game.digests, found) == saved_game.digests.end()) {
        return fault("the game goes on from a state that no frame saved");
      }
      if (folder.Read(kFile + ".damaged-1" + kLogSuffix) != damaged_log)
        return fault("the damaged log was not kept");
      outcome = kLogCut;
      break;
  }
  game.Run(kArrivalSeconds / 2);
  if (ErrorCount() > 0) return fault(TakeErrors().front());
  if (!store.IsSaving()) return fault("progress is not being saved");
  const std::vector<std::string> texts = VisibleTexts();
  const bool told =
      std::ranges::any_of(texts, [](const std::string& text) { return text.find("damaged") != text.npos; });
  if (told != (outcome != kSaved))
    return fault(told ? "the notice is shown for nothing" : "the player is not told");
  return outcome;
}

}  // namespace

bool RunDamagedStores(int first, int last) {
  RunOnEveryCore(0, 0, PlayTheSavedGame);
  saved_game.digests = ReadDigests(saved_game.notes / "digests");
  for (int number = 1; fs::exists(saved_game.files / fmt::format("{}.backup-{}", kFile, number)); ++number) {
    saved_game.copies.push_back(DigestOfFile(saved_game.files / fmt::format("{}.backup-{}", kFile, number)));
  }
  if (saved_game.copies.empty()) Fail("the saved game kept no copy");

  std::map<std::string, int> outcomes;
  int faults = 0;
  for (const auto& [number, result] : RunOnEveryCore(first, last, OpenDamagedStore)) {
    if (result == kSaved || result == kRestored || result == kLogCut) {
      ++outcomes[result];
    } else {
      ++faults;
      fmt::print("store {}, {}\n", number, result);
    }
  }
  fmt::print("{} damaged stores: {} {}, {} {} with the notice, {} {} with the notice; {} with a fault\n",
             last - first + 1, outcomes[kSaved], kSaved, outcomes[kRestored], kRestored, outcomes[kLogCut],
             kLogCut, faults);
  return faults == 0;
}

}  // namespace tilva
