#pragma once

#include <optional>
#include <string>

#include "platform/store/database.h"
#include "platform/store/folder_lock.h"

namespace tilva {

/// The settings store in a data folder. A damaged file is moved aside and the game starts afresh. While the
/// disk takes no writes the game plays on from memory, and everything is saved once it does.
class SqliteStore final : public SettingsStore {
 public:
  static constexpr char kFileName[] = "progress.sqlite";
  static constexpr int kCommitsBetweenTries = 120;

  /// Throws when another game has the folder, and when there is a file that cannot be read for any reason
  /// but damage: starting afresh would then cost the player what is in it.
  explicit SqliteStore(std::string folder);
  ~SqliteStore() override;

  bool IsSaving() const { return saving_; }
  /// Whether the earlier progress was lost to damage as the store was opened.
  bool StartedAfresh() const { return started_afresh_; }

 private:
  bool Save(const Keys& changed) override;

  Values ReadFile();
  /// Connects anew and saves every value.
  bool Reconnect();
  void LockFolder();
  void MoveDamagedFileAside();
  void StopSaving(const std::exception& reason);

  std::string folder_;
  std::string file_;
  std::optional<FolderLock> lock_;
  std::optional<Database> database_;
  bool file_is_damaged_ = false;
  bool started_afresh_ = false;
  bool saving_ = true;
  int commits_until_next_try_ = 0;
};

}  // namespace tilva
