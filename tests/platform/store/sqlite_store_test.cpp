/*
 * Checks that a SQLite-backed store on a real temporary folder keeps committed frames through
 * kills, damage, a full disk and lost rights, and that a running game tells the player when it
 * cannot. Most tests save through one store, let it close, harm the files from outside, then open
 * a second store and look at its values and its `damage()`. Stores sit in inner scopes or
 * temporaries because a folder takes one open store at a time. `FullDisk` and `Restricted` change
 * the whole process and undo it when they end, so their lifetime against the store's decides what
 * a test proves.
 */
#include "platform/store/sqlite_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "meta/store/coin_counters.h"
#include "platform/store/row_checksum.h"
#include "tests/support/foreign_database.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const std::string kFile = SqliteStore::kFileName;

/// While it lives, no file of this process can be written to.
class FullDisk {
 public:
  // With a file size limit of zero, a write to a file raises SIGXFSZ, which by default ends the
  // process. Ignoring the signal first turns it into an error that the store gets back from its
  // write.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit falls to zero. The hard one stays as it was, since a process without
    // privileges may raise its soft limit again only up to that.
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit is lifted before the old handler returns; in the other order, a write in between
    // could kill the test.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit limit_{};
};

/// While it lives, the folder and its files give this process no more than the right `allowed`.
class Restricted {
 public:
  // The folder itself gets 0555 whatever `allowed` is: its files can be listed and reached, but
  // none can be made, renamed or removed in it. The rights are set before root is given up, as
  // another user may not change them.
  Restricted(const std::string& folder, fs::perms allowed) : folder_(folder) {
    SetRights(allowed, fs::perms{0555});
    // Nothing is closed to root.
    constexpr uid_t kNobody = 65534;
    if (is_root_ && seteuid(kNobody) != 0) ADD_FAILURE() << "cannot give up root";
  }
  ~Restricted() {
    // Only the effective user was changed, so the process may take root back. That must come
    // before the rights are restored, which the lesser user could not do.
    if (is_root_ && seteuid(0) != 0) ADD_FAILURE() << "cannot become root again";
    SetRights(fs::perms{0644}, fs::perms{0755});
  }

 private:
  // Reaches the folder's direct entries only, not what lies in folders below it.
  void SetRights(fs::perms files, fs::perms folder) const {
    for (const auto& file : fs::directory_iterator(folder_)) fs::permissions(file, files);
    fs::permissions(folder_, folder);
  }

  std::string folder_;
  // Read before the constructor's body runs, thus while the effective user is still the first one.
  // Asking again in the destructor would give the lesser user and leave root given up.
  bool is_root_ = geteuid() == 0;
};

// Commits enough frames for a store whose saving has failed to come to another try, whichever
// frame it failed on.
void CommitUntilNextTry(SqliteStore& store) {
  for (int frame = 0; frame < SqliteStore::kCommitsBetweenTries; ++frame) store.Commit();
}

class SqliteStoreTest : public testing::Test {
 protected:
  static constexpr int kKeysInAFrame = 40;

  // The 500 fillers of 50 bytes make 25,000 bytes of values, over six pages of 4096. Damage to
  // half of the file or to its fourth page therefore strikes real content.
  void SaveCoins(int coins) {
    SqliteStore store(folder.path());
    store.SetInt("coins", coins);
    for (int filler = 0; filler < 500; ++filler)
      store.SetString(std::to_string(filler), std::string(50, 'x'));
    store.Commit();
  }

  // Opens a store of its own and closes it before returning, so no other store may be open on the
  // folder when this is called.
  int SavedCoins() { return SqliteStore(folder.path()).GetInt("coins"); }

  /// Lets another process save frames that each raise all keys by one, and kills it while it does.
  void KillAWriterAfter(int frames) {
    // The writer sends one byte after each `Commit` that has returned, so a byte read here stands
    // for a frame that has ended. The writer runs on until the signal lands and may have saved
    // more frames than were counted.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      SqliteStore store(folder.path());
      do {
        const int next = store.GetInt("0") + 1;
        // The keys are runs of zeros 1, 21, 41 and so on up to 781 long, 15,640 bytes in all. A
        // frame thus spans several pages, and one kept in part would show as unequal values.
        for (int key = 0; key < kKeysInAFrame; ++key) store.SetInt(std::string(key * 20 + 1, '0'), next);
        store.Commit();
      } while (write(channel[1], "", 1) == 1);
      // The child must not return into the test runner, where it would go on with the tests and
      // tear down the fixture it shares with its parent.
      _exit(1);
    }
    // With the parent's own writing end closed, `read` returns 0 if the writer dies early, instead
    // of waiting forever.
    close(channel[1]);
    for (char byte; frames > 0 && read(channel[0], &byte, 1) == 1;) --frames;
    kill(writer, SIGKILL);
    // Waits until the writer is truly gone, so that it no longer holds the folder when the next
    // store opens.
    waitpid(writer, nullptr, 0);
    close(channel[0]);
  }

  TemporaryFolder folder;
};

