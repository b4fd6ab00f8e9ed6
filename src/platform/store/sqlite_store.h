#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/database.h"
#include "platform/store/folder_lock.h"

namespace tilva {

/// The settings store in a data folder. Each commit is whole or absent. Opening checks the file, its table
/// and every row's checksum before it writes anything. A damaged file is moved aside, and the most recent
/// sound copy of those kept at scene changes takes its place; a log that SQLite would read only in part is
/// kept aside too. While the disk takes no writes the game plays on from memory, and everything is saved
/// once it does. A link in the file's place is followed once, and the file that it leads to is the store,
/// with its log beside it; a link to one of the copies is damage. Only a file is ever taken for a copy.
class SqliteStore final : public SettingsStore {
 public:
  static constexpr char kFileName[] = "progress.sqlite";
  static constexpr int kCommitsBetweenTries = 120;
  /// How many frames may pass after a save before its log is put into the file: four seconds.
  static constexpr int kCommitsBetweenCheckpoints = 240;

  /// What was found wrong as the store was opened.
  enum class Damage {
    kNone,
    /// The file was damaged, and no sound copy of it was kept.
    kStartedAfresh,
    /// The file was damaged, and a copy took its place.
    kRestored,
    /// The log was damaged, and the game goes on from what of it was whole.
    kLogCut,
  };

  /// Throws when `folder` is a file, when another game has the folder, and when there is a file that cannot
  /// be read for any reason but damage: starting afresh would then cost the player what is in it.
  explicit SqliteStore(std::string folder);
  ~SqliteStore() override;

  bool IsSaving() const { return saving_; }
  Damage damage() const { return damage_; }
  bool StartedAfresh() const { return damage_ == Damage::kStartedAfresh; }
  /// When the copy that was restored had been saved, in local time as "2027-03-02 10:00".
  const std::string& restored_copy_time() const { return restored_copy_time_; }

  /// Also keeps a copy, in place of the older of the two that are kept.
  void Checkpoint() override;

  /// The copies, the most recent first.
  std::string CopyFile(int number) const;
  /// A copy could not be kept at some scene change since the game started.
  bool CopiesHaveFailed() const { return copies_have_failed_; }

 private:
  bool Save(const Keys& changed) override;
  void AfterCommit() override;

  void Open();
  /// Takes the file that a link in the file's place leads to as the file, and gives what is wrong with the
  /// link if it is damage.
  std::string FollowLink();
  /// Takes the most recent copy that is sound, if there is one.
  void Restore();
  /// Connects anew and saves every value.
  bool Reconnect();
  /// Makes an empty store beside, and only then puts it in place, so that an empty file is never one of ours.
  void MakeFile();
  void LockFolder();
  /// A name beside `file` that nothing has.
  static std::string AsideName(const std::string& file);
  /// Moves `file` and its log to a name beside them, and gives it.
  static std::string MoveAside(const std::string& file);
  void MoveDamagedFileAside();
  void KeepLogAside(const std::string& log);
  void StopSaving(const std::exception& reason);

  std::string folder_;
  std::string file_;
  /// What SQLite opens: the file, or the one that a link in its place leads to, with the log beside that.
  std::string real_file_;
  std::optional<FolderLock> lock_;
  std::optional<Database> database_;
  bool file_is_damaged_ = false;
  Damage damage_ = Damage::kNone;
  std::string restored_copy_time_;
  /// The numbers of the copies that could not be restored, to be moved aside before a copy is made.
  std::vector<int> unsound_copies_;
  bool saving_ = true;
  int commits_until_next_try_ = 0;
  bool saved_since_checkpoint_ = false;
  int commits_since_save_ = 0;
  bool copy_failed_ = false;
  bool copies_have_failed_ = false;
};

}  // namespace tilva
