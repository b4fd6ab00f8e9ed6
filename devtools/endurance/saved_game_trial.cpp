// A player's real saved game, as a kill leaves it on the disk: three levels passed, a fish in the tank and a
// purchase. Each number damages a copy of its files in one of the ways that a disk, a hand or another program
// may, and a game starts on it. Each has to end in the progress as it was saved, or in the newest sound copy
// with the notice, or in a saved frame of a damaged log with the notice; never in a new game, and never with
// a damaged file or copy written over. Whatever it ends in still holds the levels, the fish and the purchase.

#include <fmt/format.h>
#include <sys/stat.h>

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
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "home/fish_shop/fish_shop_panel.h"
#include "home/tank/fish_kinds.h"
#include "home/tank/tank.h"
#include "platform/store/row_checksum.h"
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

constexpr int kLevelsPassed = 3;
constexpr int kMostTries = 12;
/// A pack of coins and boosters, as the phone's shop confirms it.
constexpr char kProduct[] = "Shop_box1";
/// Of the log, for its damage to find.
constexpr size_t kFewestFrames = 2;
constexpr char kSaved[] = "as saved", kRestored[] = "restored", kLogCut[] = "from the log's whole part";

const char* const kWays[] = {"random bytes",          "cut short",
                             "a damaged log",         "damaged copies",
                             "a table dropped",       "a row changed",
                             "a row deleted",         "a row added",
                             "a foreign file",        "an empty file",
                             "a folder in its place", "the file missing",
                             "a dangling link",       "a link to it elsewhere",
                             "a link to its copy",    "a folder for its copy"};
constexpr int kWayCount = std::size(kWays);

/// The files of the saved game, what it held after each frame once it had all of its progress (the last
/// first), and what that progress is.
struct SavedGame {
  TemporaryFolder files;
  TemporaryFolder notes;
  std::vector<size_t> digests;
  Holdings progress;
};

SavedGame& saved_game = *new SavedGame;

struct Values : SettingsStore {
  explicit Values(const std::string& file) { Load(Database(file, Database::Access::kReadOnly).Read()); }
};

std::optional<size_t> DigestOfFile(const std::string& file) {
  std::error_code unreadable;
  if (!fs::is_regular_file(file, unreadable)) return std::nullopt;
  try {
    return Digest(Values(file));
  } catch (const Database::Error&) {
    return std::nullopt;
  }
}

/// Those of the progress that `found` lacks, such as "tilvaPassLevel 4 -> 1".
std::string Lacks(const Holdings& found) {
  std::vector<std::string> lacks;
  for (const auto& [key, count] : saved_game.progress) {
    const auto there = found.find(key);
    const int has = there == found.end() ? 0 : there->second;
    if (has < count) lacks.push_back(fmt::format("{} {} -> {}", key, count, has));
  }
  return fmt::format("{}", fmt::join(lacks, ", "));
}

Holdings ProgressIn(const SettingsStore& store) {
  Holdings holdings = HoldingsIn(store);
  holdings["fish in the tank"] = static_cast<int>(std::ranges::count(store.GetString("tilvaSaveFish"), ',')) +
                                 !store.GetString("tilvaSaveFish").empty();
  return holdings;
}

/// In a process of its own: passes three levels, puts a fish in the tank, buys a pack, and takes the files as
/// they are while the game goes on, once the log holds a few frames.
std::string PlayTheSavedGame(int /*number*/) {
  const TemporaryFolder running;
  HeadlessGame game({.seed = 1, .data_folder = running.path()});
  Player player(game);
  game.Run(kArrivalSeconds);
  player.GoHome();
  for (int tries = 0; UserData::DB_PassLevel.Get() <= kLevelsPassed; ++tries) {
    if (tries == kMostTries) Fail("the player cannot pass {} levels", kLevelsPassed);
    player.TryNextLevel();
  }
  if (TilvaManager::GetFish().empty()) {
    MyUiManager::OpenUI<FishShopPanel>();
    game.Run(1);
    FishShopPanel::self->Buy(0, kFishKinds[0].price);
    player.GoHome();
  }
  tlivamatchAPI::tilvapaysuccess(kProduct);
  game.Run(1);
  saved_game.progress = ProgressIn(game.store());
  if (saved_game.progress["fish in the tank"] == 0) Fail("no fish is in the tank");

  std::vector<size_t> digests = {Digest(game.store())};
  bool taken = false;
  game.after_frame = [&] {
    if (taken) return;
    digests.push_back(Digest(game.store()));
    if (store_files::LogFrames(running.path()) < kFewestFrames) return;
    for (const auto& file : fs::directory_iterator(running.path())) fs::copy(file, saved_game.files.path());
    taken = true;
  };
  for (int tries = 0; !taken && tries < kMostTries; ++tries) player.TryNextLevel();
  if (!taken) Fail("the game saves too little for its log to be damaged");

  WriteDigests(saved_game.notes / "digests", digests);
  std::ostringstream progress;
  for (const auto& [key, count] : saved_game.progress) progress << key << '\n' << count << '\n';
  saved_game.notes.Write("progress", progress.str());
  return "";
}

