/*
 * Opens a SQLite file named by the caller and passes queries on that handle to the sqlite_queries
 * helpers. Opening must come first, and the caller closes, as the destructor does not.
 */
#include "store/ResourcesDbSqliteManager.h"

#include <sqlite3.h>

#include "engine/core/Engine.h"

ResourcesDbSqliteManager::ResourcesDbSqliteManager() = default;

ResourcesDbSqliteManager::~ResourcesDbSqliteManager() = default;

bool ResourcesDbSqliteManager::openSqliteDatebase(const std::string& name) {
  if (database) closeDataBase();
  const engine::Files& files = engine::current().files();
  const std::string path = files.writablePath() + name;
  // An empty name would leave just the directory, so it is refused too, with a result code set by
  // hand.
  if (name.empty() || !files.isInsideWritable(path)) {
    result = SQLITE_CANTOPEN;
    return false;
  }
  result = sqlite_queries::open(path, database);
  return result == SQLITE_OK;
}

SqliteRows ResourcesDbSqliteManager::searchData(const std::string& statement) {
  return sqlite_queries::readRows(database, statement);
}

int ResourcesDbSqliteManager::searchCount(const std::string& statement) {
  return sqlite_queries::firstInteger(database, statement, resultTable, result);
}

int ResourcesDbSqliteManager::closeDataBase() {
  const int rc = sqlite3_close(database);
  if (rc == SQLITE_OK) database = nullptr;
  return rc;
}
