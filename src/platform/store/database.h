#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/services/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tilva {

/// The SQLite file that holds the values of the store. Every failure throws a `Database::Error`, after which
/// it is to be closed: that takes back what was half written.
class Database {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& what, bool damage) : std::runtime_error(what), is_damage(damage) {}

    /// The fault is in the file's contents, and not in the disk or the rights.
    bool is_damage;
  };

  /// `kReadOnly` needs neither room on the disk nor the right to write.
  enum class Access { kReadWrite, kReadOnly };

  /// Opens and checks the file, or makes it. A damaged file is left as it is.
  Database(const std::string& file, Access access);

  SettingsStore::Values Read();
  /// Each is one transaction. A `changed` key that `values` lacks is removed.
  void Update(const SettingsStore::Values& values, const SettingsStore::Keys& changed);
  void Replace(const SettingsStore::Values& values);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  int Check(int result) const;
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  /// The first cell of the result; empty if it has no rows.
  std::string Ask(const char* sql);
  /// Runs `statement` with the key and, if there is one, the value.
  void RunWith(sqlite3_stmt* statement, std::string_view key, const SettingsStore::Value* value);

  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace tilva