TEST_F(SqliteStoreTest, KeepsCommittedValuesWithTheirTypes) {
  // Values compare by type as well as content: 2.f must not come back as the integer 2, nor "0012"
  // as 12. The last one is given its length because a zero byte lies inside it.
  const SettingsStore::Values values = {{"int", -7},
                                        {"whole float", 2.f},
                                        {"float", .1f},
                                        {"digits", "0012"},
                                        {"'); DROP TABLE settings; --", ""},
                                        {"bytes", std::string("a\0\xff", 3)}};
  {
    SqliteStore store(folder / "not/yet/there");
    for (const auto& [key, value] : values) store.Set(key, value);
    store.SetInt("removed", 1);
    store.Commit();
    store.Remove("removed");
    store.Commit();
    // Set but never committed, so closing the store must drop it.
    store.SetInt("half a frame", 1);
  }
  EXPECT_EQ(SqliteStore(folder / "not/yet/there").values(), values);
}

TEST_F(SqliteStoreTest, AKilledGameKeepsWholeFramesAndLosesNoneThatEnded) {
  int saved = 0;
  for (int frames = 1; frames < 300; frames += 23) {
    KillAWriterAfter(frames);
    const SqliteStore store(folder.path());
    // At least, not exactly: the writer may have ended more frames before it died. If 3 was saved
    // and the next round waits for 24 frames, 27 or more must be found.
    ASSERT_GE(store.GetInt("0"), saved + frames);
    saved = store.GetInt("0");
    ASSERT_EQ(store.values().size(), kKeysInAFrame);
    for (const auto& [key, value] : store.values()) ASSERT_EQ(std::get<int64_t>(value), saved);
  }
}

