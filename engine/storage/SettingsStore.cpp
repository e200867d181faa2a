/*
 * Settles in the constructor which database db_ refers to: the file, a fresh file after the old
 * one was moved away, or one in memory. openFile keeps a connection only once checkSchema has
 * judged it, and its notOurs flag tells the constructor whether moving the file away is worth
 * trying. From then on each read or write locks mutex_, prepares a Statement on the one shared
 * connection, binds, steps and lets the destructor finalize it. The setters all go through write,
 * which stores a kind beside the value, and each getter asks for its own kind.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <climits>

#include "engine/base/EventLog.h"
#include "engine/storage/DatabaseFile.h"

namespace engine {

namespace {

// Marks the file as ours in its header ("Tint"), so another program's database is told apart.
constexpr const char* schemaSql =
    "BEGIN IMMEDIATE;"
    "PRAGMA application_id = 1416195700;"
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL);"
    "COMMIT;";
// Has to stay equal to the number in schemaSql, or a store just created would be taken for foreign
// at the next start.
constexpr int applicationId = 1416195700;

// Indexed by the numeric value of Kind, so the order must follow that enum. The getters repeat
// these words in their SQL, and they are stored in existing files.
constexpr const char* kindNames[] = {"int", "bool", "text"};

// Owns one prepared statement. When preparing fails stmt_ is null, binding does nothing and step
// gives SQLITE_ERROR, so callers need only look at the step result. Read columns only after
// SQLITE_ROW.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    // A store whose in-memory fallback failed too has no connection; every call then does nothing.
    if (!db || sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  // A copy would finalize the same handle twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  void bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string, like the kind
    // name in write, may die before step.
    if (stmt_) sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void bind(int index, long long number) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, number);
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  // The text is fetched before its length because sqlite3_column_text may convert the value, and
  // the byte count must be that of the converted form. SQL NULL gives "".
  std::string text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  long long integer(int column) const { return sqlite3_column_int64(stmt_, column); }
  bool isInteger(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

using Verdict = DatabaseVerdict;

// Runs a one-row pragma or query and gives its first column as text.
Verdict queryText(sqlite3* db, const char* sql, std::string& out) {
  Statement s(db, sql);
  if (!s.ok()) return verdictOf(sqlite3_errcode(db));
  const int rc = s.step();
  if (rc != SQLITE_ROW) return verdictOf(rc);
  out = s.text(0);
  return Verdict::Ready;
}

Verdict checkSchema(sqlite3* db) {
  std::string id, objects, columns, mode;
  // Read-only questions first, so that a foreign database is not changed before it is moved.
  if (const Verdict whole = checkIntegrity(db); whole != Verdict::Ready) return whole;
  for (auto [sql, out] : {std::pair{"PRAGMA application_id", &id},
                          {"SELECT count(*) FROM sqlite_schema", &objects},
                          {"SELECT count(*) FROM pragma_table_info('settings') "
                           "WHERE name IN ('key', 'kind', 'value')",
                           &columns}}) {
    const Verdict v = queryText(db, sql, *out);
    if (v != Verdict::Ready) return v;
  }
  // A new file answers "0" for both id and objects and goes on to creation. An id of 0 with two
  // objects belongs to someone else and is moved aside.
  const bool ours = id == std::to_string(applicationId);
  if (ours && columns != "3") return Verdict::MoveAside;
  // Anything else that is not a new file, or one whose creation was cut short, is foreign.
  if (!ours && (id != "0" || objects != "0")) return Verdict::MoveAside;
  const Verdict v = queryText(db, "PRAGMA journal_mode=WAL", mode);
  if (v != Verdict::Ready) return v;
  if (mode != "wal" || sqlite3_db_readonly(db, "main") != 0) return Verdict::Unusable;
  if (ours) return Verdict::Ready;
  const int rc = sqlite3_exec(db, schemaSql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // A failure in the middle of the batch leaves its transaction open. Rolling back restores id 0
    // and no tables, which the next start accepts as a new file.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return verdictOf(rc);
  }
  return Verdict::Ready;
}

}  // namespace

// Moving aside is tried once, and only for a file judged not ours. One that merely cannot be used
// stays where it is, and the run goes on in memory.
SettingsStore::SettingsStore(std::string path, EventLog& events) : path_(std::move(path)), events_(events) {
  bool notOurs = false;
  if (openFile(notOurs)) return;
  if (notOurs) {
    moveAside();
    if (openFile(notOurs)) return;
  }
  openInMemory();
}

SettingsStore::~SettingsStore() {
  close();
}

// Closing a null connection is harmless, so this may run after a failed open and again from the
// destructor.
void SettingsStore::close() {
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SettingsStore::openFile(bool& notOurs) {
  notOurs = !looksLikeDatabase(path_);
  if (notOurs) return false;
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it still has to be
    // closed.
    close();
    return false;
  }
  // Waits up to 2 seconds for another connection's lock. Set before checkSchema so that its
  // queries wait too.
  sqlite3_busy_timeout(db_, 2000);
  const Verdict verdict = checkSchema(db_);
  // FULL syncs the log at every commit: a returned write survives a power cut, not only a kill.
  // secure_delete zeroes what a write frees, so an overwritten text leaves no trace in the pages.
  if (verdict != Verdict::Ready ||
      sqlite3_exec(db_, "PRAGMA synchronous=FULL; PRAGMA secure_delete=ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
    notOurs = verdict == Verdict::MoveAside;
    // Closed before returning, so that moveAside works on a file this store no longer holds open.
    close();
    return false;
  }
  persistent_ = true;
  return true;
}

void SettingsStore::moveAside() {
  events_.add("settings moved aside " + moveDatabaseAside(path_));
}

// Uses the same schema, so the other methods need no special case. If this fails too, db_ is null,
// reads give defaults and writes return false.
void SettingsStore::openInMemory() {
  events_.add("settings kept in memory");
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, schemaSql, nullptr, nullptr, nullptr) != SQLITE_OK)
    close();
}

// A non-null text is stored as text, otherwise number is. The conflict clause keeps one row per
// key: setInt("a", 5) then setBool("a", true) leaves a single bool row holding 1, and getInt("a",
// 7) then gives 7.
bool SettingsStore::write(const std::string& key, Kind kind, const std::string* text, long long number) {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  s.bind(1, key);
  s.bind(2, std::string(kindNames[static_cast<int>(kind)]));
  if (text)
    s.bind(3, *text);
  else
    s.bind(3, number);
  // With no transaction open, SQLITE_DONE means the insert has also been committed.
  if (s.step() == SQLITE_DONE) return true;
  events_.add("settings write failed " + key);
  return false;
}

bool SettingsStore::setInt(const std::string& key, int value) {
  return write(key, Kind::Int, nullptr, value);
}

bool SettingsStore::setBool(const std::string& key, bool value) {
  return write(key, Kind::Bool, nullptr, value ? 1 : 0);
}

bool SettingsStore::setText(const std::string& key, const std::string& value) {
  return write(key, Kind::Text, &value, 0);
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT value FROM settings WHERE key = ?1 AND kind = 'int'");
  s.bind(1, key);
  // The value column has no declared type, so SQLite keeps whatever type was bound; the type is
  // checked instead of letting a text convert to a number.
  if (s.step() != SQLITE_ROW || !s.isInteger(0)) return defaultValue;
  const long long value = s.integer(0);
  // A stored 3000000000 gives the default rather than a wrapped int.
  return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT value FROM settings WHERE key = ?1 AND kind = 'bool'");
  s.bind(1, key);
  if (s.step() != SQLITE_ROW || !s.isInteger(0)) return defaultValue;
  return s.integer(0) != 0;
}

std::string SettingsStore::getText(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT value FROM settings WHERE key = ?1 AND kind = 'text'");
  s.bind(1, key);
  if (s.step() != SQLITE_ROW) return defaultValue;
  return s.text(0);
}

bool SettingsStore::scrub() {
  std::lock_guard lock(mutex_);
  bool ok = true;
  // A store in memory has no log to fold, but copies moved aside earlier are still removed below.
  if (persistent_) {
    // TRUNCATE leaves the log empty on disk, so the page images it held before are gone too.
    int logFrames = -1, copied = -1;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied);
    ok = rc == SQLITE_OK;
  }
  // Runs even when the checkpoint failed, so one failure does not keep the other half from being
  // done.
  if (!removeDatabaseCopiesAside(path_)) ok = false;
  if (!ok) events_.add("settings scrub failed");
  return ok;
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
  std::lock_guard lock(mutex_);
  std::vector<Entry> out;
  Statement s(db_, "SELECT key, kind, value FROM settings ORDER BY key");
  // Without a connection the first step gives an error and the list stays empty.
  while (s.step() == SQLITE_ROW) {
    std::string value = s.text(2);
    // Booleans are stored as 1 or 0, so the decimal text read above is replaced.
    if (s.text(1) == "bool") value = s.integer(2) != 0 ? "true" : "false";
    out.push_back({s.text(0), std::move(value)});
  }
  return out;
}

}  // namespace engine
