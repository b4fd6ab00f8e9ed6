#include "platform/store/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/store/row_checksum.h"

namespace tilva {
namespace {

constexpr char kPut[] = "INSERT OR REPLACE INTO settings (key, value, checksum) VALUES (?, ?, ?)";
/// The table, as SQLite keeps its text; and as it was before rows had checksums, which is read and brought
/// up.
constexpr char kTable[] =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID";
constexpr char kTableWithoutChecksums[] = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
/// The row of the table's seal. No key of the game begins with a control character.
constexpr std::string_view kSealKey = "\x01seal";
/// The file's own version number, in its header, once it has been sealed. A file from before has 0, and
/// is taken and sealed; a sealed file without its seal row is damaged.
constexpr int kSealedVersion = 1;

std::string Uri(const std::string& file, Database::Access access) {
  std::string uri = "file:";
  for (const unsigned char byte : file) uri += fmt::format("%{:02x}", byte);
  if (access == Database::Access::kReadWrite) return uri;
  // A game that was killed has left its last frames in the log, which an "immutable" reader would not see;
  // any other reader would try to make the log if it is not there.
  std::error_code unreadable;
  return uri + (std::filesystem::exists(file + kLogSuffix, unreadable) ? "?vfs=unix-none" : "?immutable=1");
}

std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text == nullptr ? "" : std::string(text, sqlite3_column_bytes(row, column));
}

SettingsStore::Value ValueOf(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL:
      // That is how SQLite keeps it.
      return NAN;
    default:
      return TextOf(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int64_t number) {
  return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, float number) {
  return sqlite3_bind_double(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& file, Access access) {
  const int mode =
      access == Access::kReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(Uri(file, access).c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
  connection_.reset(opened);
  Check(result);

  // Until the file is known to be sound, closing must not fold the log into it.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Being the only user saves the file of shared memory, for which a full disk would have no room.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
  if (Ask("PRAGMA quick_check") != "ok") throw Error("its check fails", true);
  is_sealed_ = Ask("PRAGMA user_version") != "0";
  const bool is_new = Ask("SELECT count(*) FROM sqlite_schema") == "0";
  if (is_new && is_sealed_) throw Error("its table is gone", true);
  if (!is_new) CheckShape();
  if (access == Access::kReadOnly) {
    if (is_new) throw Error("it holds no table", true);
    return;
  }

  // With a log, commits stay whole without waiting for the disk in every frame. The store checkpoints it
  // itself, at times that keep the file close behind.
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0");
  if (is_new) Execute(kTable);
  if (!has_checksums_) Execute("ALTER TABLE settings ADD COLUMN checksum INTEGER");
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::CheckShape() {
  const Statement rows = Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (TextOf(rows.get(), 0) != "table" || TextOf(rows.get(), 1) != "settings" ||
        TextOf(rows.get(), 2) != "settings") {
      throw Error(fmt::format("it holds the {} {}, which is not the game's", TextOf(rows.get(), 0),
                              TextOf(rows.get(), 1)),
                  true);
    }
    const std::string sql = TextOf(rows.get(), 3);
    if (sql != kTable && sql != kTableWithoutChecksums) throw Error("its table has another shape", true);
    has_checksums_ = sql == kTable;
  }
}

SettingsStore::Values Database::Read() {
  SettingsStore::Values values;
  const Statement rows = Prepare(has_checksums_ ? "SELECT key, value, checksum FROM settings"
                                                : "SELECT key, value FROM settings");
  std::optional<SettingsStore::Value> seal;
  uint64_t sum = 0;
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = TextOf(rows.get(), 0);
    SettingsStore::Value value = ValueOf(rows.get(), 1);
    const int64_t checksum = RowChecksum(key, value);
    if (has_checksums_ && (sqlite3_column_type(rows.get(), 2) != SQLITE_INTEGER ||
                           sqlite3_column_int64(rows.get(), 2) != checksum)) {
      throw Error("a row does not match its checksum", true);
    }
    if (key == kSealKey) {
      seal = std::move(value);
      continue;
    }
    sum += static_cast<uint64_t>(checksum);
    values.emplace(std::move(key), std::move(value));
  }
  if (!seal && is_sealed_) throw Error("its seal is gone", true);
  if (seal && *seal != SettingsStore::Value(TableSeal(values.size(), sum)))
    throw Error("a row has gone or been added", true);
  return values;
}

void Database::Seal(const SettingsStore::Values& values, sqlite3_stmt* put) {
  uint64_t sum = 0, rows = 0;
  for (const auto& [key, value] : values) {
    if (key == kSealKey) continue;
    sum += static_cast<uint64_t>(RowChecksum(key, value));
    ++rows;
  }
  const SettingsStore::Value seal = TableSeal(rows, sum);
  RunWith(put, kSealKey, &seal);
  if (!std::exchange(is_sealed_, true))
    Execute(fmt::format("PRAGMA user_version = {}", kSealedVersion).c_str());
}

void Database::Update(const SettingsStore::Values& values, const SettingsStore::Keys& changed) {
  Execute("BEGIN");
  const Statement put = Prepare(kPut);
  for (const std::string& key : changed) {
    if (key == kSealKey) continue;
    if (const auto found = values.find(key); found != values.end()) {
      RunWith(put.get(), key, &found->second);
    } else {
      RunWith(Prepare("DELETE FROM settings WHERE key = ?").get(), key, nullptr);
    }
  }
  Seal(values, put.get());
  Execute("COMMIT");
}

void Database::Replace(const SettingsStore::Values& values) {
  Execute("BEGIN; DELETE FROM settings");
  const Statement put = Prepare(kPut);
  for (const auto& [key, value] : values) {
    if (key != kSealKey) RunWith(put.get(), key, &value);
  }
  has_checksums_ = true;
  Seal(values, put.get());
  Execute("COMMIT");
}

void Database::Checkpoint() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void Database::CopyTo(const std::string& file) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(Uri(file, Access::kReadWrite).c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, Closer> copy(opened);
  if (result != SQLITE_OK) throw Error(sqlite3_errmsg(opened), false);
  sqlite3_backup* backup = sqlite3_backup_init(opened, "main", connection_.get(), "main");
  if (backup == nullptr) throw Error(sqlite3_errmsg(opened), false);
  sqlite3_backup_step(backup, -1);
  if (sqlite3_backup_finish(backup) != SQLITE_OK) throw Error(sqlite3_errmsg(opened), false);
}

int Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Our statements are fixed, so a plain error means that the file does not have our table's shape.
  const bool is_damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw Error(sqlite3_errmsg(connection_.get()), is_damage);
}

Database::Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::string Database::Ask(const char* sql) {
  const Statement question = Prepare(sql);
  return Check(sqlite3_step(question.get())) == SQLITE_ROW ? TextOf(question.get(), 0) : "";
}

void Database::RunWith(sqlite3_stmt* statement, std::string_view key, const SettingsStore::Value* value) {
  Check(Bind(statement, 1, key));
  if (value != nullptr) {
    Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, *value));
    Check(Bind(statement, 3, RowChecksum(key, *value)));
  }
  Check(sqlite3_step(statement));
  sqlite3_reset(statement);
}

}  // namespace tilva
