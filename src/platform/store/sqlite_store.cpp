#include "platform/store/sqlite_store.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "platform/store/wal_check.h"

namespace tilva {
namespace {

namespace fs = std::filesystem;

constexpr int kCopies = 2;

std::optional<std::string> ReadWhole(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// What SQLite would pass over in silence: a version of the format in the header that would make the file
/// one that can only be read. A file that cannot be read at all is left for SQLite to say why.
bool HeaderIsSound(const std::string& file) {
  constexpr char kMagic[] = "SQLite format 3";
  constexpr size_t kWriteVersion = 18, kReadVersion = 19;
  char header[kReadVersion + 1] = {};
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return true;
  stream.read(header, sizeof header);
  const auto legacy_or_log = [](char version) { return version == 1 || version == 2; };
  return std::string_view(header, sizeof kMagic) == std::string_view(kMagic, sizeof kMagic) &&
         legacy_or_log(header[kWriteVersion]) && legacy_or_log(header[kReadVersion]);
}

/// Something is in that place, though it may be a link that leads nowhere.
bool IsThere(const std::string& path) {
  std::error_code unreadable;
  return fs::symlink_status(path, unreadable).type() != fs::file_type::not_found;
}

/// A file that may be read, and not a folder, a pipe or a link that leads nowhere.
bool IsFile(const std::string& path) {
  std::error_code unreadable;
  return fs::is_regular_file(path, unreadable);
}

/// A file, and not a link to one: what alone may be one of the copies.
bool IsFileItself(const std::string& path) {
  std::error_code unreadable;
  return fs::is_regular_file(fs::symlink_status(path, unreadable));
}

bool IsLink(const std::string& path) {
  std::error_code unreadable;
  return fs::is_symlink(fs::symlink_status(path, unreadable));
}

/// When the file was last written, in local time.
std::string TimeOfFile(const std::string& file) {
  const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file));
  const std::time_t seconds = std::chrono::system_clock::to_time_t(written);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local));
}

}  // namespace

SqliteStore::SqliteStore(std::string folder)
    : folder_(std::move(folder)), file_(fs::path(folder_) / kFileName), real_file_(file_) {
  std::error_code unreadable;
  if (fs::exists(folder_, unreadable) && !fs::is_directory(folder_, unreadable)) {
    Fail("{} is a file, not a folder", folder_);
  }
  try {
    LockFolder();
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::not_a_directory) Fail("{} lies inside a file, not a folder", folder_);
    if (fs::exists(file_)) throw;
    StopSaving(error);
    return;
  }
  Open();
  Reconnect();
}

SqliteStore::~SqliteStore() {
  if (!saving_ && !Reconnect()) LogWarning("the progress of this game could not be saved");
}

std::string SqliteStore::CopyFile(int number) const { return fmt::format("{}.backup-{}", file_, number); }

std::string SqliteStore::FollowLink() {
  if (!IsLink(file_)) return "";
  std::error_code broken;
  const fs::path target = fs::canonical(file_, broken);
  // One that leads nowhere is told as a missing file.
  if (broken) return "";
  const fs::path folder = fs::canonical(folder_, broken);
  if (!broken && target.parent_path() == folder && target.filename().string().starts_with(kFileName)) {
    // A copy, or what was moved aside: taken as the file, it would load with no word and be written over
    // as the copies take turns.
    return "it is a link to one of its own copies";
  }
  real_file_ = target;
  return "";
}

void SqliteStore::Open() {
  const std::string link_fault = FollowLink();
  const std::string log_file = real_file_ + kLogSuffix;
  bool copies_kept = false;
  for (int number = 1; number <= kCopies && !copies_kept; ++number) copies_kept = IsThere(CopyFile(number));
  if (!fs::exists(file_)) {
    // Its file is not there to be told from, so a log alone is damage; and so is a file that has gone from
    // beside its copies, or a link that leads nowhere.
    if (IsThere(file_) || IsThere(log_file) || copies_kept) {
      LogWarning("the saved game {} is missing", file_);
      file_is_damaged_ = true;
      Restore();
    }
    return;
  }
  std::string fault = !link_fault.empty()                      ? link_fault
                      : !IsFile(real_file_)                    ? "it is not a file"
                      : IsThere(log_file) && !IsFile(log_file) ? "its log is not a file"
                      : fs::file_size(real_file_) == 0         ? "it is empty"
                      : HeaderIsSound(real_file_)              ? ""
                                                               : "its header is damaged";
  // Read before any connection may take it in, and so forget what SQLite passes over.
  const std::optional<std::string> log = fault.empty() ? ReadWhole(log_file) : std::nullopt;
  if (fault.empty()) {
    try {
      Load(Database(real_file_, Database::Access::kReadOnly).Read());
    } catch (const Database::Error& error) {
      if (!error.is_damage) Fail("cannot read {}: {}", real_file_, error.what());
      fault = error.what();
    }
  }
  if (!fault.empty()) {
    LogWarning("the saved game {} is damaged ({})", file_, fault);
    file_is_damaged_ = true;
    return Restore();
  }
  if (log && LogLosesCommits(*log)) {
    LogWarning("the log of the saved game {} is damaged; play goes on from what of it is whole", file_);
    damage_ = Damage::kLogCut;
    KeepLogAside(*log);
  }
}

