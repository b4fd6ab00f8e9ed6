#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/core/errors.h"
#include "platform/store/database.h"

namespace tilva {

/// Makes `file` anew as another program would, in SQLite's own journal mode, and takes away the game's log
/// beside it, so that the store finds only what `sql` made.
inline void MakeForeignDatabase(const std::string& file, const char* sql) {
  std::filesystem::remove(file);
  std::filesystem::remove(file + kLogSuffix);
  sqlite3* database = nullptr;
  const bool made = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
                    sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(database);
  if (!made) Fail("cannot make {} with {}", file, sql);
}

/// Changes the game's `file` with `sql`, as another program that knows SQL would: its log is read and folded
/// into the file as SQLite does.
inline void ChangeAsAnotherProgram(const std::string& file, const std::string& sql) {
  sqlite3* database = nullptr;
  const bool changed = sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
                       sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(database);
  if (!changed) Fail("cannot change {} with {}", file, sql);
}

}  // namespace tilva