/// The key of a row of the saved game, at random.
std::string SomeKey(const TemporaryFolder& folder, Random& random) {
  const Values values(folder / kFile);
  auto row = values.values().begin();
  std::advance(row, random.Int(0, static_cast<int>(values.values().size())));
  return row->first;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char letter : text) quoted += letter == '\'' ? "''" : std::string(1, letter);
  return quoted + "'";
}

/// Damages the saved game in `folder` in the way of `number`.
void DamageInTheWayOf(const TemporaryFolder& folder, int number) {
  Random random(static_cast<std::uint64_t>(number));
  const std::string file = folder / kFile, log = folder / kLog;
  switch (number % kWayCount) {
    case 0:
      return folder.Write(kFile, WithBytesChanged(folder.Read(kFile), random));
    case 1: {
      const std::string bytes = folder.Read(kFile);
      return folder.Write(kFile, bytes.substr(0, random.Int(0, static_cast<int>(bytes.size()))));
    }
    case 2:
      return folder.Write(kLog, WithARunChanged(folder.Read(kLog), random));
    case 3:
      folder.Write(kFile, WithBytesChanged(folder.Read(kFile), random));
      return folder.Write(kFile + ".backup-1", WithBytesChanged(folder.Read(kFile + ".backup-1"), random));
    case 4:
      return ChangeAsAnotherProgram(file, "DROP TABLE settings");
    case 5:
      return ChangeAsAnotherProgram(file, fmt::format("UPDATE settings SET value = 1000000 WHERE key = {}",
                                                      Quoted(SomeKey(folder, random))));
    case 6:
      return ChangeAsAnotherProgram(
          file, fmt::format("DELETE FROM settings WHERE key = {}", Quoted(SomeKey(folder, random))));
    case 7:
      return ChangeAsAnotherProgram(file,
                                    fmt::format("INSERT INTO settings VALUES ('tilvaCoin{}', 1, {})", number,
                                                RowChecksum(fmt::format("tilvaCoin{}", number), int64_t{1})));
    case 8:
      return MakeForeignDatabase(file,
                                 "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('a', 1)");
    case 9:
      return folder.Write(kFile, "");
    case 10:
      fs::remove(file);
      fs::remove(log);
      fs::create_directories(file + "/inside");
      return;
    case 11:
      fs::remove(file);
      fs::remove(log);
      return;
    case 12:
      fs::remove(file);
      fs::remove(log);
      fs::create_symlink(folder / "elsewhere", file);
      return;
    case 13:
      // As a player who keeps the game on another disk has it, with the log beside the file itself.
      fs::create_directory(folder / "elsewhere");
      fs::rename(file, folder / ("elsewhere/" + kFile));
      fs::rename(log, folder / ("elsewhere/" + kLog));
      fs::create_symlink(folder / ("elsewhere/" + kFile), file);
      return;
    case 14:
      fs::remove(file);
      fs::remove(log);
      fs::create_symlink(fmt::format("{}.backup-{}", kFile, 1 + random.Int(0, 2)), file);
      return;
    default:
      fs::remove(file + ".backup-1");
      fs::create_directories(file + ".backup-1/inside");
  }
}

/// What lies in the folder of the store: each name with its bytes, or with what it is if it is not a file.
std::map<std::string, std::string> Contents(const TemporaryFolder& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename();
    if (!name.starts_with(kFile)) continue;
    const fs::file_status status = fs::symlink_status(entry.path());
    contents[name] = fs::is_regular_file(status) ? folder.Read(name)
                     : fs::is_symlink(status)    ? "a link to " + fs::read_symlink(entry.path()).string()
                                                 : "a folder";
  }
  return contents;
}