void SqliteStore::Restore() {
  for (int number = 1; number <= kCopies; ++number) {
    const std::string copy = CopyFile(number);
    if (!IsThere(copy)) continue;
    try {
      if (!IsFileItself(copy)) throw Database::Error("it is not a file", true);
      Load(Database(copy, Database::Access::kReadOnly).Read());
      restored_copy_time_ = TimeOfFile(copy);
      damage_ = Damage::kRestored;
      LogWarning("the copy {} of {} is restored", copy, restored_copy_time_);
      return;
    } catch (const Database::Error& error) {
      LogWarning("the copy {} cannot be used either ({})", copy, error.what());
      // It may yet be of use to someone, so the copies that follow never take its place.
      unsound_copies_.push_back(number);
    }
  }
  Load({});
  damage_ = Damage::kStartedAfresh;
  LogWarning("no sound copy is kept; starting afresh");
}

bool SqliteStore::Save(const Keys& changed) {
  if (!database_) return --commits_until_next_try_ <= 0 && Reconnect();
  try {
    database_->Update(values(), changed);
    if (!std::exchange(saved_since_checkpoint_, true)) commits_since_save_ = 0;
    return true;
  } catch (const Database::Error& error) {
    StopSaving(error);
    return false;
  }
}

void SqliteStore::AfterCommit() {
  if (!database_ || !saved_since_checkpoint_ || ++commits_since_save_ < kCommitsBetweenCheckpoints) return;
  saved_since_checkpoint_ = false;
  try {
    database_->Checkpoint();
  } catch (const Database::Error& error) {
    StopSaving(error);
  }
}

void SqliteStore::Checkpoint() {
  if (!database_) return;
  try {
    database_->Checkpoint();
    saved_since_checkpoint_ = false;
    for (const int number : unsound_copies_) MoveAside(CopyFile(number));
    unsound_copies_.clear();
    // The copy is made beside, so that the one that it replaces is never the only one.
    const std::string fresh = file_ + ".backup-new";
    // Only a copy is renamed or written over, never a folder or a link that has taken a copy's name.
    for (int number = 1; number <= kCopies; ++number) {
      if (IsThere(CopyFile(number)) && !IsFileItself(CopyFile(number))) MoveAside(CopyFile(number));
    }
    if (IsThere(fresh) && !IsFileItself(fresh)) MoveAside(fresh);
    fs::remove(fresh);
    database_->CopyTo(fresh);
    for (int number = kCopies - 1; number >= 1; --number) {
      if (IsThere(CopyFile(number))) fs::rename(CopyFile(number), CopyFile(number + 1));
    }
    fs::rename(fresh, CopyFile(1));
    if (std::exchange(copy_failed_, false)) LogInfo("a copy of the saved game is kept again");
  } catch (const std::exception& error) {
    if (!std::exchange(copy_failed_, true)) {
      copies_have_failed_ = true;
      LogWarning("no copy of the saved game can be kept: {}", error.what());
    }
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
    if (!fs::exists(file_)) MakeFile();
    database_.emplace(real_file_, Database::Access::kReadWrite).Replace(values());
    // What was left of a damaged log must not be taken for a new one.
    database_->Checkpoint();
  } catch (const std::runtime_error& error) {
    StopSaving(error);
    return false;
  }
  if (!std::exchange(saving_, true)) LogInfo("progress is being saved again");
  return true;
}

void SqliteStore::MakeFile() {
  const std::string fresh = file_ + ".new";
  fs::remove(fresh);
  fs::remove(fresh + kLogSuffix);
  Database(fresh, Database::Access::kReadWrite);
  fs::rename(fresh, file_);
  real_file_ = file_;
}

void SqliteStore::LockFolder() {
  fs::create_directories(folder_);
  lock_.emplace(folder_);
}

std::string SqliteStore::AsideName(const std::string& file) {
  std::string aside;
  for (int number = 1; aside.empty() || IsThere(aside) || IsThere(aside + kLogSuffix); ++number)
    aside = fmt::format("{}.damaged-{}", file, number);
  return aside;
}

std::string SqliteStore::MoveAside(const std::string& file) {
  const std::string aside = AsideName(file);
  if (IsThere(file + kLogSuffix)) fs::rename(file + kLogSuffix, aside + kLogSuffix);
  if (IsThere(file)) fs::rename(file, aside);
  LogWarning("the damaged file is kept as {}", aside);
  return aside;
}

void SqliteStore::MoveDamagedFileAside() {
  // A link goes aside by itself, and its target is left where it lies.
  MoveAside(file_);
  real_file_ = file_;
  file_is_damaged_ = false;
}

void SqliteStore::KeepLogAside(const std::string& log) {
  const std::string aside = AsideName(file_) + kLogSuffix;
  if (std::ofstream(aside, std::ios::binary).write(log.data(), std::ssize(log))) {
    LogWarning("the damaged log is kept as {}", aside);
  } else {
    LogWarning("the damaged log cannot be kept as {}", aside);
  }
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
