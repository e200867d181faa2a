#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// A row read back from the database: column name to the value as text (NULL as "").
using SqliteRow = std::map<std::string, std::string>;
using SqliteRows = std::vector<SqliteRow>;
// A value handed to a statement as a bound parameter, never pasted into its text.
using SqliteValue = std::variant<int, std::string>;

// The statement helpers shared by the two record stores. Each returns SQLite's result code.
namespace sqlite_queries {

// Opens (creating when missing) the database file; on failure `db` is null again and the
// connection SQLite hands out anyway is closed.
int open(const std::string& path, sqlite3*& db);

// Runs a query with a row callback; rows collected before an error are kept.
SqliteRows readRows(sqlite3* db, const std::string& statement);

// Runs a statement that takes no values (a creation or a delete by a decimal id).
int execute(sqlite3* db, const std::string& statement);

// Prepares the statement, binds the values to its parameters in order and steps it once.
int runBound(sqlite3* db, const char* statement, std::initializer_list<SqliteValue> values);

// Runs a query as a whole result table and reads its first value as an integer: -1 when the
// query fails, 0 when it yields no row or a NULL. `table` holds the result while it is read and is
// released (and reset) before returning.
int firstInteger(sqlite3* db, const std::string& statement, char**& table, int& resultCode);

}  // namespace sqlite_queries
