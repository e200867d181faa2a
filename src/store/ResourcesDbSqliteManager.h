#pragma once

#include <string>

#include "store/SqliteQueries.h"

// A second store of the same shape as SqliteManager over a database file named by the caller,
// kept inside the writable directory.
class ResourcesDbSqliteManager {
 public:
  ResourcesDbSqliteManager();
  ~ResourcesDbSqliteManager();
  ResourcesDbSqliteManager(const ResourcesDbSqliteManager&) = delete;
  ResourcesDbSqliteManager& operator=(const ResourcesDbSqliteManager&) = delete;

  // Opens the writable directory + name; a name that leads outside that directory is refused.
  bool openSqliteDatebase(const std::string& name);
  SqliteRows searchData(const std::string& statement);
  // -1 when the query fails, otherwise its first value as an integer (0 without a row).
  int searchCount(const std::string& statement);
  int closeDataBase();
  int getResultCode() const { return result; }

 private:
  sqlite3* database = nullptr;
  int result = 0;
  char** resultTable = nullptr;
};
