// Stores damaged in every way that a disk, a kill or another program may damage them. Each ends in the
// progress as it was saved, or in the most recent copy restored with the notice: never in a silent new
// game, never in a changed value read as sound, and never with the damaged file overwritten.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <random>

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
using store_files::kLogFrame;
using store_files::kLogHeader;
using store_files::kPage;
constexpr int kCopiedCoins = 5;
constexpr int kLastCoins = 9;
constexpr int kFillers = 400;

/// What every frame of the saved game holds besides its coins.
void Fill(SettingsStore& store) {
  for (int filler = 0; filler < kFillers; ++filler)
    store.SetString(std::to_string(filler), std::string(40, 'x'));
}

/// A game that kept a copy at a scene change with `kCopiedCoins`, then saved one frame for each coin up to
/// `kLastCoins` in its log, and was killed: its files are taken as they are on the disk while it runs.
void SaveAndKill(const TemporaryFolder& game, const TemporaryFolder& left) {
  SqliteStore store(game.path());
  Fill(store);
  store.SetInt("coins", kCopiedCoins);
  store.Commit();
  store.Checkpoint();
  for (int coins = kCopiedCoins + 1; coins <= kLastCoins; ++coins) {
    store.SetInt("coins", coins);
    store.Commit();
  }
  for (const auto& file : fs::directory_iterator(game.path())) fs::copy(file, left.path());
}

/// What a copy of the store holds.
struct Copy : SettingsStore {
  explicit Copy(const std::string& file) { Load(Database(file, Database::Access::kReadOnly).Read()); }
};

struct Case {
  std::string name;
  /// Damages the files of the folder.
  std::function<void(const TemporaryFolder&)> damage;
};

std::vector<Case> Cases() {
  std::vector<Case> cases = {
      {"truncated", [](const auto& folder) { folder.Write(kFile, folder.Read(kFile).substr(0, 3 * kPage)); }},
      {"zero length", [](const auto& folder) { folder.Write(kFile, ""); }},
      {"a header that SQLite would open only to read",
       [](const auto& folder) {
         std::string bytes = folder.Read(kFile);
         bytes[18] = 3;
         folder.Write(kFile, bytes);
       }},
      {"foreign table",
       [](const auto& folder) {
         MakeForeignDatabase(folder / kFile,
                             "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('a', 1)");
       }},
      {"the game's table beside a foreign one",
       [](const auto& folder) {
         MakeForeignDatabase(
             folder / kFile,
             "CREATE TABLE settings (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID;"
             "CREATE TABLE scores (name, points)");
       }},
      // A player who keeps the game on another disk; its log lies beside the file that the link leads to.
      {"the file a link to one in another folder",
       [](const auto& folder) {
         fs::create_directory(folder / "elsewhere");
         for (const std::string& name : {kFile, kLog})
           fs::rename(folder / name, folder / ("elsewhere/" + name));
         fs::create_symlink(folder / ("elsewhere/" + kFile), folder / kFile);
       }},
      {"the file a link to its own copy",
       [](const auto& folder) {
         fs::remove(folder / kFile);
         fs::remove(folder / kLog);
         fs::create_symlink(kFile + ".backup-1", folder / kFile);
       }},
      {"a folder in place of the newer copy",
       [](const auto& folder) {
         fs::rename(folder / (kFile + ".backup-1"), folder / (kFile + ".backup-2"));
         fs::create_directories(folder / (kFile + ".backup-1/inside"));
       }},
      {"keyless table",
       [](const auto& folder) {
         MakeForeignDatabase(
             folder / kFile,
             "CREATE TABLE settings (key, value); INSERT INTO settings VALUES ('coins', 30), ('coins', 5)");
       }},
  };
  // Rows that another program takes away or adds, each with a checksum that fits it.
  const std::string sound_row =
      fmt::format("INSERT INTO settings VALUES ('added', 1, {})", RowChecksum("added", int64_t{1}));
  const std::pair<const char*, std::string> changes[] = {
      {"a row deleted", "DELETE FROM settings WHERE key = 'coins'"},
      {"a row of its fillers deleted", "DELETE FROM settings WHERE key = '7'"},
      {"a row added", sound_row},
      {"every row deleted", "DELETE FROM settings"},
      {"its seal deleted", "DELETE FROM settings WHERE key = char(1) || 'seal'"},
      {"its table dropped", "DROP TABLE settings"},
      {"its table made anew",
       "DROP TABLE settings;"
       "CREATE TABLE settings (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID"},
  };
  for (const auto& [name, sql] : changes) {
    cases.push_back({name, [sql](const auto& folder) { ChangeAsAnotherProgram(folder / kFile, sql); }});
  }
  for (unsigned seed = 0; seed < 100; ++seed) {
    cases.push_back({fmt::format("random bytes, seed {}", seed), [seed](const auto& folder) {
                       const std::string bytes = folder.Read(kFile);
                       const size_t at = std::mt19937(seed)() % bytes.size();
                       folder.Write(kFile, Changed(bytes, at, 1 + seed % 8, seed));
                     }});
  }
  const std::pair<const char*, size_t> log_places[] = {
      {"its magic", 0},
      {"its salt", 16},
      {"the first frame's page", kLogHeader + 24 + 100},
      {"the middle frame's salt", kLogHeader + 2 * kLogFrame + 8},
      {"the last frame's checksum", std::string::npos}};
  for (const auto& [place, at] : log_places) {
    cases.push_back({fmt::format("damaged log at {}", place), [at](const auto& folder) {
                       const std::string log = folder.Read(kLog);
                       ASSERT_GT(log.size(), kLogHeader + 3 * kLogFrame);
                       const size_t where = at != std::string::npos ? at : log.size() - kLogFrame + 16;
                       folder.Write(kLog, Changed(log, where, 4, where));
                     }});
  }
  return cases;
}