/// `kSaved`, `kRestored`, `kLogCut` or the fault.
std::string OpenDamagedSavedGame(int number) {
  const TemporaryFolder folder;
  for (const auto& file : fs::directory_iterator(saved_game.files.path())) fs::copy(file, folder.path());
  DamageInTheWayOf(folder, number);
  const std::string way = kWays[number % kWayCount];
  const auto fault = [&](std::string_view what) { return fmt::format("{}: {}", way, what); };
  const std::map<std::string, std::string> damaged = Contents(folder);
  // A copy that reads as sound may take turns with the others as ever.
  std::set<std::string> sound_copies;
  for (int copy = 1; copy <= 2; ++copy) {
    const std::string name = fmt::format("{}.backup-{}", kFile, copy);
    if (DigestOfFile(folder / name)) sound_copies.insert(name);
  }
  // The copy that has to be restored, if the file is found damaged.
  std::optional<size_t> newest_sound_copy;
  for (int copy = 1; !newest_sound_copy && copy <= 2; ++copy)
    newest_sound_copy = DigestOfFile(folder / fmt::format("{}.backup-{}", kFile, copy));

  // The game warns of the damage that it finds.
  SetLogLevel(LogLevel::kError);
  std::string outcome;
  {
    HeadlessGame game({.seed = static_cast<std::uint64_t>(number), .data_folder = folder.path()});
    auto& store = dynamic_cast<SqliteStore&>(game.store());
    SetLogLevel(LogLevel::kError);
    const size_t found = Digest(store);
    switch (store.damage()) {
      case Damage::kNone:
        if (found != saved_game.digests.front()) return fault("a changed store was taken for sound");
        outcome = kSaved;
        break;
      case Damage::kStartedAfresh:
        return fault("a new game began though a sound copy was kept");
      case Damage::kRestored:
        if (!newest_sound_copy || found != *newest_sound_copy)
          return fault("what was restored is not the newest sound copy");
        outcome = kRestored;
        break;
      case Damage::kLogCut:
        if (std::ranges::find(saved_game.digests, found) == saved_game.digests.end())
          return fault("the game goes on from a state that no frame saved");
        outcome = kLogCut;
        break;
    }
    if (const std::string lacks = Lacks(ProgressIn(store)); !lacks.empty())
      return fault(fmt::format("the progress is not all there: {}", lacks));
    game.Run(kArrivalSeconds / 2);
    if (ErrorCount() > 0) return fault(TakeErrors().front());
    if (!store.IsSaving()) return fault("progress is not being saved");
    const std::vector<std::string> texts = VisibleTexts();
    const bool told =
        std::ranges::any_of(texts, [](const std::string& text) { return text.find("damaged") != text.npos; });
    if (told != (outcome != kSaved))
      return fault(told ? "the notice is shown for nothing" : "the player is not told");
    // As two more scene changes would, which each keep a copy.
    store.Checkpoint();
    store.Checkpoint();
  }

  // When the file was found damaged, what was damaged is all still there, under its own name or one beside
  // it: the file, and each copy that could not be restored. And every copy holds the progress.
  const std::map<std::string, std::string> after = Contents(folder);
  for (const auto& [name, bytes] : damaged) {
    if (outcome != kRestored || name == kLog || sound_copies.contains(name)) continue;
    const bool kept = std::ranges::any_of(
        after, [&](const auto& entry) { return entry.second == bytes && entry.first.starts_with(name); });
    if (!kept) return fault(fmt::format("{} was written over", name));
  }
  for (int copy = 1; copy <= 2; ++copy) {
    const std::string name = fmt::format("{}.backup-{}", kFile, copy);
    if (!DigestOfFile(folder / name)) return fault(fmt::format("{} is not a sound copy", name));
    if (const std::string lacks = Lacks(ProgressIn(Values(folder / name))); !lacks.empty())
      return fault(fmt::format("{} lacks {}", name, lacks));
  }
  return outcome;
}

}  // namespace

bool RunDamagedSavedGames(int first, int last) {
  RunOnEveryCore(0, 0, PlayTheSavedGame);
  saved_game.digests = ReadDigests(saved_game.notes / "digests");
  std::istringstream progress(saved_game.notes.Read("progress"));
  for (std::string key, count; std::getline(progress, key) && std::getline(progress, count);)
    saved_game.progress[key] = std::stoi(count);

  std::map<std::string, std::map<std::string, int>> outcomes;
  int faults = 0;
  for (const auto& [number, result] : RunOnEveryCore(first, last, OpenDamagedSavedGame)) {
    if (result == kSaved || result == kRestored || result == kLogCut) {
      ++outcomes[kWays[number % kWayCount]][result];
    } else {
      ++faults;
      fmt::print("saved game {}, {}\n", number, result);
    }
  }
  fmt::print("A saved game with {}, damaged {} times:\n", Differences({}, saved_game.progress),
             last - first + 1);
  for (const auto& [way, ends] : outcomes) {
    std::vector<std::string> counts;
    for (const auto& [end, count] : ends) counts.push_back(fmt::format("{} {}", count, end));
    fmt::print("  {}: {}\n", way, fmt::join(counts, ", "));
  }
  fmt::print("{} with a fault\n", faults);
  return faults == 0;
}

}  // namespace tilva
