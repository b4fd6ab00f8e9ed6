#include "platform/store/sqlite_store.h"

#include <filesystem>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace tilva {

namespace fs = std::filesystem;

SqliteStore::SqliteStore(std::string folder)
    : folder_(std::move(folder)), file_(fs::path(folder_) / kFileName) {
  try {
    LockFolder();
  } catch (const std::system_error& error) {
    if (fs::exists(file_)) throw;
    StopSaving(error);
    return;
  }
  try {
    if (fs::exists(file_)) Load(ReadFile());
  } catch (const Database::Error& error) {
    if (!error.is_damage) Fail("cannot read {}: {}", file_, error.what());
    LogWarning("the saved game {} is damaged ({}); starting afresh", file_, error.what());
    file_is_damaged_ = started_afresh_ = true;
  }
  Reconnect();
}

SqliteStore::~SqliteStore() {
  if (!saving_ && !Reconnect()) LogWarning("the progress of this game could not be saved");
}

SettingsStore::Values SqliteStore::ReadFile() {
  try {
    return Database(file_, Database::Access::kReadWrite).Read();
  } catch (const Database::Error& error) {
    if (error.is_damage) throw;
    return Database(file_, Database::Access::kReadOnly).Read();
  }
}

bool SqliteStore::Save(const Keys& changed) {
  if (!database_) return --commits_until_next_try_ <= 0 && Reconnect();
  try {
    database_->Update(values(), changed);
    return true;
  } catch (const Database::Error& error) {
    StopSaving(error);
    return false;
  }
}

bool SqliteStore::Reconnect() {
  try {
    if (!lock_) {
      LockFolder();
      if (fs::exists(file_)) {
        lock_.reset();
        Fail("{} has appeared since this game started", file_);
      }
    }
    if (file_is_damaged_) MoveDamagedFileAside();
    database_.emplace(file_, Database::Access::kReadWrite).Replace(values());
  } catch (const std::runtime_error& error) {
    StopSaving(error);
    return false;
  }
  if (!std::exchange(saving_, true)) LogInfo("progress is being saved again");
  return true;
}

void SqliteStore::LockFolder() {
  fs::create_directories(folder_);
  lock_.emplace(folder_);
}

void SqliteStore::MoveDamagedFileAside() {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", file_, number);
  if (fs::exists(file_ + "-wal")) fs::rename(file_ + "-wal", aside + "-wal");
  if (fs::exists(file_)) fs::rename(file_, aside);
  file_is_damaged_ = false;
  LogWarning("the damaged file is kept as {}", aside);
}

void SqliteStore::StopSaving(const std::exception& reason) {
  const auto* fault = dynamic_cast<const Database::Error*>(&reason);
  if (fault != nullptr && fault->is_damage) file_is_damaged_ = true;
  if (std::exchange(saving_, false))
    LogWarning("progress is not being saved in {}: {}", folder_, reason.what());
  database_.reset();
  commits_until_next_try_ = kCommitsBetweenTries;
}

}  // namespace tilva