TEST(DamagedStores, EndInTheProgressAsSavedOrInTheLastCopyWithTheNotice) {
  for (const Case& test : Cases()) {
    SCOPED_TRACE(test.name);
    const TemporaryFolder game;
    const TemporaryFolder folder;
    SaveAndKill(game, folder);
    test.damage(folder);
    const std::string damaged_file = folder.Read(kFile);
    const std::string damaged_log = fs::exists(folder / kLog) ? folder.Read(kLog) : "";

    SqliteStore store(folder.path());
    store.SetInt("coins after", 1);
    store.Commit();
    EXPECT_TRUE(store.IsSaving());
    const int coins = store.GetInt("coins");
    EXPECT_EQ(store.values().size(), kFillers + 2u);
    for (int filler = 0; filler < kFillers; ++filler) {
      ASSERT_EQ(store.GetString(std::to_string(filler)), std::string(40, 'x')) << filler;
    }
    switch (store.damage()) {
      case Damage::kNone:
        EXPECT_EQ(coins, kLastCoins);
        break;
      case Damage::kRestored:
        EXPECT_EQ(coins, kCopiedCoins);
        EXPECT_FALSE(store.restored_copy_time().empty());
        EXPECT_TRUE(folder.Read(kFile + ".damaged-1") == damaged_file)
            << "the damaged file is kept untouched";
        break;
      case Damage::kLogCut:
        EXPECT_GE(coins, kCopiedCoins);
        EXPECT_LT(coins, kLastCoins);
        EXPECT_TRUE(folder.Read(kFile + ".damaged-1" + kLogSuffix) == damaged_log)
            << "the damaged log is kept";
        break;
      case Damage::kStartedAfresh:
        ADD_FAILURE() << "a new game began though a copy was kept";
    }
    // As at the next scene change: the copy holds what the game holds, in a file of its own.
    store.Checkpoint();
    const std::string copy = folder / (kFile + ".backup-1");
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(copy))) << "a copy is kept again";
    EXPECT_EQ(Copy(copy).GetInt("coins"), coins);
    EXPECT_EQ(Copy(copy).GetInt("coins after"), 1);
  }
}

TEST(DamagedStores, AFileOfTheWrongShapeIsNotWrittenTo) {
  const TemporaryFolder folder;
  MakeForeignDatabase(folder / kFile,
                      "CREATE TABLE settings (key TEXT PRIMARY KEY, value, extra) WITHOUT ROWID");
  const std::string before = folder.Read(kFile);
  const SqliteStore store(folder.path());
  EXPECT_EQ(store.damage(), Damage::kStartedAfresh);
  EXPECT_TRUE(folder.Read(kFile + ".damaged-1") == before);
}

}  // namespace
}  // namespace tilva
