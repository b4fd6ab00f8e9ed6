#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/services/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tilva {

/// SQLite's write-ahead log of a file is named as the file, with this after it.
inline constexpr char kLogSuffix[] = "-wal";

/// The SQLite file that holds the values of the store. Every failure throws a `Database::Error`, after which
/// it is to be closed: that takes back what was half written.
class Database {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& what, bool damage) : std::runtime_error(what), is_damage(damage) {}

    /// The fault is in the file's contents, and not in the disk or the rights.
    bool is_damage;
  };

  /// `kReadOnly` needs neither room on the disk nor the right to write, and changes nothing in the file.
  enum class Access { kReadWrite, kReadOnly };

  /// Opens and checks the file: its structure, and that it holds the game's table and nothing else. A file
  /// that fails is left as it is. `kReadWrite` makes the table in a file that is new.
  Database(const std::string& file, Access access);

  /// Throws when a row's checksum does not fit it, and when the table's seal does not fit its rows.
  SettingsStore::Values Read();
  /// Each is one transaction. A `changed` key that `values` lacks is removed.
  void Update(const SettingsStore::Values& values, const SettingsStore::Keys& changed);
  void Replace(const SettingsStore::Values& values);
  /// Puts the log's frames into the file and empties the log.
  void Checkpoint();
  /// Writes a whole copy of the committed state to `file`, in place of what was there.
  void CopyTo(const std::string& file);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void CheckShape();
  int Check(int result) const;
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  /// The first cell of the result; empty if it has no rows.
  std::string Ask(const char* sql);
  /// Runs `statement` with the key and, if there is one, the value and its checksum.
  void RunWith(sqlite3_stmt* statement, std::string_view key, const SettingsStore::Value* value);
  /// Puts the seal of `values` in place, within the transaction that has written them.
  void Seal(const SettingsStore::Values& values, sqlite3_stmt* put);

  std::unique_ptr<sqlite3, Closer> connection_;
  /// The file was written before rows had checksums.
  bool has_checksums_ = true;
  /// The file has been sealed once, and so must always have its seal.
  bool is_sealed_ = false;
};

}  // namespace tilva