TEST_F(SqliteStoreTest, EachDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
  constexpr int kPage = 4096;
  const std::function<std::string(std::string)> damages[] = {
      [](std::string) { return "this is no database"; },
      [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
      [](std::string bytes) { return bytes.replace(3 * kPage, kPage, kPage, '\xff'); },
  };
  // No copy was ever kept here, so the store has nothing to restore and must start afresh. The
  // three damaged files are numbered in the order they were made, and none replaces an earlier
  // one.
  std::vector<std::string> damaged;
  for (const auto& damage : damages) {
    SaveCoins(5);
    folder.Write(kFile, damaged.emplace_back(damage(folder.Read(kFile))));
    const SqliteStore store(folder.path());
    EXPECT_TRUE(store.StartedAfresh());
    EXPECT_TRUE(store.IsSaving());
    EXPECT_THAT(store.values(), testing::IsEmpty());
  }
  for (std::size_t index = 0; index < damaged.size(); ++index) {
    EXPECT_TRUE(folder.Read(fmt::format("{}.damaged-{}", kFile, index + 1)) == damaged[index]) << index;
  }
}

TEST_F(SqliteStoreTest, TheFileIsNeverFarBehindItsLog) {
  SqliteStore store(folder.path());
  store.SetInt("coins", 7);
  store.Commit();
  // One commit came before the loop and it adds all but two of the full count, so the commit after
  // it is the one that moves the log into the file.
  for (int frame = 2; frame < SqliteStore::kCommitsBetweenCheckpoints; ++frame) store.Commit();
  EXPECT_GT(fs::file_size(folder / (kFile + kLogSuffix)), 0u);
  store.Commit();
  EXPECT_EQ(fs::file_size(folder / (kFile + kLogSuffix)), 0u) << "the log is in the file";
  // Copied without its log, the file must hold the coins by itself.
  const TemporaryFolder file_alone;
  fs::copy(folder / kFile, file_alone / kFile);
  EXPECT_EQ(SqliteStore(file_alone.path()).GetInt("coins"), 7);
}

TEST_F(SqliteStoreTest, CopiesTakeTurnsAndTheNewestSoundOneIsRestored) {
  {
    SqliteStore store(folder.path());
    for (const int coins : {1, 2, 3}) {
      store.SetInt("coins", coins);
      store.Commit();
      store.Checkpoint();
    }
    // Two copies are kept: after three checkpoints `.backup-1` holds 3 coins, `.backup-2` holds 2,
    // and the copy with 1 is gone. With the newer one cut short below, 2 is what must come back.
    EXPECT_FALSE(fs::exists(folder / (kFile + ".backup-3")));
  }
  folder.Write(kFile, "damaged");
  folder.Write(kFile + ".backup-1", folder.Read(kFile + ".backup-1").substr(0, 4096));
  const SqliteStore store(folder.path());
  EXPECT_EQ(store.damage(), SqliteStore::Damage::kRestored);
  EXPECT_THAT(store.restored_copy_time(),
              testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}"));
  EXPECT_EQ(store.GetInt("coins"), 2);
}

TEST_F(SqliteStoreTest, WhatTakesTheFilesPlaceIsSetAsideAndTheCopyRestored) {
  const std::string file = folder / kFile, log = file + kLogSuffix;
  // The last case would hang rather than fail if the store simply opened the path to read, since
  // opening a pipe waits for a writer.
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"the file deleted", [&] { fs::remove(file), fs::remove(log); }},
      {"a link that leads nowhere",
       [&] { fs::remove(file), fs::remove(log), fs::create_symlink(folder / "gone", file); }},
      {"a folder", [&] { fs::remove(file), fs::remove(log), fs::create_directories(file + "/inside"); }},
      {"a folder for its log", [&] { fs::remove(log), fs::create_directory(log); }},
      {"a pipe", [&] { fs::remove(file), fs::remove(log), mkfifo(file.c_str(), 0644); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Each case needs an empty folder, or files set aside earlier would shift the `.damaged-1`
    // that is looked for at the end.
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    {
      SqliteStore store(folder.path());
      store.SetInt("coins", 4);
      store.Commit();
      store.Checkpoint();
      // Saved after the copy, so 5 is lost with the file and 4 shows that the copy was used.
      store.SetInt("coins", 5);
      store.Commit();
    }
    damage();
    {
      SqliteStore store(folder.path());
      EXPECT_EQ(store.damage(), SqliteStore::Damage::kRestored);
      EXPECT_EQ(store.GetInt("coins"), 4);
      EXPECT_TRUE(store.IsSaving());
      store.Checkpoint();
      store.Checkpoint();
    }
    EXPECT_EQ(SqliteStore(folder.path()).GetInt("coins"), 4);
    // `symlink_status` looks at the link itself; `exists` alone would follow the one that leads
    // nowhere and report nothing there. A folder in the log's place is set aside under the log's
    // name instead.
    const bool kept_aside = fs::exists(fs::symlink_status(folder / (kFile + ".damaged-1"))) ||
                            fs::exists(folder / (kFile + ".damaged-1" + kLogSuffix));
    EXPECT_EQ(kept_aside, name != std::string("the file deleted"));
  }
}

// A missing file counts as damage only if a copy is there, as in the deleted file's case above.
// With neither, it is a first start.
TEST_F(SqliteStoreTest, WithNoFileAndNoCopyANewGameBeginsWithoutANotice) {
  const SqliteStore store(folder.path());
  EXPECT_EQ(store.damage(), SqliteStore::Damage::kNone);
  EXPECT_TRUE(store.values().empty());
}

TEST_F(SqliteStoreTest, CopiesThatCannotBeRestoredAreNeverWrittenOver) {
  {
    SqliteStore store(folder.path());
    for (const int coins : {1, 2}) {
      store.SetInt("coins", coins);
      store.Commit();
      store.Checkpoint();
    }
  }
  for (const std::string& name : {kFile, kFile + ".backup-1", kFile + ".backup-2"})
    folder.Write(name, "damaged " + name);
  {
    SqliteStore store(folder.path());
    EXPECT_TRUE(store.StartedAfresh());
    store.SetInt("coins", 9);
    store.Commit();
    // More checkpoints than there are copies, so that both places are needed again for new ones.
    for (int scene = 0; scene < 3; ++scene) store.Checkpoint();
  }
  for (const std::string& name : {kFile + ".backup-1", kFile + ".backup-2"})
    EXPECT_EQ(folder.Read(name + ".damaged-1"), "damaged " + name);
  EXPECT_EQ(SqliteStore(folder.path()).GetInt("coins"), 9);
}

TEST_F(SqliteStoreTest, ACopyIsBroughtUpToAFrameThatAsksForIt) {
  SqliteStore store(folder.path());
  store.SetInt("coins", 1);
  store.Commit();
  store.Checkpoint();
  store.SetInt("coins", 1000);
  store.Commit();
  // Reads the copy afresh from the disk at each call, past the open store, which would answer with
  // its own values.
  const auto copied_coins = [&] {
    struct Copy : SettingsStore {
      explicit Copy(const std::string& file) { Load(Database(file, Database::Access::kReadOnly).Read()); }
    };
    return Copy(store.CopyFile(1)).GetInt("coins");
  };
  EXPECT_EQ(copied_coins(), 1);
  store.SetInt("coins", 2000);
  // Asked for before the commit, so that the copy includes that frame. The plain commit of 1000
  // above left the copy at 1.
  store.KeepCopyAfterCommit();
  store.Commit();
  EXPECT_EQ(copied_coins(), 2000);
}

TEST_F(SqliteStoreTest, AStoreFromBeforeTheSealIsTakenAndSealed) {
  sqlite3* database = nullptr;
  sqlite3_open((folder / kFile).c_str(), &database);
  sqlite3_exec(database,
               "CREATE TABLE settings (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID", nullptr,
               nullptr, nullptr);
  const std::string insert = fmt::format("INSERT INTO settings VALUES ('coins', 30, {}), ('lives', 2, {})",
                                         RowChecksum("coins", int64_t{30}), RowChecksum("lives", int64_t{2}));
  sqlite3_exec(database, insert.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(database);
  // Opening and closing is enough to add the seal: the rows fit their checksums, so a store
  // without one is accepted. The row deleted next leaves the others sound, and only the seal can
  // tell that it is missing.
  EXPECT_EQ(SqliteStore(folder.path()).damage(), SqliteStore::Damage::kNone);
  ChangeAsAnotherProgram(folder / kFile, "DELETE FROM settings WHERE key = 'lives'");
  EXPECT_EQ(SqliteStore(folder.path()).damage(), SqliteStore::Damage::kStartedAfresh)
      << "once sealed, a row that goes is damage";
}

TEST_F(SqliteStoreTest, AStoreFromBeforeChecksumsIsReadAndGivenThem) {
  sqlite3* database = nullptr;
  sqlite3_open((folder / kFile).c_str(), &database);
  sqlite3_exec(database,
               "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
               "INSERT INTO settings VALUES ('coins', 30), ('name', 'Ann')",
               nullptr, nullptr, nullptr);
  sqlite3_close(database);
  // The first start reads the old table, the second what the first one made of it.
  for (int start = 0; start < 2; ++start) {
    const SqliteStore store(folder.path());
    EXPECT_EQ(store.damage(), SqliteStore::Damage::kNone);
    EXPECT_EQ(store.values(), (SettingsStore::Values{{"coins", 30}, {"name", "Ann"}}));
  }
}

TEST_F(SqliteStoreTest, AFolderThatIsAFileIsRefused) {
  folder.Write("file", "");
  EXPECT_THAT([&] { SqliteStore{folder / "file"}; },
              testing::ThrowsMessage<GameError>(HasSubstr("file is a file, not a folder")));
  EXPECT_THAT([&] { SqliteStore{folder / "file/below"}; },
              testing::ThrowsMessage<GameError>(HasSubstr("below lies inside a file")));
}

TEST_F(SqliteStoreTest, StartsOnAFullDiskAndSavesEverythingOnceThereIsRoom) {
  SaveCoins(5);
  {
    std::optional<FullDisk> full(std::in_place);
    SqliteStore store(folder.path());
    store.SetInt("coins", store.GetInt("coins") + 1);
    CommitUntilNextTry(store);
    // Asked while the limit holds but checked after it is lifted, as a failure message could not
    // be written to a report file until then.
    const bool saved_while_full = store.IsSaving();
    full.reset();
    EXPECT_FALSE(saved_while_full);
    CommitUntilNextTry(store);
    EXPECT_TRUE(store.IsSaving());
  }
  EXPECT_EQ(SavedCoins(), 6);
}

TEST_F(SqliteStoreTest, AReadOnlyFolderIsReadAlsoAfterAKillAndTriedOnceMoreAtTheEnd) {
  for (const bool killed : {false, true}) {
    SaveCoins(5);
    if (killed) KillAWriterAfter(3);
    {
      std::optional<Restricted> read_only(std::in_place, folder.path(), fs::perms{0444});
      SqliteStore store(folder.path());
      EXPECT_FALSE(store.IsSaving());
      // The fillers of `SaveCoins` also use the key "0", but with text. A number of 3 or more can
      // come only from the killed writer's frames, which must be readable in a folder where
      // nothing can be written.
      EXPECT_EQ(store.GetInt("0") >= 3, killed);
      store.SetInt("coins", store.GetInt("coins") + 1);
      store.Commit();
      // Gives the rights back while the store is still open. Its commit has failed by now, so the
      // 6 coins found below were saved by the try it makes on closing.
      read_only.reset();
    }
    EXPECT_EQ(SavedCoins(), 6);
  }
}

TEST_F(SqliteStoreTest, AFileThatCannotBeReadIsNotTakenForAnEmptyOne) {
  SaveCoins(5);
  {
    const Restricted closed(folder.path(), fs::perms::none);
    // The file can be seen but not opened. Starting empty would pass for a new game and put the
    // saved one at risk, so the constructor throws.
    EXPECT_THROW(SqliteStore{folder.path()}, GameError);
  }
  EXPECT_EQ(SavedCoins(), 5);
}

TEST_F(SqliteStoreTest, ASecondGameOnTheFolderIsRefused) {
  // Both stores live in one process, so a lock that holds off only other processes would not be
  // enough.
  const SqliteStore first(folder.path());
  EXPECT_THAT([&] { SqliteStore{folder.path()}; },
              testing::ThrowsMessage<GameError>(HasSubstr("already running")));
}

TEST_F(SqliteStoreTest, AGameKeepsACopyAtEachSceneChangeAndIsToldWhatWasRestored) {
  {
    TestGame game({.start = {.first_scene = ""}, .data_folder = folder.path()});
    game.store().SetInt("coins", 4);
    game.Do("scene sampler");
    game.Step();
    // Comes after the scene change that kept a copy with 4 coins, so the file ends with 5 and the
    // copy with 4.
    game.store().SetInt("coins", 5);
    game.Step();
  }
  EXPECT_EQ(SqliteStore(folder.path()).GetInt("coins"), 5);
  folder.Write(kFile, "this is no database");
  TestGame game({.start = {.first_scene = ""}, .data_folder = folder.path()});
  game.Step();
  EXPECT_EQ(game.store().GetInt("coins"), 4);
  EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("The copy saved at")));
}

