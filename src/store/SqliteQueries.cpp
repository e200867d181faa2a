/*
 * Wraps the SQLite C interface for callers that own the connection, passing errors on as result
 * codes instead of exceptions. Apart from open, the public helpers accept the null connection that
 * a failed open leaves behind, answering with no rows or SQLITE_MISUSE. readRows is the one that
 * drops the result code, so its callers cannot tell an empty result from a failed query.
 */
#include "store/SqliteQueries.h"

#include <sqlite3.h>

#include <cstdlib>

namespace sqlite_queries {

int open(const std::string& path, sqlite3*& db) {
  const int result = sqlite3_open(path.c_str(), &db);
  if (result != SQLITE_OK) {
    sqlite3_close(db);
    db = nullptr;
  }
  return result;
}

namespace {

// Called by SQLite for every row; an exception must never unwind through SQLite, so a failure to
// store the row stops the query instead.
int appendRow(void* rows, int columns, char** values, char** names) noexcept {
  try {
    SqliteRow row;
    // SQLite passes NULL values as null pointers, which a std::string must not be built from.
    // Columns sharing a name share one map entry, so the last one wins.
    for (int i = 0; i < columns; ++i) row[names[i] ? names[i] : ""] = values[i] ? values[i] : "";
    static_cast<SqliteRows*>(rows)->push_back(std::move(row));
    return 0;
  } catch (...) {
    return 1;
  }
}

int bind(sqlite3_stmt* stmt, int position, const SqliteValue& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(stmt, position, *number);
  const std::string& text = std::get<std::string>(value);
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the statement does not depend
  // on how long the value lives.
  return sqlite3_bind_text(stmt, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqliteRows readRows(sqlite3* db, const std::string& statement) {
  SqliteRows rows;
  if (db) sqlite3_exec(db, statement.c_str(), appendRow, &rows, nullptr);
  return rows;
}

int execute(sqlite3* db, const std::string& statement) {
  if (!db) return SQLITE_MISUSE;
  return sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
}

int runBound(sqlite3* db, const char* statement, std::initializer_list<SqliteValue> values) {
  if (!db) return SQLITE_MISUSE;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, statement, -1, &stmt, nullptr);
  // SQLite numbers parameters from 1, not 0.
  int position = 1;
  for (const SqliteValue& value : values) {
    if (rc != SQLITE_OK) break;
    rc = bind(stmt, position++, value);
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    // A step reports DONE or ROW on success, never OK, so both are folded into the code callers
    // compare with.
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) rc = SQLITE_OK;
  }
  // Also reached when preparing failed; finalizing a null statement does nothing.
  sqlite3_finalize(stmt);
  return rc;
}

int firstInteger(sqlite3* db, const std::string& statement, char**& table, int& resultCode) {
  if (!db) {
    resultCode = SQLITE_MISUSE;
    return -1;
  }
  int rows = 0;
  int columns = 0;
  resultCode = sqlite3_get_table(db, statement.c_str(), &table, &rows, &columns, nullptr);
  int value = -1;
  if (resultCode == SQLITE_OK) {
    // The first `columns` entries are the column names; the first value follows them.
    const char* first = rows > 0 && columns > 0 ? table[columns] : nullptr;
    value = first ? static_cast<int>(std::strtoll(first, nullptr, 10)) : 0;
  }
  sqlite3_free_table(table);
  table = nullptr;
  return value;
}

}  // namespace sqlite_queries