TEST_F(SqliteStoreTest, AGameBringsItsCopyUpToEveryGrantAndPurchase) {
  TestGame game({.start = {.first_scene = ""}, .data_folder = folder.path()});
  const auto copied_coins = [&] {
    struct Copy : SettingsStore {
      explicit Copy(const std::string& file) { Load(Database(file, Database::Access::kReadOnly).Read()); }
    };
    const auto& store = dynamic_cast<const SqliteStore&>(game.store());
    return Copy(store.CopyFile(1)).GetInt(UserData::DB_Coin.key);
  };
  game.Step();
  GrantItem(item::kCoins, 1000);
  game.Step();
  EXPECT_EQ(copied_coins(), 1000);
  EXPECT_TRUE(PayOrOpenCoinShop(300));
  game.Step();
  // 1000 granted less 300 paid; the copy follows within the same step, without a scene change.
  EXPECT_EQ(copied_coins(), 700);
}

TEST_F(SqliteStoreTest, ThePlayerIsToldOfDamageAndWhileProgressIsNotSaved) {
  folder.Write(kFile, "this is no database");
  TestGame game({.start = {.first_scene = ""}, .data_folder = folder.path()});
  game.Step();
  EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("A new one has begun")));
  {
    const FullDisk full;
    game.store().SetInt("coins", 9);
    game.Run(15);
  }
  // Room is back, but the game has not run since, so the notice from the full disk still stands.
  // It must go once the game runs on and saves.
  EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("not being saved")));
  game.Run(3);
  EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("saved"))));
}

TEST_F(SqliteStoreTest, ThePlayerIsToldOnceWhenNoCopyCanBeKept) {
  {
    // Declared before `closed`, so the rights come back before the game closes its store.
    TestGame game({.start = {.first_scene = ""}, .data_folder = folder.path()});
    game.Step();
    const auto& store = dynamic_cast<const SqliteStore&>(game.store());
    // Its files may be written, but no new one made beside them.
    const Restricted closed(folder.path(), fs::perms{0666});
    game.store().SetInt("coins", 3);
    game.Do("scene sampler");
    game.Step();
    EXPECT_TRUE(store.IsSaving());
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("No copy of your saved game can be kept")));
    game.Run(15);
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("No copy"))));
    // A second scene change asks for a copy that again cannot be made.
    game.Do("scene sampler");
    game.Run(1);
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("No copy")))) << "it is told once";
  }
  EXPECT_EQ(SqliteStore(folder.path()).GetInt("coins"), 3);
}

}  // namespace
}  // namespace tilva
